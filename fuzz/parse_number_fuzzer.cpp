// Fuzzes number entry with any bytes: NormalizeEntry, then ParseNumber on the text before and
// after it.
//
// The parse code must be the one the grammar gives, read here by a table-driven automaton:
// 0 for a number, else the position of the first character no number can continue with, or
// the length + 1 for a text that stops short. A number's value must be the C library's
// correctly rounded reading of its digits, within the roundings of the digit accumulation and
// the scaling, apart from the scales the parser settles at once (5120 and more: infinity,
// -5120 and less: zero) and EOverflow for a number beyond the extended range or an exponent
// above the largest int.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "arithmetic/float_model.h"
#include "entry/number_entry.h"
#include "fuzz/fuzz_support.h"

namespace ombrix::fuzz {
namespace {

// The states of the automaton; the accepting ones hold a whole number.
enum State : std::uint8_t {
  kStart,         // blanks so far
  kSigned,        // after the sign
  kInteger,       // in the integer digits (or after a sign and nothing else but digits)
  kFraction,      // after the point
  kExponentMark,  // after "E"
  kExponentSign,  // after the exponent's sign
  kExponent,      // in the exponent digits
  kDead,
};

constexpr std::array<bool, kDead + 1> kAccepting = {false, false, true, true,
                                                    false, false, true, false};

State Next(State state, char c) {
  const bool digit = c >= '0' && c <= '9';
  const bool sign = c == '+' || c == '-';
  const bool mark = c == 'e' || c == 'E';
  switch (state) {
    case kStart:
      if (c == ' ') return kStart;
      if (sign) return kSigned;
      [[fallthrough]];
    case kSigned:
    case kInteger:
      if (digit) return kInteger;
      if (c == '.') return kFraction;
      if (mark) return kExponentMark;
      return kDead;
    case kFraction:
      if (digit) return kFraction;
      if (mark) return kExponentMark;
      return kDead;
    case kExponentMark:
      if (sign) return kExponentSign;
      [[fallthrough]];
    case kExponentSign:
    case kExponent:
      return digit ? kExponent : kDead;
    case kDead:
      break;
  }
  return kDead;
}

// The parts of a number as the automaton passes them.
struct Syntax {
  int code = 0;
  bool negative = false;
  std::string digits;  // integer and fraction digits, leading zeros dropped
  std::int64_t fractionLength = 0;
  bool negativeExponent = false;
  std::string exponentDigits;  // leading zeros dropped
};

Syntax ReadSyntax(std::string_view text) {
  Syntax syntax;
  State state = kStart;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const State next = Next(state, c);
    if (next == kDead) {
      syntax.code = static_cast<int>(i + 1);
      return syntax;
    }
    if (next == kSigned) syntax.negative = c == '-';
    if (next == kExponentSign) syntax.negativeExponent = c == '-';
    if (next == kFraction && state == kFraction) ++syntax.fractionLength;
    std::string& digits = next == kExponent ? syntax.exponentDigits : syntax.digits;
    if ((next == kInteger || next == kExponent || (next == kFraction && state == kFraction)) &&
        !(c == '0' && digits.empty())) {
      digits += c;
    }
    state = next;
  }
  if (!kAccepting[state]) syntax.code = static_cast<int>(text.size() + 1);
  return syntax;
}

constexpr long double kLargest = std::numeric_limits<long double>::max();
constexpr int kScaleLimit = 5120;
// Digits of the largest extended value: an accumulator of more digits overflows, one of fewer
// never does.
constexpr std::size_t kLargestDigitCount = 4933;
constexpr std::size_t kExactDigitCount = 19;  // below 2^64: accumulated without rounding

// Each rounding of an extended operation moves its result by at most 2^-64 of itself.
constexpr long double kRoundingStep = 0x1p-64L;

// Whether the digits, leading zeros and all, count above the largest int.
bool IsBeyondInt(std::string_view digits) {
  const std::size_t firstNonZero = digits.find_first_not_of('0');
  if (firstNonZero == std::string_view::npos) return false;
  const std::string_view significant = digits.substr(firstNonZero);
  constexpr std::string_view kIntMax = "2147483647";
  if (significant.size() != kIntMax.size()) return significant.size() > kIntMax.size();
  return significant > kIntMax;
}

// A number's value: the sign of the text; EOverflow only beyond the extended range, in the
// digits or after scaling, or for an exponent above the largest int; infinity or zero for the
// scales settled at once; and otherwise the correctly rounded value within the roundings of
// the accumulation and the scaling. A number with as many digits as the largest extended
// value may either be read or overflow.
void CheckValue(std::string_view text, const Syntax& syntax) {
  const auto context = [&] { return "\"" + std::string(text) + "\""; };
  std::optional<ParseResult> result;
  try {
    result = ParseNumber(text);
  } catch (const EOverflow&) {
    ConfigureFloatingPointUnit();
  }
  if (result && result->code != 0) Fail(context() + " is a number but got a code");
  if (result && std::signbit(result->value) != syntax.negative) Fail(context() + ": wrong sign");

  const std::size_t digitCount = syntax.digits.size();
  if (digitCount > kLargestDigitCount) {
    if (result) Fail(context() + ": too many digits, yet no EOverflow");
    return;
  }
  if (digitCount == kLargestDigitCount) return;

  if (!syntax.negativeExponent && IsBeyondInt(syntax.exponentDigits)) {
    if (result) Fail(context() + ": an exponent beyond the largest int, yet no EOverflow");
    return;
  }
  constexpr std::size_t kLongestExponent = 12;  // any more digits lie far beyond the limits
  std::int64_t scale = -syntax.fractionLength;
  if (syntax.exponentDigits.size() > kLongestExponent) {
    scale = syntax.negativeExponent ? -std::numeric_limits<std::int64_t>::max()
                                    : std::numeric_limits<std::int64_t>::max();
  } else if (!syntax.exponentDigits.empty()) {
    const std::int64_t exponent = std::stoll(syntax.exponentDigits);
    scale += syntax.negativeExponent ? -exponent : exponent;
  }
  if (scale >= kScaleLimit || scale <= -kScaleLimit) {
    if (!result) Fail(context() + ": EOverflow for a scale settled at once");
    const long double magnitude = std::fabs(result->value);
    if (scale > 0 ? !std::isinf(magnitude) : magnitude != 0) {
      Fail(context() + ": not infinity or zero for a scale beyond the limits");
    }
    return;
  }

  const std::string plain =
      (syntax.digits.empty() ? "0" : syntax.digits) + "e" + std::to_string(scale);
  const long double exact = std::strtold(plain.c_str(), nullptr);
  const std::size_t roundedDigits = digitCount - std::min(digitCount, kExactDigitCount);
  // Two roundings per rounded digit; three table entries and three products in the scaling.
  const long double tolerance = (2 * static_cast<long double>(roundedDigits) + 6) * kRoundingStep;
  if (!result) {
    if (exact < kLargest * (1 - tolerance)) Fail(context() + ": EOverflow within the range");
    return;
  }
  const long double magnitude = std::fabs(result->value);
  if (std::isinf(exact)) {
    if (magnitude < kLargest * (1 - tolerance)) Fail(context() + ": too small near the top");
    return;
  }
  const long double slack = 4 * std::numeric_limits<long double>::denorm_min();
  if (std::fabs(magnitude - exact) > tolerance * exact + slack) {
    Fail(context() + ": wrong value " + std::to_string(static_cast<double>(magnitude)));
  }
}

void CheckParse(std::string_view text) {
  const Syntax syntax = ReadSyntax(text);
  if (syntax.code == 0) {
    CheckValue(text, syntax);
    return;
  }
  // A text that is not a number never raises.
  const ParseResult result = ParseNumber(text);
  if (result.code != syntax.code) {
    Fail("\"" + std::string(text) + "\": code " + std::to_string(result.code) + ", expected " +
         std::to_string(syntax.code));
  }
}

// The first "," becomes the separator "."; nothing else changes.
void CheckNormalize(std::string_view text, const std::string& normalized) {
  std::string expected(text);
  const std::size_t comma = expected.find(',');
  if (comma != std::string::npos) expected[comma] = '.';
  if (normalized != expected) Fail("NormalizeEntry(\"" + std::string(text) + "\")");
}

void TestOneInput(std::string_view text) {
  CheckParse(text);
  const std::string normalized = NormalizeEntry(text);
  CheckNormalize(text, normalized);
  if (normalized != text) CheckParse(normalized);
}

}  // namespace
}  // namespace ombrix::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ombrix::fuzz::InitializeFuzzer();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ombrix::fuzz::TestOneInput(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
