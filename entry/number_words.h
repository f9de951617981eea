// Numbers of words, such as a command's options or a frequency typed in the toolbox, read as
// the entries are: a plain number, and a number with a unit of a scaled kind written after it,
// right after it or past blanks (spaces or tabs). Frequencies take Hz, kHz, MHz or GHz in any
// case; lengths take mm, cm, m or km as written, since there the case is the prefix, and Km
// for km: no length unit is named with a capital K, so it can only be kilo. No unit read here
// is micro, so u and µ are no prefix of any; nothing here reads a time.
//
//   ReadNumber("75") == 75               ReadNumber("1,5") and ReadNumber("1e5000") are none
//   ReadFrequency("2.4GHz") == 2.4e9     ReadFrequency("2400 MHz") == 2.4e9
//   ReadFrequency("2.4e9") == 2.4e9      ReadFrequency("150\tKHz") == 1.5e5
//   ReadFrequency("2.4 G Hz"), ReadFrequency("2 400 MHz") and ReadFrequency("fast") are none
//   SplitFrequency("2.4ghz") == {"2.4", kGigahertz}   SplitLength("300 mm") == {"300", kMillimeter}
//   SplitLength("1.5Km") == {"1.5", kKilometer}       SplitLength("3Mm") == {"3M", kMeter}, and
//   the number "3M" is then refused
#pragma once

#include <optional>
#include <string_view>

namespace ombrix {

// The number, or none where the word is not one or it lies beyond the extended range.
std::optional<long double> ReadNumber(std::string_view word);

// The frequency in Hz, or none where the word is not a number with one of the units, or the
// number lies beyond the extended range.
std::optional<long double> ReadFrequency(std::string_view word);

// A word as the number written first and the unit that ends it: a FrequencyUnit or a
// LengthUnit. The blanks between the two belong to neither. Where no unit ends the word, or
// nothing but blanks comes before it, the word is all number and has no unit.
struct NumberAndUnit {
  std::string_view number;
  std::optional<int> unit;
};
NumberAndUnit SplitFrequency(std::string_view word);
NumberAndUnit SplitLength(std::string_view word);

}  // namespace ombrix
