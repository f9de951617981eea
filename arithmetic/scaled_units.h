// Units that are a power of ten of a base unit, as entries name them: the frequencies Hz, kHz,
// MHz and GHz, and the lengths mm, cm, m and km.
//
//   InBaseUnit(2.4, kFrequencyUnits[kGigahertz]) == 2.4e9 (Hz)
//   InBaseUnit(300, kLengthUnits[kMillimeter]) == 0.3 (m), one division, rounded once
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "arithmetic/float_model.h"
#include "arithmetic/power_of_ten.h"

namespace ombrix {

struct ScaledUnit {
  std::string_view name;
  int exponent;  // one unit is 10^exponent base units
};

enum FrequencyUnit : int { kHertz, kKilohertz, kMegahertz, kGigahertz };
inline constexpr std::array<ScaledUnit, 4> kFrequencyUnits{{
    {"Hz", 0},
    {"kHz", 3},
    {"MHz", 6},
    {"GHz", 9},
}};

enum LengthUnit : int { kMillimeter, kCentimeter, kMeter, kKilometer };
inline constexpr std::array<ScaledUnit, 4> kLengthUnits{{
    {"mm", -3},
    {"cm", -2},
    {"m", 0},
    {"km", 3},
}};

// `value` of `unit` in the base unit: multiplied or divided by an exact power of ten, so that
// a sub-unit loses nothing to an inexact 10^-n.
inline long double InBaseUnit(long double value, const ScaledUnit& unit) {
  if (unit.exponent == 0) return value;
  if (unit.exponent > 0) return Mul(value, PowerOfTen(unit.exponent));
  return Div(value, PowerOfTen(-unit.exponent));
}

}  // namespace ombrix
