/*
 * Converts each level to watts, sums them in extended precision and converts the total into every
 * unit.
 */
#include "arithmetic/level_sum.h"

#include <optional>

#include "arithmetic/float_model.h"

namespace ombrix {

long double TotalPower(std::span<const UnitLevel> levels, double impedance) {
  // An empty span gives 0 W, whose decibel rows come out as −∞.
  long double total = 0;
  for (const UnitLevel& level : levels)
    total = Add(total, ExtendedLevelValue(level.unit, kWatt, level.value, impedance));
  return total;
}

LevelRowValues LevelSumRows(std::span<const UnitLevel> levels, double impedance) {
  const std::optional<long double> total =
      ValueOrNothing([&] { return TotalPower(levels, impedance); });
  // One failing level empties every row.
  if (!total) return {};
  return GuardedLevelRows(kWatt, *total, impedance, LogOfZero::kIsMinusInfinity);
}

}  // namespace ombrix
