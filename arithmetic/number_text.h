// Number to text: the three formats every shown number goes through, written with the
// process-wide decimal separator and never a thousands separator.
//
//   FormatResult(0.5) == "5.000E-1"    FormatResult(12.345) == "12.3"
//   FormatResult(1234567) == "1.23457E6"
//   PlainNumberText(2.0L / 3) == "0.666666666666667"    PlainNumberText(1e15) == "1E15"
#pragma once

#include <optional>
#include <string>

namespace ombrix {

struct TFormatSettings {
  char DecimalSeparator;
};

// Starts with the separator of the user's regional settings; every calculator action sets
// it to "." before it reads or shows a number.
extern TFormatSettings FormatSettings;

enum class NumberFormat { General, Exponent, Fixed };

// `precision` is the count of significant digits, clamped to 2…18. `digits` is, for General
// and Exponent, the least count of exponent digits (above 4 counts as 0); for Fixed, the
// count of decimals (above 18 counts as 18).
//   NumberToText(0, Exponent, 4, 1) == "0.000E+0"    NumberToText(-0.04, Fixed, 6, 1) == "0.0"
// Infinities are "INF" and "-INF", a NaN "NAN".
std::string NumberToText(long double x, NumberFormat format, int precision, int digits);

// NumberToText(x, General, 15, 0): echoed entries and the linear gain.
std::string PlainNumberText(long double x);

// A calculator result: magnitudes below 1 as Exponent with 4 digits, the rest as Fixed with
// 6 significant digits and one decimal; zero of either sign as "0".
std::string FormatResult(long double x);

// FormatResult of a computed result, or "INF" where its computation failed and left none.
std::string ResultOrInf(const std::optional<long double>& x);

}  // namespace ombrix
