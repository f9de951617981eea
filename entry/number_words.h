// Numbers of words, such as a command's options or a frequency typed in the toolbox, read as
// the entries are: a plain number, and a number with a unit of a scaled kind written right
// after it. Frequencies take Hz, kHz, MHz or GHz in any
// case; lengths take mm, cm, m or km as written, since there the case is the prefix.
//
//   ReadNumber("75") == 75               ReadNumber("1,5") and ReadNumber("1e5000") are none
//   ReadFrequency("2.4GHz") == 2.4e9     ReadFrequency("2400MHz") == 2.4e9
//   ReadFrequency("2.4e9") == 2.4e9      ReadFrequency("2.4 GHz") and ReadFrequency("fast") are
//   none
//   SplitFrequency("2.4ghz") == {"2.4", kGigahertz}    SplitLength("300mm") == {"300", kMillimeter}
//   SplitLength("3Mm") == {"3Mm", none}
#pragma once

#include <optional>
#include <string_view>

namespace ombrix {

// The number, or none where the word is not one or it lies beyond the extended range.
std::optional<long double> ReadNumber(std::string_view word);

// The frequency in Hz, or none where the word is not a number with one of the units, or the
// number lies beyond the extended range.
std::optional<long double> ReadFrequency(std::string_view word);

// A word as the number written first and the unit written right after it: a FrequencyUnit or
// a LengthUnit. Where no unit ends the word, or nothing comes before it, the word is all
// number and has no unit.
struct NumberAndUnit {
  std::string_view number;
  std::optional<int> unit;
};
NumberAndUnit SplitFrequency(std::string_view word);
NumberAndUnit SplitLength(std::string_view word);

}  // namespace ombrix
