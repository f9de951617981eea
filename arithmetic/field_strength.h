// Field strength of a plane wave in ten units, related by the wave impedance Z0 and the
// magnetic constant µ0 = 1.25663706212e-6 H/m: H = E / Z0, B = µ0·H, S = E² / Z0. Z0 is
// 376.730313668 ohms (µ0·c, free space) unless another is given.
//
//   10 V/m:  140.0 dBuV/m, 0.02654 A/m, 88.48 dBuA/m, 90.46 dBpT, 0.2654 W/m2, −5.760 dBW/m2
#pragma once

#include <array>
#include <optional>

#include "arithmetic/physical_constants.h"

namespace ombrix {

enum FieldUnit : int {
  kDbuVPerMeter,
  kVoltPerMeter,
  kDbuAPerMeter,
  kAmperePerMeter,
  kDbPicotesla,
  kTesla,
  kDbWPerSquareMeter,
  kWattPerSquareMeter,
  kDbmPerSquareMeter,
  kMilliwattPerSquareCentimeter,
};
inline constexpr int kFieldUnitCount = 10;

constexpr bool IsFieldUnit(int index) {
  return index >= 0 && index < kFieldUnitCount;
}

// V/m, A/m, T, W/m2 and mW/cm2: each follows the decibel unit of its pair.
constexpr bool IsLinearFieldUnit(int unit) {
  return IsFieldUnit(unit) && unit % 2 == 1;
}

// The field `value` of `fromUnit` in `toUnit`, in extended precision, for the wave impedance
// `waveImpedance`. A unit's own quantity is kept as it is: only the unit changes. A field of 0
// is −∞ in the decibel units. Raises the failure of the failing step.
long double FieldValue(int fromUnit, int toUnit, long double value, long double waveImpedance);

// The field in each of the ten units in index order, rounded once to double; nothing where
// the conversion fails.
using FieldRowValues = std::array<std::optional<double>, kFieldUnitCount>;
FieldRowValues GuardedFieldRows(int fromUnit, long double value, long double waveImpedance);

// The field strength in dBuV/m that a receiver reading in dBuV stands for:
// reading + antenna factor + cable loss − preamplifier gain, all in dB.
long double FieldOfReading(long double readingDbuV, long double antennaFactor,
                           long double cableLoss, long double preampGain);

}  // namespace ombrix
