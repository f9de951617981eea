// The shapes of the number texts, read back into their digits. A reader accepts a text only
// when every character stands where its format puts it, and otherwise gives nothing.
//
//   ReadExponent("-2.500E-4", 4, 1): negative, digits "25", exponent -3  (−0.25 × 10^-3)
//   ReadGeneral("1.5E-007", 15, 3): digits "15", exponent -6;  ReadGeneral("1.5E-7", 15, 3): none
//   IsResultText("97.0") and IsResultText("7.071E-2") hold; IsResultText("0.0") does not
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ombrix::fuzz {

// 0.digits × 10^exponent, with the sign.
struct DecimalNumber {
  bool negative = false;
  std::string digits;  // no leading or trailing zeros; empty for zero
  int exponent = 0;    // 0 for zero
};

// The General format with precision 2 to 18 and at least `exponentDigits` exponent digits.
std::optional<DecimalNumber> ReadGeneral(std::string_view text, int precision, int exponentDigits);

// The Exponent format with precision 2 to 18 and at least `exponentDigits` exponent digits.
std::optional<DecimalNumber> ReadExponent(std::string_view text, int precision, int exponentDigits);

// The Fixed format with precision 2 to 18 and 0 to 18 decimals, including its switch to the
// General format for numbers of more than `precision` integer digits.
std::optional<DecimalNumber> ReadFixed(std::string_view text, int precision, int decimals);

// A text FormatResult can give: "0", "INF", "-INF", "NAN", a magnitude below 1 in the
// Exponent format with 4 digits, or one from 1 up in the Fixed format with 6 digits and one
// decimal.
bool IsResultText(std::string_view text);

// Half a unit in the last significant digit of a text IsResultText accepts: how far the value
// it was rounded from may lie from it. "9.5" gives 0.05, "5.115E-1" 5e-5, "223607.0" 0.5 (six
// significant digits at most), "1.23457E6" 5; "0" gives 0, since only zero is shown as "0".
long double HalfUnitInLastResultDigit(std::string_view text);

}  // namespace ombrix::fuzz
