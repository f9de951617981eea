// Number entry at the level of text, shared by the window and the command line: the decimal
// comma of an entry becomes the decimal separator, and the text is read as a number.
//
//   separator ".":  NormalizeEntry("1,5") == "1.5"    NormalizeEntry("1,000,5") == "1.000,5"
//   ParseNumber("1e3") == {1000, 0}    ParseNumber("12abc").code == 3
//   ParseNumber("1e5120") == {+inf, 0}    ParseNumber("1e5000") raises EOverflow
//   ParseNumber("1e2147483648") raises EOverflow    ParseNumber("1e-2147483649") == {0, 0}
#pragma once

#include <string>
#include <string_view>

namespace ombrix {

// The first "," and then the first "." become the DecimalSeparator of FormatSettings.
std::string NormalizeEntry(std::string_view text);

struct ParseResult {
  long double value;  // 0 whenever code is not 0
  int code;           // 0 for a number, else the 1-based position of the first misfit character
};

// Reads [blanks][sign][digits][.digits][(E|e)[sign]digits], where blanks are spaces only and
// each digit run but the exponent's may be empty, and the text must not end right after the
// sign: "." is 0, "-." is -0, "e5" is 0. A text that ends where more is needed gets its
// length + 1 as code ("-" gives 2, "1e+" gives 4); positions beyond the int range read as
// INT_MAX. The syntax is checked first, so a text that is not a number never raises.
//
// The value: a := a × 10 + digit over the integer and fraction digits, each step a checked
// extended operation (EOverflow once a leaves the range, after about 4933 digits), then
// ScaleByPowerOfTen(a, e − f) for the exponent e and the f fraction digits, then the sign
// ("-0" is negative zero, "-1e6000" is -infinity). An exponent above 2147483647, the
// largest int, is out of range and raises EOverflow whatever the digits ("0e99999999999"
// too), as a number beyond the extended range does; a negative one counts at its full
// value however many digits it has: "1e-99999999999" is 0, and "0." followed by 199 zeros
// and "1e200" is 1.
ParseResult ParseNumber(std::string_view text);

}  // namespace ombrix
