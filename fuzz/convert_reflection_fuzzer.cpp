// Fuzzes ConvertReflection with any input kind, any row and any double as the value.
//
// Input: the input kind and the row as 32-bit little-endian integers, then the value as the
// 8 bytes of a double.
//
// Kinds and rows outside the lists give "?"; every other call gives "INF", or a result text,
// a blank and the row's suffix. The row that repeats the input shows it unchanged. For finite
// values, the rows fail where the formulas have no value (a division by zero, the logarithm
// of a number not above zero, a power beyond the range), and rows whose formula has a value
// of a reasonable size show it, computed here with the C library, to the last digit shown.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "arithmetic/number_text.h"
#include "arithmetic/reflection_conversion.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/number_text_grammar.h"

namespace ombrix::fuzz {
namespace {

// What a row must show for a finite value: "INF", the value of its formula, or either.
struct RowExpectation {
  bool fails = false;
  std::optional<long double> value;
};

long double Vswr(long double g) {
  return (1 + g) / (1 - g);
}
long double ReturnLoss(long double g) {
  return -20 * std::log10(g);
}
long double MismatchLoss(long double g) {
  return -10 * std::log10(1 - g * g);
}

RowExpectation FromVswr(int row, long double v) {
  const long double g = (v - 1) / (v + 1);
  switch (row) {
    case kCoefficientRow:
      if (v == -1) return {true, {}};
      return {false, g};
    case kReturnLossRow:
      if (v >= -1 && v <= 1) return {true, {}};
      return {false, ReturnLoss(g)};
    default:
      if (v <= 0) return {true, {}};
      // Far from 1 the coefficient rounds to ±1 and the logarithm may fail.
      if (v >= 1e-9L && v <= 1e9L) return {false, MismatchLoss(g)};
      return {};
  }
}

RowExpectation FromCoefficient(int row, long double g) {
  switch (row) {
    case kVswrRow:
      if (g == 1) return {true, {}};
      return {false, Vswr(g)};
    case kReturnLossRow:
      if (g <= 0) return {true, {}};
      return {false, ReturnLoss(g)};
    default:
      if (std::fabs(g) >= 1) return {true, {}};
      return {false, MismatchLoss(g)};
  }
}

RowExpectation FromReturnLoss(int row, long double r) {
  // 10^(r/20) for a whole r/20 from 4933 on is formed before its reciprocal and overflows, as
  // does 10^(-r/20) for a strongly negative r.
  const long double exponent = r / 20;
  if ((std::trunc(exponent) == exponent && exponent >= 4933 && exponent <= 2147483647) ||
      r < -98700) {
    return {true, {}};
  }
  const long double g = std::pow(10.0L, -exponent);
  const bool sized = r >= -6000 && r <= 98000;  // g from 10^-4900 to 10^300
  switch (row) {
    case kVswrRow:
      if (r == 0) return {true, {}};
      if (sized && std::fabs(r) >= 1e-9L) return {false, Vswr(g)};
      return {};
    case kCoefficientRow:
      if (r < -6170) return {true, {}};  // g beyond the double range
      if (sized) return {false, g};
      return {};
    default:
      if (r <= 0) return {true, {}};
      if (sized && r >= 1e-9L) return {false, MismatchLoss(g)};
      return {};
  }
}

RowExpectation Expect(int kind, int row, long double value) {
  switch (kind) {
    case kVswrInput:
      return FromVswr(row, value);
    case kCoefficientInput:
      return FromCoefficient(row, value);
    default:
      return FromReturnLoss(row, value);
  }
}

bool RepeatsTheInput(int kind, int row) {
  return (kind == kVswrInput && row == kVswrRow) ||
         (kind == kCoefficientInput && row == kCoefficientRow) ||
         (kind == kReturnLossInput && row == kReturnLossRow);
}

std::string Describe(int kind, int row, double value) {
  return "ConvertReflection(" + std::to_string(kind) + ", " + std::to_string(row) + ", " +
         std::to_string(value) + ")";
}

void TestOneInput(InputReader& input) {
  const int kind = input.Take<std::int32_t>();
  const int row = input.Take<std::int32_t>();
  const double value = input.Take<double>();
  const auto call = [&] { return Describe(kind, row, value); };

  const std::string text = ConvertReflection(kind, row, value);
  if (kind < 0 || kind >= kReflectionInputCount || row < 0 || row >= kReflectionRowCount) {
    if (text != "?") Fail(call() + " gave \"" + text + "\" outside the lists");
    return;
  }
  const std::string_view suffix = row == kReturnLossRow || row == kMismatchRow ? " dB" : " ";
  const std::string_view number =
      std::string_view(text).substr(0, text.size() - std::min(text.size(), suffix.size()));
  if (text != "INF" && (!std::string_view(text).ends_with(suffix) || !IsResultText(number))) {
    Fail(call() + " gave \"" + text + "\"");
  }
  if (RepeatsTheInput(kind, row)) {
    if (text != FormatResult(value) + std::string(suffix)) Fail(call() + " changed the input");
    return;
  }
  if (!std::isfinite(value)) return;

  const RowExpectation expected = Expect(kind, row, value);
  if (expected.fails) {
    if (text != "INF") Fail(call() + " gave \"" + text + "\" where the formula has no value");
    return;
  }
  if (!expected.value) return;
  if (text == "INF") Fail(call() + " failed");
  const long double shown = std::strtold(std::string(number).c_str(), nullptr);
  // The text is the row's value rounded to double and then to its last significant digit:
  // four significant digits below 1, one decimal but at most six significant digits from 1 up.
  // The rounding to double (relative, or below the normal range up to the smallest subnormal)
  // and the reference's own error stay far below that digit, so a wrong digit shows.
  constexpr long double kRelativeComputationError = 1e-14L;
  const long double tolerance = HalfUnitInLastResultDigit(number) +
                                kRelativeComputationError * std::fabs(*expected.value) +
                                std::numeric_limits<double>::denorm_min();
  if (std::fabs(shown - *expected.value) > tolerance) {
    Fail(call() + " gave \"" + text + "\", expected " +
         std::to_string(static_cast<double>(*expected.value)));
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
