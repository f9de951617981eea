#include "entry/number_entry.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>

#include "arithmetic/decimal_scaling.h"
#include "arithmetic/float_model.h"
#include "arithmetic/number_text.h"

namespace ombrix {
namespace {

void ReplaceFirst(std::string& text, char from, char to) {
  const std::size_t at = text.find(from);
  if (at != std::string::npos) text[at] = to;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsSign(char c) {
  return c == '+' || c == '-';
}

// Where the parts of a number lie in its text.
struct NumberParts {
  bool negative = false;
  std::string_view integerDigits;
  std::string_view fractionDigits;
  bool negativeExponent = false;
  std::string_view exponentDigits;
  std::size_t failure = 0;  // the 1-based position of the first misfit character; 0 for none
};

// The run of digits starting at `position`, which then moves behind it.
std::string_view TakeDigits(std::string_view text, std::size_t& position) {
  const std::size_t start = position;
  while (position < text.size() && IsDigit(text[position]))
    ++position;
  return text.substr(start, position - start);
}

NumberParts SplitNumber(std::string_view text) {
  NumberParts parts;
  std::size_t i = 0;
  const auto at = [&text, &i](char c) { return i < text.size() && text[i] == c; };
  while (at(' '))
    ++i;
  if (i < text.size() && IsSign(text[i])) parts.negative = text[i++] == '-';
  if (i == text.size()) {
    parts.failure = i + 1;
    return parts;
  }
  parts.integerDigits = TakeDigits(text, i);
  if (at('.')) parts.fractionDigits = TakeDigits(text, ++i);
  if (at('E') || at('e')) {
    ++i;
    if (i < text.size() && IsSign(text[i])) parts.negativeExponent = text[i++] == '-';
    parts.exponentDigits = TakeDigits(text, i);
    if (parts.exponentDigits.empty()) {
      parts.failure = i + 1;
      return parts;
    }
  }
  if (i != text.size()) parts.failure = i + 1;
  return parts;
}

long double AccumulateDigits(long double a, std::string_view digits) {
  for (const char digit : digits) {
    if (a == 0 && digit == '0') continue;  // a × 10 + 0 is still 0: leading zeros cost nothing
    a = Add(Mul(a, 10), digit - '0');
  }
  return a;
}

// Exponents and fraction lengths saturate at this bound, far beyond the length of any text
// in memory: e − f is exact while the exponent stays below it, and a saturated exponent
// still gives a scale far beyond ±5120 with the exponent's sign.
constexpr std::int64_t kCountLimit = 100'000'000'000'000'000;

std::int64_t ReadCount(std::string_view digits) {
  std::int64_t count = 0;
  for (const char digit : digits)
    count = std::min(count * 10 + (digit - '0'), kCountLimit);
  return count;
}

// The exponent with its sign. One above the largest int is out of range, whatever the
// digits: it raises EOverflow. One below the smallest int still scales to 0.
std::int64_t ReadExponent(const NumberParts& parts) {
  const std::int64_t exponent = ReadCount(parts.exponentDigits);
  if (parts.negativeExponent) return -exponent;
  if (exponent > INT_MAX) throw EOverflow();
  return exponent;
}

int DecimalScale(const NumberParts& parts) {
  const auto fractionLength =
      static_cast<std::int64_t>(std::min<std::size_t>(parts.fractionDigits.size(), kCountLimit));
  const std::int64_t scale = ReadExponent(parts) - fractionLength;
  // ScaleByPowerOfTen treats every scale from 5120 on alike, and every one from -5120 down.
  return static_cast<int>(std::clamp<std::int64_t>(scale, INT_MIN, INT_MAX));
}

}  // namespace

std::string NormalizeEntry(std::string_view text) {
  std::string normalized(text);
  ReplaceFirst(normalized, ',', FormatSettings.DecimalSeparator);
  ReplaceFirst(normalized, '.', FormatSettings.DecimalSeparator);
  return normalized;
}

ParseResult ParseNumber(std::string_view text) {
  const NumberParts parts = SplitNumber(text);
  if (parts.failure != 0) {
    return {0, static_cast<int>(std::min<std::size_t>(parts.failure, INT_MAX))};
  }
  const int scale = DecimalScale(parts);
  long double a = AccumulateDigits(0, parts.integerDigits);
  a = AccumulateDigits(a, parts.fractionDigits);
  const long double magnitude = ScaleByPowerOfTen(a, scale);
  return {parts.negative ? -magnitude : magnitude, 0};
}

}  // namespace ombrix
