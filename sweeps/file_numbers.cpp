/*
 * Parses the numbers of sweep files. ParseReal accepts only whole words that begin like a decimal
 * number. ParseScaledReal scales by a power of ten by rewriting the word's exponent before
 * parsing, so no rounding is added. ReadReal and ReadCount turn bad words into Refusals carrying
 * the line.
 */
#include "sweeps/file_numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <string>
#include <system_error>

#include "sweeps/refusal.h"

namespace ombrix::sweeps {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

RealWord ParseReal(std::string_view word, double& value) {
  std::string_view digits = word;
  const bool plus = !digits.empty() && digits.front() == '+';
  if (plus) digits.remove_prefix(1);
  // One leading '+' is removed, while a '-' is left for from_chars. The character after the sign
  // must be a digit or '.', so "inf", "nan" and "+-1" are refused, and the whole word must be
  // read, so "1.5x" is refused.
  const std::size_t first = !plus && !digits.empty() && digits.front() == '-' ? 1 : 0;
  // from_chars would also read "inf", "nan" and, after a '+', a second sign.
  const bool startsLikeNumber =
      first < digits.size() && (IsDigit(digits[first]) || digits[first] == '.');
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                            std::chars_format::general);
  if (!startsLikeNumber || error == std::errc::invalid_argument ||
      end != digits.data() + digits.size()) {
    return RealWord::kNotNumber;
  }
  return error == std::errc::result_out_of_range ? RealWord::kOutOfRange : RealWord::kNumber;
}

RealWord ParseScaledReal(std::string_view word, int exponent, double& value) {
  constexpr std::size_t kLongest = 64;
  if (exponent == 0 || word.size() > kLongest) return ParseReal(word, value);
  std::array<char, kLongest + 16> text;
  // The mantissa is copied and the exponents are summed: "2.5e3" at exponent 6 becomes "2.5e9",
  // and "1" at exponent 9 becomes "1e9".
  const std::size_t mark = std::min(word.find_first_of("eE"), word.size());
  std::memcpy(text.data(), word.data(), mark);
  int written = 0;
  if (mark < word.size()) {
    std::string_view digits = word.substr(mark + 1);
    if (digits.starts_with('+')) digits.remove_prefix(1);
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), written);
    // The exponent must be a whole integer with an optional '+', so "1e" and "1e1.5" are refused.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty())
      return RealWord::kNotNumber;
    if (written > 100000 || written < -100000) return ParseReal(word, value);
  }
  text[mark] = 'e';
  const auto [end, error] =
      std::to_chars(text.data() + mark + 1, text.data() + text.size(), written + exponent);
  if (error != std::errc()) return RealWord::kNotNumber;
  return ParseReal(std::string_view(text.data(), static_cast<std::size_t>(end - text.data())),
                   value);
}

double ReadReal(std::string_view word, long line) {
  double value = 0;
  switch (ParseReal(word, value)) {
    case RealWord::kNumber:
      return value;
    case RealWord::kNotNumber:
      throw Refusal{line, "not a number: " + Quoted(word)};
    case RealWord::kOutOfRange:
      break;
  }
  throw Refusal{line, Quoted(word) + " lies outside the range of a double"};
}

long long ReadCount(std::string_view word, long long largest, std::string_view what, long line) {
  long long count = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), count);
  // A negative count is reported as not whole, while 0, a count above `largest` or an overflowing
  // word gets the range message; "0" with largest 4 reads "must be from 1 to 4".
  if (error == std::errc::invalid_argument || end != word.data() + word.size() || count < 0) {
    throw Refusal{line, std::string(what) + " is not a whole number: " + Quoted(word)};
  }
  if (count < 1 || count > largest || error == std::errc::result_out_of_range) {
    throw Refusal{line, std::string(what) + " must be from 1 to " + std::to_string(largest) +
                            ", not " + Quoted(word)};
  }
  return count;
}

}  // namespace ombrix::sweeps
