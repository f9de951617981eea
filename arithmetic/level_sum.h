// The sum of uncorrelated levels: their powers add. Each level is given in any of the 18
// units; voltages and currents are taken at the reference impedance.
//
//   0 dBm + 0 dBm: 2 mW, 3.010 dBm         1 V + 1 V at 50 ohms: 40 mW, sqrt(2) V
#pragma once

#include <span>

#include "arithmetic/level_conversion.h"

namespace ombrix {

struct UnitLevel {
  int unit;  // a LevelUnit
  double value;
};

// The total in watts, in extended precision. Raises the failure of the failing step.
long double TotalPower(std::span<const UnitLevel> levels, double impedance);

// The total in each of the 18 units; every row is nothing where the total itself fails, and a
// decibel row of a total of 0 is −∞.
LevelRowValues LevelSumRows(std::span<const UnitLevel> levels, double impedance);

}  // namespace ombrix
