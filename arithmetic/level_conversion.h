// Level conversion: a level in one of the 18 level units, converted into any of them at a
// reference impedance by an explicit 18 × 18 matrix of formulas, one per pair of units.
//
//   at Impedance 50:  ConvertLevel(kDbm, kDbuV, -10) == "97.0"     (−10 + 10·log10(50) + 90)
//                     ConvertLevel(kDbm, kVolt, -10) == "7.071E-2"
//                     ConvertLevel(kMicrovolt, kDbuV, 0) == "INF"  (log10 of 0)
//                     ConvertLevel(18, kDbuV, 1) == "?"
#pragma once

#include <array>
#include <optional>
#include <string>

#include "arithmetic/float_model.h"
#include "arithmetic/level_units.h"

namespace ombrix {

// The matrix cell (fromUnit, toUnit), both from 0 to 17, for a level `value` at the impedance
// `impedance`: the cell's formula in extended precision, evaluated as it is written and not
// rounded. Raises the failure of the failing step; `zero` says whether the decibels of a level
// of 0 fail or are −∞.
long double ExtendedLevelValue(int fromUnit, int toUnit, long double value, long double impedance,
                               LogOfZero zero = LogOfZero::kFails);

// The value of the matrix cell (fromUnit, toUnit), both from 0 to 17, for a level `value`
// at the impedance `impedance`: the cell's formula in extended precision, evaluated as it is
// written, then rounded once to double precision. Raises the failure of the failing step.
double LevelCellValue(int fromUnit, int toUnit, double value, double impedance);

// A level in each of the 18 units, in index order; nothing where the conversion fails.
using LevelRowValues = std::array<std::optional<double>, kLevelUnitCount>;

// The level `value` of `fromUnit`, held in extended precision, converted into every unit at
// `impedance` by the matrix and rounded once to double. `zero` says whether a decibel row of a
// level of 0 fails, as in the level converter, or is −∞, as in the toolbox's level tools.
LevelRowValues GuardedLevelRows(int fromUnit, long double value, double impedance,
                                LogOfZero zero = LogOfZero::kFails);

// FormatResult of the cell's value at the current Impedance; "INF" when the cell fails and
// "?" when either unit lies outside 0 to 17. The text carries no unit name.
std::string ConvertLevel(int fromUnit, int toUnit, double value);

}  // namespace ombrix
