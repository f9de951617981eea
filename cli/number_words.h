// Numbers of a command's settings, read as the entries are: a plain number, and a frequency,
// a number with an optional unit Hz, kHz, MHz or GHz written right after it, in any case.
//
//   ReadNumber("75") == 75               ReadNumber("1,5") and ReadNumber("1e5000") are none
//   ReadFrequency("2.4GHz") == 2.4e9     ReadFrequency("2400MHz") == 2.4e9
//   ReadFrequency("2.4e9") == 2.4e9      ReadFrequency("2.4 GHz") and ReadFrequency("fast") are
//   none
//   SplitFrequencyUnit("25kHz") == {"25", kKilohertz}, SplitFrequencyUnit("1e6") == {"1e6", kHertz}
#pragma once

#include <optional>
#include <string_view>

#include "arithmetic/frequency_units.h"

namespace ombrix::cli {

// The number, or none where the word is not one or it lies beyond the extended range.
std::optional<long double> ReadNumber(std::string_view word);

// A frequency as written: the number before its unit, and the unit, Hz where none is written.
struct FrequencyWord {
  std::string_view number;
  FrequencyUnit unit;
};
FrequencyWord SplitFrequencyUnit(std::string_view word);

// The frequency in Hz, or none where the word is not a number with one of the units, or the
// number lies beyond the extended range.
std::optional<long double> ReadFrequency(std::string_view word);

}  // namespace ombrix::cli
