// A value in a base unit ("Hz", "s", "m", "ohm") written with the engineering prefix that puts
// its mantissa in [1, 1000): "10 GHz", "28.5274 ps", "2.2 kohm". The sweeps' text output and
// the toolbox's sweep pages write what a person reads this way.
//
//   SiText(28.52744e-12, "s", 6) == "28.5274 ps"    SiText(999999.6, "Hz", 6) == "1.00000 MHz"
//   SiWholeText(66666666.67, "Hz") == "66.66666667 MHz"    SiWholeText(2200, "ohm") == "2.2 kohm"
//
// The digits are those of the text without a prefix: SiText's those of SignificantDigitsText,
// trailing zeros kept, the point moved to the prefix (1.5e-3 s at 3 digits: "1.50 ms"); where the
// mantissa has more whole digits than significant ones, zeros fill them without a point
// (150000 Hz at 1 digit: "200 kHz"). SiWholeText's are those of PlainNumberText, so that a value
// written whole keeps every digit it had. Both round before they choose the prefix, so that a
// carry moves to the next prefix. Zero is "0" with the bare unit; a value whose rounded
// magnitude lies below 1E-24 or at or above 1E27, and an infinity or a NaN, is written as
// without a prefix ("1.00E27 Hz").
#pragma once

#include <string>
#include <string_view>

namespace ombrix {

// How micro and the ohm are written: "u" and "ohm", or the signs "µ" and "Ω".
enum class UnitSpelling { kAscii, kSigns };

// A value's number and its prefixed unit apart, for a view that shows them in two columns.
struct SiParts {
  std::string number;  // "66.66666667"
  std::string unit;    // "MHz"
};

// At `digits` significant digits (1 to 17).
SiParts SiPartsOf(long double x, std::string_view unit, int digits,
                  UnitSpelling spelling = UnitSpelling::kAscii);
// With the digits of PlainNumberText.
SiParts SiWholePartsOf(long double x, std::string_view unit,
                       UnitSpelling spelling = UnitSpelling::kAscii);

// The parts joined by a blank.
std::string SiText(long double x, std::string_view unit, int digits,
                   UnitSpelling spelling = UnitSpelling::kAscii);
std::string SiWholeText(long double x, std::string_view unit,
                        UnitSpelling spelling = UnitSpelling::kAscii);

// Whether a view writes its values with prefixed units, or bare in the unit its headers name.
enum class UnitPrefixes { kNone, kSi };

// A value written whole followed by its unit: SiWholeText, or without a prefix
// PlainNumberText and the bare unit ("150000 Hz").
std::string WholeValueText(long double x, std::string_view unit, UnitPrefixes prefixes);

}  // namespace ombrix
