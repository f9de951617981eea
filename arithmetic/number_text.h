// Number to text: the three formats every shown number goes through, written with the
// process-wide decimal separator and never a thousands separator.
//
//   FormatResult(0.5) == "5.000E-1"    FormatResult(12.345) == "12.3"
//   FormatResult(1234567) == "1.23457E6"
//   PlainNumberText(2.0L / 3) == "0.666666666666667"    PlainNumberText(1e15) == "1E15"
#pragma once

#include <cstddef>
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

// x with `digits` significant digits (1 to 17), trailing zeros kept: plain for magnitudes
// from 1E-4 up to below 1E15 once rounded, otherwise one digit before the point and the
// exponent in the style of FormatResult; zero of either sign as "0".
//   SignificantDigitsText(1.02, 4) == "1.020"    SignificantDigitsText(1234567e10, 3) == "1.23E16"
//   SignificantDigitsText(0.00001234, 2) == "1.2E-5"
std::string SignificantDigitsText(long double x, int digits);

// For writers of many numbers, texts written straight into their buffer: each Write… puts its
// text at `out` and returns its end. A text is at most kLongestNumberText chars
// ("-1.2345678901234567E-4932"), but writing it may touch up to kNumberTextRoom chars from
// `out`.
inline constexpr std::size_t kLongestNumberText = 26;
inline constexpr std::size_t kNumberTextRoom = 64;
// SignificantDigitsText of a double; for magnitudes from about 1E-10 up to below 1E18 the
// decimal form's rounding is done in integer arithmetic.
char* WriteSignificantDigitsText(char* out, double x, int digits);
// PlainNumberText(x), in the same way where x is a double.
char* WritePlainNumberText(char* out, long double x);
// The same appended to a string.
void AppendPlainNumberText(std::string& text, long double x);

// How the calculators write their results: the window's formats (FormatResult for results,
// PlainNumberText for the linear gain) unless a count of significant digits is chosen.
class ResultFormat {
 public:
  static constexpr int kMinDigits = 1;
  static constexpr int kMaxDigits = 17;

  ResultFormat() = default;  // the window's formats
  // Nothing for a count outside kMinDigits to kMaxDigits.
  static std::optional<ResultFormat> WithSignificantDigits(int digits);

  // The count of significant digits; 0 for the window's formats.
  int SignificantDigits() const { return digits_; }

  std::string Result(long double x) const;
  std::string Plain(long double x) const;
  // Result of a computed result, or "INF" where its computation left none.
  std::string ResultOrInf(const std::optional<long double>& x) const;
  // ResultOrInf of a double, written at `out` as WriteSignificantDigitsText writes, or
  // appended to `text`.
  char* WriteResultOrInf(char* out, const std::optional<double>& x) const;
  void AppendResultOrInf(std::string& text, const std::optional<double>& x) const;

 private:
  explicit ResultFormat(int digits) : digits_(digits) {}
  int digits_ = 0;  // 0: the window's formats
};

}  // namespace ombrix
