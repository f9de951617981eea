// Fuzzes the number texts with every x87 extended bit pattern, NaNs, infinities, subnormals,
// pseudo-denormals, unnormals, pseudo-infinities and pseudo-NaNs included: NumberToText in its
// three formats at any precision and digits, FormatResult, and PlainNumberText of the double
// nearest the value read back by ParseNumber.
//
// Input: the 10 bytes of the extended value as they lie in memory (significand, then sign and
// exponent), then the precision and the digits as 32-bit little-endian integers.
//
// Each text must have the exact shape of its format and show the value, as the unit reads the
// encoding, rounded at the format's cut; an invalid encoding shows as "NAN".
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "arithmetic/float_model.h"
#include "arithmetic/number_text.h"
#include "entry/number_entry.h"
#include "fuzz/decimal_reference.h"
#include "fuzz/extended_encoding.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/number_text_grammar.h"

namespace ombrix::fuzz {
namespace {

constexpr long double kSmallestNormal = std::numeric_limits<long double>::min();

struct Layout {
  NumberFormat format;
  int precision;                // 2 to 18
  int digits;                   // exponent digits, or decimals for Fixed
  std::optional<int> decimals;  // Fixed only
};

Layout ClampedLayout(NumberFormat format, int precision, int digits) {
  precision = std::clamp(precision, 2, 18);
  if (format == NumberFormat::Fixed) {
    const int decimals = std::clamp(digits, 0, 18);
    return {format, precision, decimals, decimals};
  }
  return {format, precision, digits < 0 || digits > 4 ? 0 : digits, std::nullopt};
}

std::optional<DecimalNumber> ReadText(const std::string& text, const Layout& layout) {
  switch (layout.format) {
    case NumberFormat::General:
      return ReadGeneral(text, layout.precision, layout.digits);
    case NumberFormat::Exponent:
      return ReadExponent(text, layout.precision, layout.digits);
    case NumberFormat::Fixed:
      return ReadFixed(text, layout.precision, layout.digits);
  }
  return std::nullopt;
}

std::string Describe(std::string_view call, const Layout& layout) {
  return std::string(call) + " (format " + std::to_string(static_cast<int>(layout.format)) +
         ", precision " + std::to_string(layout.precision) + ", digits " +
         std::to_string(layout.digits) + ")";
}

// The text of a value in one layout.
void CheckText(const std::string& text, long double value, const Layout& layout,
               std::string_view callName) {
  const auto call = [&] { return Describe(callName, layout); };
  if (std::isnan(value)) {
    if (text != "NAN") Fail(call() + " gave \"" + text + "\" for a NaN");
    return;
  }
  if (std::isinf(value)) {
    if (text != (value < 0 ? "-INF" : "INF")) Fail(call() + " gave \"" + text + "\" for infinity");
    return;
  }
  const std::optional<DecimalNumber> number = ReadText(text, layout);
  if (!number) Fail(call() + " gave \"" + text + "\", which is not of its format");
  if (std::fabs(value) < kSmallestNormal) {
    if (!number->digits.empty()) Fail(call() + " gave \"" + text + "\" below the normal range");
    return;
  }
  if (!IsRoundedFrom(value, *number, layout.precision, layout.decimals)) {
    Fail(call() + " gave \"" + text + "\", which is not the value rounded");
  }
}

void CheckNumberToText(long double x, long double value, int precision, int digits) {
  for (const NumberFormat format :
       {NumberFormat::General, NumberFormat::Exponent, NumberFormat::Fixed}) {
    CheckText(NumberToText(x, format, precision, digits), value,
              ClampedLayout(format, precision, digits), "NumberToText");
  }
}

void CheckFormatResult(long double x, long double value) {
  const std::string text = FormatResult(x);
  if (!IsResultText(text)) Fail("FormatResult gave \"" + text + "\", not a result text");
  if (value == 0) {
    if (text != "0") Fail("FormatResult gave \"" + text + "\" for zero");
  } else if (std::fabs(value) < 1) {
    CheckText(text, value, ClampedLayout(NumberFormat::Exponent, 4, 1), "FormatResult below 1");
  } else {  // from 1 up, infinities and NaNs
    CheckText(text, value, ClampedLayout(NumberFormat::Fixed, 6, 1), "FormatResult from 1 up");
  }
}

// An entry echo read back: the double again within the rounding to 15 digits, and the same
// text when echoed once more. The rounding to 15 digits follows one to 18 digits, so the two
// may add up to half a unit in the 15th digit and half a unit in the 18th: 0.10000004468029149995
// is first 0.100000044680291500 and then "0.100000044680292".
void CheckPlainNumberRoundTrip(double d) {
  const std::string text = PlainNumberText(d);
  CheckText(text, d, ClampedLayout(NumberFormat::General, 15, 0), "PlainNumberText");
  const ParseResult parsed = ParseNumber(text);
  if (parsed.code != 0) Fail("ParseNumber refused the echo \"" + text + "\"");
  // Relative to the leading digit; 1e-17 covers the 18th digit and the reading.
  constexpr long double kRoundingTo15Digits = 5e-15L + 1e-17L;
  if (std::fabs(parsed.value - d) > kRoundingTo15Digits * std::fabs(d)) {
    Fail("the echo \"" + text + "\" reads back as another number");
  }
  if (PlainNumberText(parsed.value) != text) {
    Fail("the echo \"" + text + "\" echoes as \"" + PlainNumberText(parsed.value) + "\"");
  }
}

void TestOneInput(InputReader& input) {
  ExtendedEncoding encoding;
  encoding.significand = input.Take<std::uint64_t>();
  encoding.signAndExponent = input.Take<std::uint16_t>();
  const int precision = input.Take<std::int32_t>();
  const int digits = input.Take<std::int32_t>();

  const long double x = FromEncoding(encoding);
  const long double value = OperandValue(encoding);
  CheckNumberToText(x, value, precision, digits);
  CheckFormatResult(x, value);
  if (std::isfinite(value) && std::fabs(value) <= std::numeric_limits<double>::max()) {
    CheckPlainNumberRoundTrip(static_cast<double>(value));
  }
}

}  // namespace
}  // namespace ombrix::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ombrix::fuzz::InitializeFuzzer();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ombrix::fuzz::InputReader input(data, size);
  ombrix::fuzz::TestOneInput(input);
  return 0;
}
