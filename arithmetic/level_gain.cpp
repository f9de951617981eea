/*
 * Applies a gain to a level in its own unit, then converts the result into every unit.
 */
#include "arithmetic/level_gain.h"

#include <optional>

#include "arithmetic/float_model.h"
#include "arithmetic/power_of_ten.h"

namespace ombrix {

long double LevelAfterGain(int unit, long double value, long double gainDb) {
  // Decibel units take the gain by addition: −70 dBm + 30 dB = −40 dBm.
  if (!IsLinearUnit(unit)) return Add(value, gainDb);
  // For example, 1 mV + 20 dB gives 1·10^(20/20) = 10 mV.
  const long double decibelsPerDecade = IsLinearPowerUnit(unit) ? 10 : 20;
  return Mul(value, PowerOfTen(Div(gainDb, decibelsPerDecade)));
}

LevelRowValues LevelAfterGainRows(int unit, double value, double gainDb, double impedance) {
  const std::optional<long double> after =
      ValueOrNothing([&] { return LevelAfterGain(unit, value, gainDb); });
  // An empty array makes every row nothing.
  if (!after) return {};
  return GuardedLevelRows(unit, *after, impedance, LogOfZero::kIsMinusInfinity);
}

}  // namespace ombrix
