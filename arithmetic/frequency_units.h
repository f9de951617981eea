// The units a frequency or a bandwidth may be entered in, with the hertz in one of each.
//
//   2.4 in kGigahertz is 2.4e9 Hz      25 in kKilohertz is 25000 Hz
#pragma once

#include <array>
#include <string_view>

namespace ombrix {

enum FrequencyUnit : int { kHertz, kKilohertz, kMegahertz, kGigahertz };
inline constexpr int kFrequencyUnitCount = 4;

struct FrequencyUnitForm {
  std::string_view name;
  long double hertz;  // in one of the unit
};

// In the order of FrequencyUnit.
inline constexpr std::array<FrequencyUnitForm, kFrequencyUnitCount> kFrequencyUnits{{
    {"Hz", 1},
    {"kHz", 1e3L},
    {"MHz", 1e6L},
    {"GHz", 1e9L},
}};

}  // namespace ombrix
