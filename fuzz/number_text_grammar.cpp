/*
 * Reads the texts the number formatters write back into a sign, significant digits and an
 * exponent, refusing any character out of place. Each reader walks its text with a forward-only
 * Cursor: an optional minus, integer and fraction digits, then a check that the exponent fits the
 * form. ReadFixed hands texts with an exponent to ReadGeneral, and IsResultText applies
 * ReadExponent and ReadFixed with FormatResult's settings. Digits come back without leading or
 * trailing zeros.
 */
#include "fuzz/number_text_grammar.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

namespace ombrix::fuzz {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Moves forward only, so each reader's calls must follow the order of the characters.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}

  bool AtEnd() const { return position_ == text_.size(); }

  bool Take(char c) {
    if (position_ < text_.size() && text_[position_] == c) {
      ++position_;
      return true;
    }
    return false;
  }

  std::string_view Digits() {
    const std::size_t start = position_;
    while (position_ < text_.size() && IsDigit(text_[position_]))
      ++position_;
    return text_.substr(start, position_ - start);
  }

 private:
  std::string_view text_;
  std::size_t position_ = 0;
};

std::string WithoutTrailingZeros(std::string_view digits) {
  const std::size_t last = digits.find_last_not_of('0');
  return std::string(last == std::string_view::npos ? std::string_view{}
                                                    : digits.substr(0, last + 1));
}

// The exponent's magnitude, if its digits are the decimal number padded with zeros to at
// least `minDigits`, as the formats write it.
std::optional<int> ReadExponentDigits(std::string_view digits, int minDigits) {
  constexpr std::size_t kLongestExponent = 5;  // the widest extended exponent is 4951
  if (digits.empty()) return std::nullopt;
  const std::size_t first = digits.find_first_not_of('0');
  const std::string_view significant =
      first == std::string_view::npos ? std::string_view("0") : digits.substr(first);
  // Refusing longer fields before the conversion keeps std::stoi within int.
  if (significant.size() > kLongestExponent) return std::nullopt;
  const int value = std::stoi(std::string(significant));
  std::string written(significant);
  if (static_cast<int>(written.size()) < minDigits) {
    written.insert(0, static_cast<std::size_t>(minDigits) - written.size(), '0');
  }
  // The field must be the exact padded spelling: with minDigits 3, "007" gives 7 and "07" is
  // refused.
  if (written != digits) return std::nullopt;
  return value;
}

// "E", then "-" for a negative exponent or, where `plusSign`, "+" otherwise; gives the
// exponent of the number 0.d1d2… that the first digit begins, i.e. one more than written.
std::optional<int> ReadScientificExponent(Cursor& cursor, int minDigits, bool plusSign) {
  if (!cursor.Take('E')) return std::nullopt;
  const bool negative = cursor.Take('-');
  if (!negative && plusSign && !cursor.Take('+')) return std::nullopt;
  const std::optional<int> magnitude = ReadExponentDigits(cursor.Digits(), minDigits);
  if (!magnitude || !cursor.AtEnd()) return std::nullopt;
  // A minus before a zero magnitude is refused, so a zero exponent has one spelling.
  if (negative && *magnitude == 0) return std::nullopt;
  // For example, "E-4" gives -3, since 2.5E-4 is 0.25 × 10^-3.
  return (negative ? -*magnitude : *magnitude) + 1;
}

}  // namespace

std::optional<DecimalNumber> ReadGeneral(std::string_view text, int precision, int exponentDigits) {
  // Only the bare "0" is zero: "-0" fails the point test below and "0.0" fails the trailing zero
  // test.
  if (text == "0") return DecimalNumber{};
  Cursor cursor(text);
  DecimalNumber number;
  number.negative = cursor.Take('-');
  const std::string_view integer = cursor.Digits();
  std::string_view fraction;
  const bool point = cursor.Take('.');
  if (point) {
    fraction = cursor.Digits();
    // Trailing fraction zeros and a bare point are refused.
    if (fraction.empty() || fraction.back() == '0') return std::nullopt;
  }

  if (integer == "0") {  // 0.000ddd: the exponent from -3 to 0
    if (!point || !cursor.AtEnd()) return std::nullopt;
    // The fraction ends in a nonzero digit, so zeros is never npos; "0.0015" gives digits "15" and
    // exponent -2.
    const std::size_t zeros = fraction.find_first_not_of('0');
    if (zeros > 3) return std::nullopt;
    number.digits = fraction.substr(zeros);
    number.exponent = -static_cast<int>(zeros);
  } else if (integer.size() == 1 && integer[0] != '0' && !cursor.AtEnd()) {  // d.dddE-ee
    const std::optional<int> exponent = ReadScientificExponent(cursor, exponentDigits, false);
    // The scientific form is refused where the plain forms cover the exponent, -3 to precision, so
    // each value has one spelling: with precision 15, "1.5E-007" gives -6 and is kept.
    if (!exponent || (*exponent <= precision && *exponent >= -3)) return std::nullopt;
    number.digits = std::string(integer) + std::string(fraction);
    number.exponent = *exponent;
  } else {  // ddd.ddd: the exponent from 1 to the precision
    // A lone "0" was taken above, so a leading zero is refused here; "97.5" gives digits "975" and
    // exponent 2.
    if (integer.empty() || integer[0] == '0' || !cursor.AtEnd()) return std::nullopt;
    number.digits = WithoutTrailingZeros(std::string(integer) + std::string(fraction));
    number.exponent = static_cast<int>(integer.size());
    if (number.exponent > precision) return std::nullopt;
  }
  // This holds for every branch: more significant digits than the precision are refused.
  if (number.digits.size() > static_cast<std::size_t>(precision)) return std::nullopt;
  return number;
}

std::optional<DecimalNumber> ReadExponent(std::string_view text, int precision,
                                          int exponentDigits) {
  Cursor cursor(text);
  DecimalNumber number;
  number.negative = cursor.Take('-');
  const std::string_view first = cursor.Digits();
  if (first.size() != 1 || !cursor.Take('.')) return std::nullopt;
  const std::string_view rest = cursor.Digits();
  // Exactly precision - 1 digits follow the point, trailing zeros included.
  if (rest.size() != static_cast<std::size_t>(precision - 1)) return std::nullopt;
  const std::optional<int> exponent = ReadScientificExponent(cursor, exponentDigits, true);
  if (!exponent) return std::nullopt;
  if (first[0] == '0') {  // the zero form: all zeros, no sign, exponent +0
    if (number.negative || rest.find_first_not_of('0') != std::string_view::npos ||
        *exponent != 1) {
      return std::nullopt;
    }
    return DecimalNumber{};
  }
  number.digits = WithoutTrailingZeros(std::string(first) + std::string(rest));
  number.exponent = *exponent;
  return number;
}

std::optional<DecimalNumber> ReadFixed(std::string_view text, int precision, int decimals) {
  // ReadGeneral reads the exponent field with decimals as its minimum width; only exponents beyond
  // precision are kept, so small scientific values are refused.
  if (text.find('E') != std::string_view::npos) {  // beyond `precision` integer digits
    std::optional<DecimalNumber> number = ReadGeneral(text, precision, decimals);
    if (number && number->exponent <= precision) return std::nullopt;
    return number;
  }
  Cursor cursor(text);
  DecimalNumber number;
  number.negative = cursor.Take('-');
  const std::string_view integer = cursor.Digits();
  // One to precision integer digits are allowed, with a leading zero only in a lone "0".
  if (integer.empty() || integer.size() > static_cast<std::size_t>(precision) ||
      (integer.size() > 1 && integer[0] == '0')) {
    return std::nullopt;
  }
  std::string_view fraction;
  if (decimals > 0) {
    if (!cursor.Take('.')) return std::nullopt;
    fraction = cursor.Digits();
    if (fraction.size() != static_cast<std::size_t>(decimals)) return std::nullopt;
  }
  if (!cursor.AtEnd()) return std::nullopt;

  if (integer == "0") {
    const std::size_t zeros = fraction.find_first_not_of('0');
    if (zeros == std::string_view::npos) {  // zero, or a value rounded away: never signed
      // For example, "0.00" gives zero and "-0.00" gives nothing.
      if (number.negative) return std::nullopt;
      return DecimalNumber{};
    }
    number.digits = WithoutTrailingZeros(fraction.substr(zeros));
    number.exponent = -static_cast<int>(zeros);
  } else {
    number.digits = WithoutTrailingZeros(std::string(integer) + std::string(fraction));
    number.exponent = static_cast<int>(integer.size());
  }
  // With precision 4, "12.345" gives five digits and is refused.
  if (number.digits.size() > static_cast<std::size_t>(precision)) return std::nullopt;
  return number;
}

bool IsResultText(std::string_view text) {
  if (text == "0" || text == "INF" || text == "-INF" || text == "NAN") return true;
  // Precision 4 and one exponent digit, as FormatResult writes values below 1.
  if (const std::optional<DecimalNumber> below = ReadExponent(text, 4, 1)) {
    // Below 1, or rounded up to exactly "1.000E+0".
    return below->exponent <= 0 || (below->exponent == 1 && below->digits == "1");
  }
  const std::optional<DecimalNumber> fromOne = ReadFixed(text, 6, 1);
  // An exponent of 1 or more means 1 and up; zero's exponent 0 refuses "0.0", and "0.5" is refused
  // likewise.
  return fromOne.has_value() && fromOne->exponent >= 1;
}

long double HalfUnitInLastResultDigit(std::string_view text) {
  constexpr int kMostSignificantDigits = 6;
  if (text == "0") return 0;
  const std::size_t exponentMark = text.find('E');
  std::string_view mantissa = text.substr(0, exponentMark);
  if (mantissa.starts_with('-')) mantissa.remove_prefix(1);
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const int decimals = static_cast<int>(mantissa.size() - std::min(point + 1, mantissa.size()));
  // std::stoi accepts the sign after E, "+" included.
  const int exponent = exponentMark == std::string_view::npos
                           ? 0
                           : std::stoi(std::string(text.substr(exponentMark + 1)));
  // The powers of ten of the leading digit, never a zero in a result text, and of the last.
  const int leadingDigit = static_cast<int>(point) - 1 + exponent;
  // The last digit is the last one written or the sixth significant one, whichever is higher:
  // "5.115E-1" has its leading digit at -1 and 3 decimals, so max(-4, -6) gives 5e-5.
  const int lastDigit = std::max(exponent - decimals, leadingDigit - kMostSignificantDigits + 1);
  return 0.5L * std::pow(10.0L, lastDigit);
}

}  // namespace ombrix::fuzz
