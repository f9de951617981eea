/*
 * Converts a level between any two level units by table lookup: the from-unit picks a row and the
 * to-unit a cell in one of two constant tables, one whose nine columns are the decibel units and
 * one whose nine are the linear units, each grouped as voltage, current and power. A cell is a
 * level_formula Formula written in x, Z and L, which level_formula::Evaluate or a
 * SharedStepEvaluator computes for a value, an impedance and a LogOfZero rule. ExtendedLevelValue
 * keeps the extended result, LevelCellValue rounds it to double, GuardedLevelRows fills every
 * to-unit at once, and ConvertLevel gives one result as text.
 */
#include "arithmetic/level_conversion.h"

#include <array>
#include <cstddef>

#include "arithmetic/float_model.h"
#include "arithmetic/level_formula.h"
#include "arithmetic/level_units.h"
#include "arithmetic/number_text.h"

namespace ombrix {
namespace level_formula {
namespace {

// Each table has this many columns, three each of voltage, current and power, and one row for each
// of the kLevelUnitCount from-units, decibel units first and linear after. Decibel cells add
// constant offsets and multiples of L: "uV" into "dBmV" is 20 * Log10(x) − 60, so 1000 uV gives
// 20·3 − 60 = 0. Linear cells scale by powers of ten: 1000 "uV" into "mV" is x · 1e-3 = 1. Power
// cells from "uV", "mV" and "V" square x and divide by Z; those from "uA", "mA" and "A" square it
// and multiply by Z.
constexpr int kUnitsPerForm = 9;

// One row per from-unit, in index order; each row lists its nine to-units three to a line:
// the voltage, current and power units of the table's form.
using HalfMatrix = std::array<std::array<Formula, kUnitsPerForm>, kLevelUnitCount>;

// clang-format off

// Into the decibel units. Columns: "dBuv" "dBmV" "dBV" / "dBuA" "dBmA" "dBA" / "dBpW" "dBm" "dBW".
constexpr HalfMatrix kIntoDecibels = {{
    // from 0 "dBuv"
    {x,                             x - 60,                       x - 120,
     x - 20 * L,                    x - 20 * L - 60,              x - 20 * L - 120,
     x - 10 * L,                    x - 10 * L - 90,              x - 10 * L - 120},
    // from 1 "dBmV"
    {x + 60,                        x,                            x - 60,
     x - 20 * L + 60,               x - 20 * L,                   x - 20 * L - 60,
     x - 10 * L + 60,               x - 10 * L - 30,              x - 10 * L - 60},
    // from 2 "dBV"
    {x + 120,                       x + 60,                       x,
     x - 20 * L + 120,              x - 20 * L + 60,              x - 20 * L,
     x - 10 * L + 120,              x - 10 * L + 30,              x - 10 * L},
    // from 3 "dBuA"
    {x + 20 * L,                    x + 20 * L - 60,              x + 20 * L - 120,
     x,                             x - 60,                       x - 120,
     x + 10 * L,                    x + 10 * L - 90,              x + 10 * L - 120},
    // from 4 "dBmA"
    {x + 20 * L + 60,               x + 20 * L,                   x + 20 * L - 60,
     x + 60,                        x,                            x - 60,
     x + 10 * L + 60,               x + 10 * L - 30,              x + 10 * L - 60},
    // from 5 "dBA"
    {x + 20 * L + 120,              x + 20 * L + 60,              x + 20 * L,
     x + 120,                       x + 60,                       x,
     x + 10 * L + 120,              x + 10 * L + 30,              x + 10 * L},
    // from 6 "dBpW"
    {x + 10 * L,                    x + 10 * L - 60,              x + 10 * L - 120,
     x - 10 * L,                    x - 10 * L - 60,              x - 10 * L - 120,
     x,                             x - 90,                       x - 120},
    // from 7 "dBm"
    {x + 10 * L + 90,               x + 10 * L + 30,              x + 10 * L - 30,
     x - 10 * L + 90,               x - 10 * L + 30,              x - 10 * L - 30,
     x + 90,                        x,                            x - 30},
    // from 8 "dBW"
    {x + 10 * L + 120,              x + 10 * L + 60,              x + 10 * L,
     x - 10 * L + 120,              x - 10 * L + 60,              x - 10 * L,
     x + 120,                       x + 30,                       x},
    // from 9 "uV"
    {20 * Log10(x),                 20 * Log10(x) - 60,           20 * Log10(x) - 120,
     20 * Log10(x) - 20 * L,        20 * Log10(x) - 20 * L - 60,  20 * Log10(x) - 20 * L - 120,
     20 * Log10(x) - 10 * L,        20 * Log10(x) - 10 * L - 90,  20 * Log10(x) - 10 * L - 120},
    // from 10 "mV"
    {20 * Log10(x) + 60,            20 * Log10(x),                20 * Log10(x) - 60,
     20 * Log10(x) - 20 * L + 60,   20 * Log10(x) - 20 * L,       20 * Log10(x) - 20 * L - 60,
     20 * Log10(x) - 10 * L + 60,   20 * Log10(x) - 10 * L - 30,  20 * Log10(x) - 10 * L - 60},
    // from 11 "V"
    {20 * Log10(x) + 120,           20 * Log10(x) + 60,           20 * Log10(x),
     20 * Log10(x) - 20 * L + 120,  20 * Log10(x) - 20 * L + 60,  20 * Log10(x) - 20 * L,
     20 * Log10(x) - 10 * L + 120,  20 * Log10(x) - 10 * L + 30,  20 * Log10(x) - 10 * L},
    // from 12 "uA"
    {20 * Log10(x) + 20 * L,        20 * Log10(x) + 20 * L - 60,  20 * Log10(x) + 20 * L - 120,
     20 * Log10(x),                 20 * Log10(x) - 60,           20 * Log10(x) - 120,
     20 * Log10(x) + 10 * L,        20 * Log10(x) + 10 * L - 90,  20 * Log10(x) + 10 * L - 120},
    // from 13 "mA"
    {20 * Log10(x) + 20 * L + 60,   20 * Log10(x) + 20 * L,       20 * Log10(x) + 20 * L - 60,
     20 * Log10(x) + 60,            20 * Log10(x),                20 * Log10(x) - 60,
     20 * Log10(x) + 10 * L + 60,   20 * Log10(x) + 10 * L - 30,  20 * Log10(x) + 10 * L - 60},
    // from 14 "A"
    {20 * Log10(x) + 20 * L + 120,  20 * Log10(x) + 20 * L + 60,  20 * Log10(x) + 20 * L,
     20 * Log10(x) + 120,           20 * Log10(x) + 60,           20 * Log10(x),
     20 * Log10(x) + 10 * L + 120,  20 * Log10(x) + 10 * L + 30,  20 * Log10(x) + 10 * L},
    // from 15 "pW"
    {10 * Log10(x * Z),             10 * Log10(x * Z) - 60,       10 * Log10(x * Z) - 120,
     10 * Log10(x / Z),             10 * Log10(x / Z) - 60,       10 * Log10(x / Z) - 120,
     10 * Log10(x),                 10 * Log10(x) - 90,           10 * Log10(x) - 120},
    // from 16 "mW"
    {10 * Log10(x * Z) + 90,        10 * Log10(x * Z) + 30,       10 * Log10(x * Z) - 30,
     10 * Log10(x / Z) + 90,        10 * Log10(x / Z) + 30,       10 * Log10(x / Z) - 30,
     10 * Log10(x) + 90,            10 * Log10(x),                10 * Log10(x) - 30},
    // from 17 "W"
    {10 * Log10(x * Z) + 120,       10 * Log10(x * Z) + 60,       10 * Log10(x * Z),
     10 * Log10(x / Z) + 120,       10 * Log10(x / Z) + 60,       10 * Log10(x / Z),
     10 * Log10(x) + 120,           10 * Log10(x) + 30,           10 * Log10(x)},
}};

// Into the linear units. Columns: "uV" "mV" "V" / "uA" "mA" "A" / "pW" "mW" "W".
constexpr HalfMatrix kIntoLinear = {{
    // from 0 "dBuv"
    {Pow10(x / 20),                            Pow10((x - 60) / 20),                     Pow10((x - 120) / 20),
     Pow10((x - 20 * L) / 20),                 Pow10((x - 20 * L - 60) / 20),            Pow10((x - 20 * L - 120) / 20),
     Squared(Pow10(x / 20)) / Z,               Squared(Pow10(x / 20)) / Z * 1e-9L,       Squared(Pow10(x / 20)) / Z * 1e-12L},
    // from 1 "dBmV"
    {Pow10((x + 60) / 20),                     Pow10(x / 20),                            Pow10((x - 60) / 20),
     Pow10((x - 20 * L + 60) / 20),            Pow10((x - 20 * L) / 20),                 Pow10((x - 20 * L - 60) / 20),
     Squared(Pow10(x / 20)) / Z * 1e6L,        Squared(Pow10(x / 20)) / Z * 1e-3L,       Squared(Pow10(x / 20)) / Z * 1e-6L},
    // from 2 "dBV"
    {Pow10((x + 120) / 20),                    Pow10((x + 60) / 20),                     Pow10(x / 20),
     Pow10((x - 20 * L + 120) / 20),           Pow10((x - 20 * L + 60) / 20),            Pow10((x - 20 * L) / 20),
     Squared(Pow10(x / 20)) / Z * 1e12L,       Squared(Pow10(x / 20)) / Z * 1e3L,        Squared(Pow10(x / 20)) / Z},
    // from 3 "dBuA"
    {Pow10((x + 20 * L) / 20),                 Pow10((x + 20 * L - 60) / 20),            Pow10((x + 20 * L - 120) / 20),
     Pow10(x / 20),                            Pow10((x - 60) / 20),                     Pow10((x - 120) / 20),
     Pow10((x + 10 * L) / 10),                 Pow10((x + 10 * L - 90) / 10),            Pow10((x + 10 * L - 120) / 10)},
    // from 4 "dBmA"
    {Pow10((x + 20 * L + 60) / 20),            Pow10((x + 20 * L) / 20),                 Pow10((x + 20 * L - 60) / 20),
     Pow10((x + 60) / 20),                     Pow10(x / 20),                            Pow10((x - 60) / 20),
     Pow10((x + 10 * L + 60) / 10),            Pow10((x + 10 * L - 30) / 10),            Pow10((x + 10 * L - 60) / 10)},
    // from 5 "dBA"
    {Pow10((x + 20 * L + 120) / 20),           Pow10((x + 20 * L + 60) / 20),            Pow10((x + 20 * L) / 20),
     Pow10((x + 120) / 20),                    Pow10((x + 60) / 20),                     Pow10(x / 20),
     Pow10((x + 10 * L + 120) / 10),           Pow10((x + 10 * L + 30) / 10),            Pow10((x + 10 * L) / 10)},
    // from 6 "dBpW"
    {Sqrt(Pow10(x / 10) * Z * 1e-12L) * 1e6L,  Sqrt(Pow10(x / 10) * Z * 1e-12L) * 1e3L,  Sqrt(Pow10(x / 10) * Z * 1e-12L),
     Sqrt(Pow10(x / 10) / Z * 1e-12L) * 1e6L,  Sqrt(Pow10(x / 10) / Z * 1e-12L) * 1e3L,  Sqrt(Pow10(x / 10) / Z * 1e-12L),
     Pow10(x / 10),                            Pow10((x - 90) / 10),                     Pow10((x - 120) / 10)},
    // from 7 "dBm"
    {Sqrt(Pow10(x / 10) * Z * 1e-3L) * 1e6L,   Sqrt(Pow10(x / 10) * Z * 1e-3L) * 1e3L,   Sqrt(Pow10(x / 10) * Z * 1e-3L),
     Sqrt(Pow10(x / 10) / Z * 1e-3L) * 1e6L,   Sqrt(Pow10(x / 10) / Z * 1e-3L) * 1e3L,   Sqrt(Pow10(x / 10) / Z * 1e-3L),
     Pow10((x + 90) / 10),                     Pow10(x / 10),                            Pow10((x - 30) / 10)},
    // from 8 "dBW"
    {Sqrt(Pow10(x / 10) * Z) * 1e6L,           Sqrt(Pow10(x / 10) * Z) * 1e3L,           Sqrt(Pow10(x / 10) * Z),
     Sqrt(Pow10(x / 10) / Z) * 1e6L,           Sqrt(Pow10(x / 10) / Z) * 1e3L,           Sqrt(Pow10(x / 10) / Z),
     Pow10((x + 120) / 10),                    Pow10((x + 30) / 10),                     Pow10(x / 10)},
    // from 9 "uV"
    {x,                                        x * 1e-3L,                                x * 1e-6L,
     x / Z,                                    x / Z * 1e-3L,                            x / Z * 1e-6L,
     x * x / Z,                                x * x / Z * 1e-9L,                        x * x / Z * 1e-12L},
    // from 10 "mV"
    {x * 1e3L,                                 x,                                        x * 1e-3L,
     x / Z * 1e3L,                             x / Z,                                    x / Z * 1e-3L,
     x * x / Z * 1e6L,                         x * x / Z * 1e-3L,                        x * x / Z * 1e-6L},
    // from 11 "V"
    {x * 1e6L,                                 x * 1e3L,                                 x,
     x / Z * 1e6L,                             x / Z * 1e3L,                             x / Z,
     x * x / Z * 1e12L,                        x * x / Z * 1e3L,                         x * x / Z},
    // from 12 "uA"
    {x * Z,                                    x * Z * 1e-3L,                            x * Z * 1e-6L,
     x,                                        x * 1e-3L,                                x * 1e-6L,
     x * x * Z,                                x * x * Z * 1e-9L,                        x * x * Z * 1e-12L},
    // from 13 "mA"
    {x * Z * 1e3L,                             x * Z,                                    x * Z * 1e-3L,
     x * 1e3L,                                 x,                                        x * 1e-3L,
     x * x * Z * 1e6L,                         x * x * Z * 1e-3L,                        x * x * Z * 1e-6L},
    // from 14 "A"
    {x * Z * 1e6L,                             x * Z * 1e3L,                             x * Z,
     x * 1e6L,                                 x * 1e3L,                                 x,
     x * x * Z * 1e12L,                        x * x * Z * 1e3L,                         x * x * Z},
    // from 15 "pW"
    {Sqrt(x * Z * 1e-12L) * 1e6L,              Sqrt(x * Z * 1e-12L) * 1e3L,              Sqrt(x * Z * 1e-12L),
     Sqrt(x / Z * 1e-12L) * 1e6L,              Sqrt(x / Z * 1e-12L) * 1e3L,              Sqrt(x / Z * 1e-12L),
     x,                                        x * 1e-9L,                                x * 1e-12L},
    // from 16 "mW"
    {Sqrt(x * Z * 1e-3L) * 1e6L,               Sqrt(x * Z * 1e-3L) * 1e3L,               Sqrt(x * Z * 1e-3L),
     Sqrt(x / Z * 1e-3L) * 1e6L,               Sqrt(x / Z * 1e-3L) * 1e3L,               Sqrt(x / Z * 1e-3L),
     x * 1e9L,                                 x,                                        x * 1e-3L},
    // from 17 "W"
    {Sqrt(x * Z) * 1e6L,                       Sqrt(x * Z) * 1e3L,                       Sqrt(x * Z),
     Sqrt(x / Z) * 1e6L,                       Sqrt(x / Z) * 1e3L,                       Sqrt(x / Z),
     x * 1e12L,                                x * 1e3L,                                 x},
}};

// clang-format on

const Formula& Cell(int fromUnit, int toUnit) {
  // Both tables share the row index, so a row is the from-unit whichever table the to-unit
  // selects.
  const auto row = static_cast<std::size_t>(fromUnit);
  // A to-unit that IsLinearUnit accepts reads the linear table at column toUnit − 9, so "mV", unit
  // 10 in the rows' numbering, is column 1 and "W", unit 17, is column 8; any other reads the
  // decibel table at column toUnit. Because at() is used, a row or column outside the tables
  // throws std::out_of_range instead of reading past them.
  if (IsLinearUnit(toUnit))
    return kIntoLinear.at(row).at(static_cast<std::size_t>(toUnit - kUnitsPerForm));
  return kIntoDecibels.at(row).at(static_cast<std::size_t>(toUnit));
}

}  // namespace
}  // namespace level_formula

// The result stays in extended precision with nothing rounded to double, and `zero` decides
// whether a logarithm of 0 inside the formula fails or yields −∞, as for 0 uV into dBuV. Any
// failure of a formula step propagates to the caller.
long double ExtendedLevelValue(int fromUnit, int toUnit, long double value, long double impedance,
                               LogOfZero zero) {
  return level_formula::Evaluate(level_formula::Cell(fromUnit, toUnit), value, impedance, zero);
}

// The double value and impedance widen exactly to extended, so the formula runs on the very
// numbers given.
double LevelCellValue(int fromUnit, int toUnit, double value, double impedance) {
  // The result is rounded once; a finite result beyond the double range raises EOverflow, e.g.
  // 10000 "dBV" into "V" is 10^(10000/20) = 10^500, which extended holds but double does not.
  return RoundToDouble(ExtendedLevelValue(fromUnit, toUnit, value, impedance));
}

// Builds every to-unit result for one value in index order, the from-unit's own column included,
// where its identity formula returns the value.
LevelRowValues GuardedLevelRows(int fromUnit, long double value, double impedance, LogOfZero zero) {
  LevelRowValues rows;
  // A single evaluator, made once from the value, impedance and zero rule, is applied to each
  // unit's cell, rather than passing the three inputs again for each cell.
  level_formula::SharedStepEvaluator evaluate(value, impedance, zero);
  for (int toUnit = 0; toUnit < kLevelUnitCount; ++toUnit) {
    // Each cell runs under its own ValueOrNothing, so a failure empties only that unit's entry and
    // resets the floating-point unit before the next cell. Rounding to double is inside the guard,
    // so an EOverflow beyond the double range also yields no value. fromUnit is not checked here:
    // the std::out_of_range that Cell throws for a bad index is not a FloatingPointError, so it
    // leaves the loop.
    rows[static_cast<std::size_t>(toUnit)] = ValueOrNothing(
        [&] { return RoundToDouble(evaluate(level_formula::Cell(fromUnit, toUnit))); });
  }
  return rows;
}

// Gives one conversion as text, for a value and units taken as they were entered.
std::string ConvertLevel(int fromUnit, int toUnit, double value) {
  // Both indices are checked first, so a bad one gives "?" and never reaches Cell's at().
  if (!IsLevelUnit(fromUnit) || !IsLevelUnit(toUnit)) return "?";
  // Computed with Impedance as the impedance and LevelCellValue's logarithm rule. Any
  // floating-point failure, such as the EOverflow of 10000 "dBV" into "V", becomes "INF";
  // otherwise FormatResult formats the rounded double.
  return TextOrInf(
      [&] { return FormatResult(LevelCellValue(fromUnit, toUnit, value, Impedance)); });
}

}  // namespace ombrix
