/*
 * Checks conversions of a level between every pair of unit indexes through three entry points.
 * ConvertLevel writes the result as text at the global Impedance, LevelCellValue returns the value
 * or raises the failing step's exception, and GuardedLevelRows gives one optional value per target
 * unit. Fixed cases pin exact texts, including 0, INF, -INF and ?, at the edges of range and
 * impedance. The properties rebuild each unit's physical meaning in long double and compare every
 * cell with it, and with the way back, on seeded random inputs. The fixtures reset the globals
 * FormatSettings.DecimalSeparator and Impedance before each test, since the texts depend on both.
 */
#include "arithmetic/level_conversion.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "arithmetic/float_model.h"
#include "arithmetic/level_units.h"
#include "arithmetic/number_text.h"

namespace ombrix {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

class LevelConversionTest : public testing::Test {
 protected:
  // Both are globals read by ConvertLevel, and WritesTheResultText sets its own Impedance.
  // Resetting them here keeps one test's separator or impedance from changing another test's
  // expected texts.
  void SetUp() override {
    FormatSettings.DecimalSeparator = '.';
    Impedance = 50;
  }
};

TEST_F(LevelConversionTest, ZeroDbmAtFiftyOhmsInEveryUnit) {
  // Listed in unit-index order. Voltage row: 1 mW into 50 ohms is U = sqrt(0.001 · 50) = 0.2236 V,
  // so 223.6 mV and 20·log10(0.2236/1e-6) ≈ 107.0 dBuV; the current is 0.2236/50 = 4.472E-3 A.
  const std::array<const char*, kLevelUnitCount> expected = {
      "107.0",    "47.0",  "-13.0",    "73.0",   "13.0", "-47.0",    "90.0", "0",   "-30.0",
      "223607.0", "223.6", "2.236E-1", "4472.1", "4.5",  "4.472E-3", "1E9",  "1.0", "1.000E-3"};
  for (int to = 0; to < kLevelUnitCount; ++to) {
    EXPECT_EQ(ConvertLevel(kDbm, to, 0), expected[static_cast<std::size_t>(to)]) << "unit " << to;
  }
}

TEST_F(LevelConversionTest, ZeroInALinearUnitHasNoDecibelLevel) {
  // Zero stays zero in every linear unit, but its decibel level needs log10(0), which ConvertLevel
  // writes as INF.
  for (int from : {kMicrovolt, kMilliampere, kWatt}) {
    for (int to = 0; to < kLevelUnitCount; ++to) {
      EXPECT_EQ(ConvertLevel(from, to, 0), IsLinearUnit(to) ? "0" : "INF")
          << "from " << from << " to " << to;
    }
  }
}

// One worked conversion: value in unit from, at impedance, into unit to, must be written exactly
// as text; name labels the case in test names and failure output.
struct LevelCase {
  const char* name;
  int from;
  double value;
  double impedance;
  int to;
  const char* text;

  friend void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }
};

class LevelCaseTest : public LevelConversionTest, public testing::WithParamInterface<LevelCase> {};

TEST_P(LevelCaseTest, WritesTheResultText) {
  const LevelCase& c = GetParam();
  Impedance = c.impedance;
  EXPECT_EQ(ConvertLevel(c.from, c.to, c.value), c.text);
}

// Uses each case's name field as the test name suffix, so the names within one instantiation must
// be unique and consist only of letters, digits and underscores.
std::string CaseName(const testing::TestParamInfo<LevelCase>& row) {
  return row.param.name;
}

// Each text follows from the 0 dBm row. −10 dBm is 107 − 10 = 97 dBuV and 0.2236/sqrt(10) =
// 7.071E-2 V. At 75 ohms the voltage rises by 10·log10(75/50) ≈ 1.76 dB, to 108.8 dBuV.
INSTANTIATE_TEST_SUITE_P(
    WorkedValues, LevelCaseTest,
    testing::Values(LevelCase{"minus_10_dbm_into_dbuv", kDbm, -10, 50, kDbuV, "97.0"},
                    LevelCase{"minus_10_dbm_into_v", kDbm, -10, 50, kVolt, "7.071E-2"},
                    LevelCase{"zero_dbm_at_75_ohms_into_dbuv", kDbm, 0, 75, kDbuV, "108.8"},
                    LevelCase{"one_pw_into_uv", kPicowatt, 1, 50, kMicrovolt, "7.1"},
                    LevelCase{"one_pw_into_v", kPicowatt, 1, 50, kVolt, "7.071E-6"},
                    LevelCase{"one_pw_into_ua", kPicowatt, 1, 50, kMicroampere, "1.414E-1"},
                    LevelCase{"one_pw_into_dbuv", kPicowatt, 1, 50, kDbuV, "17.0"},
                    LevelCase{"one_v_into_dbuv", kVolt, 1, 50, kDbuV, "120.0"},
                    LevelCase{"one_v_into_dbm", kVolt, 1, 50, kDbm, "13.0"},
                    LevelCase{"one_v_into_mw", kVolt, 1, 50, kMilliwatt, "20.0"},
                    LevelCase{"same_unit_keeps_a_negative_level", kDbm, -42.25, 50, kDbm, "-42.3"},
                    LevelCase{"same_unit_keeps_a_small_value", kMilliampere, 0.000123, 50,
                              kMilliampere, "1.230E-4"}),
    CaseName);

// 3100 dBuV is 10^155 uV, or 10^149 V, and at 50 ohms that is 10^298/50 = 2·10^296 W. This fits as
// 2E299 mW but not as 2·10^308 pW, which is past the largest double. −7000 dBuV is 10^−350 uV,
// below the smallest double, and is written 0.
INSTANTIATE_TEST_SUITE_P(
    RangeEdges, LevelCaseTest,
    testing::Values(LevelCase{"dbuv_3100_into_pw_beyond_double", kDbuV, 3100, 50, kPicowatt, "INF"},
                    LevelCase{"dbuv_3100_into_mw", kDbuV, 3100, 50, kMilliwatt, "2E299"},
                    LevelCase{"dbuv_3100_into_uv", kDbuV, 3100, 50, kMicrovolt, "1E155"},
                    LevelCase{"dbuv_minus_7000_underflows", kDbuV, -7000, 50, kMicrovolt, "0"},
                    // A whole exponent of -5000: 10^5000 overflows before its reciprocal is taken.
                    LevelCase{"dbuv_minus_100000_overflows", kDbuV, -100000, 50, kMicrovolt, "INF"},
                    LevelCase{"dbuv_minus_100001_underflows", kDbuV, -100001, 50, kMicrovolt, "0"},
                    LevelCase{"inf_dbuv_same_unit", kDbuV, kInf, 50, kDbuV, "INF"},
                    LevelCase{"minus_inf_dbm_into_dbw", kDbm, -kInf, 50, kDbW, "-INF"},
                    // Ten to an infinite power fails rather than giving 0.
                    LevelCase{"minus_inf_dbm_into_mw", kDbm, -kInf, 50, kMilliwatt, "INF"},
                    LevelCase{"inf_v_into_dbv", kVolt, kInf, 50, kDbV, "INF"},
                    LevelCase{"minus_inf_v_into_mv", kVolt, -kInf, 50, kMillivolt, "-INF"},
                    LevelCase{"negative_w_into_dbw", kWatt, -2, 50, kDbW, "INF"},
                    LevelCase{"negative_w_into_v", kWatt, -2, 50, kVolt, "INF"}),
    CaseName);

// Levels that are whole powers of ten cancel their decibel constants exactly.
INSTANTIATE_TEST_SUITE_P(
    PowersOfTen, LevelCaseTest,
    testing::Values(LevelCase{"thousand_uv_into_dbmv", kMicrovolt, 1e3, 50, kDbmV, "0"},
                    LevelCase{"million_uv_into_dbv", kMicrovolt, 1e6, 50, kDbV, "0"},
                    LevelCase{"tera_pw_into_dbw", kPicowatt, 1e12, 50, kDbW, "0"},
                    LevelCase{"thousand_v_at_a_megohm_into_dbma", kVolt, 1e3, 1e6, kDbmA, "0"}),
    CaseName);

// Only the level converter guards the impedance; the matrix fails just where a step fails.
INSTANTIATE_TEST_SUITE_P(
    ImpedanceEdges, LevelCaseTest,
    testing::Values(LevelCase{"zero_ohms_no_impedance_in_cell", kDbuV, 10, 0, kDbmV, "-50.0"},
                    LevelCase{"zero_ohms_log_impedance", kDbuV, 10, 0, kDbuA, "INF"},
                    LevelCase{"zero_ohms_divided", kVolt, 1, 0, kAmpere, "INF"},
                    LevelCase{"zero_ohms_multiplied", kAmpere, 1, 0, kVolt, "0"},
                    LevelCase{"zero_ohms_root_of_product", kDbW, 0, 0, kVolt, "0"},
                    LevelCase{"negative_ohms_log_impedance", kDbuV, 10, -50, kDbuA, "INF"},
                    LevelCase{"negative_ohms_root", kWatt, 2, -50, kVolt, "INF"},
                    LevelCase{"negative_ohms_divided", kMicrovolt, 100, -50, kMicroampere, "-2.0"}),
    CaseName);

// −1 and 18 lie outside the unit table, as source and as target, and each is written as a question
// mark instead of a level.
TEST_F(LevelConversionTest, UnitsOutsideTheMatrixGiveAQuestionMark) {
  EXPECT_EQ(ConvertLevel(-1, kDbuV, 1), "?");
  EXPECT_EQ(ConvertLevel(18, kDbuV, 1), "?");
  EXPECT_EQ(ConvertLevel(kDbuV, -1, 1), "?");
  EXPECT_EQ(ConvertLevel(kDbuV, 18, 1), "?");
}

// Exact equality, not a tolerance: a step of whole decibels must give an unrounded power of ten,
// as in 30 dBm = 1 W = 10^12 pW.
TEST(LevelCellValue, WholeDecibelStepsGiveExactPowers) {
  EXPECT_EQ(LevelCellValue(kDbuV, kMicrovolt, 20, 50), 10);
  EXPECT_EQ(LevelCellValue(kDbuV, kMicrovolt, 0, 50), 1);
  EXPECT_EQ(LevelCellValue(kDbm, kPicowatt, 30, 50), 1e12);
  EXPECT_EQ(LevelCellValue(kDbV, kMillivolt, 40, 50), 1e5);
}

// Each exception names the step that failed. log10 of 0 uV raises EZeroDivide, 3100 dBuV in
// picowatts leaves the double range and raises EOverflow, and ten to an infinite power raises
// EInvalidOp.
TEST(LevelCellValue, RaisesTheFailureOfTheFailingStep) {
  EXPECT_THROW(LevelCellValue(kMicrovolt, kDbuV, 0, 50), EZeroDivide);
  EXPECT_THROW(LevelCellValue(kDbuV, kPicowatt, 3100, 50), EOverflow);
  EXPECT_THROW(LevelCellValue(kDbuV, kMicrovolt, kInf, 50), EInvalidOp);
}

// The rows share the steps their cells have in common; each must still be its own cell's value,
// or nothing where that cell alone fails.
TEST(GuardedLevelRows, EveryRowIsItsCellsValueOrNothingWhereTheCellFails) {
  // The grid takes in the edges: a level that overflows some rows, a tiny or infinite one, and
  // zero, negative and huge impedances. Rows that share a failing step with other rows are thus
  // checked against each cell computed alone.
  for (int fromUnit = 0; fromUnit < kLevelUnitCount; ++fromUnit) {
    for (double level : {-37.25, 0.0, 3100.0, 1e-300, kInf}) {
      for (double impedance : {50.0, 0.0, -75.0, 1e300}) {
        const LevelRowValues rows = GuardedLevelRows(fromUnit, level, impedance);
        for (int toUnit = 0; toUnit < kLevelUnitCount; ++toUnit) {
          const std::optional<double> cell =
              ValueOrNothing([&] { return LevelCellValue(fromUnit, toUnit, level, impedance); });
          EXPECT_EQ(rows[static_cast<std::size_t>(toUnit)], cell)
              << fromUnit << " to " << toUnit << ", level " << level << ", Z " << impedance;
        }
      }
    }
  }
}

// Properties over every cell, on random levels and impedances. The generator's seed is
// --gtest_random_seed when given, so a failure can be replayed.

enum class Quantity { kVoltage, kCurrent, kPower };

// What a level in each unit means, in volts, amperes or watts: v = 20·log10(U / reference)
// or 10·log10(P / reference) for the decibel units, v = U / reference for the linear ones.
struct UnitMeaning {
  Quantity quantity;
  bool decibel;
  // The unit's size in volts, amperes or watts, for example 1e-12 for picowatts; 0 dB or a linear
  // value of 1 equals it.
  long double reference;
};

// Rows follow the unit indexes, so the order must match the converter's. The decibel voltage,
// current and power units come first, then the linear ones, each in micro (pico for power), milli
// and whole steps.
constexpr std::array<UnitMeaning, kLevelUnitCount> kMeanings = {{
    {Quantity::kVoltage, true, 1e-6L},
    {Quantity::kVoltage, true, 1e-3L},
    {Quantity::kVoltage, true, 1},
    {Quantity::kCurrent, true, 1e-6L},
    {Quantity::kCurrent, true, 1e-3L},
    {Quantity::kCurrent, true, 1},
    {Quantity::kPower, true, 1e-12L},
    {Quantity::kPower, true, 1e-3L},
    {Quantity::kPower, true, 1},
    {Quantity::kVoltage, false, 1e-6L},
    {Quantity::kVoltage, false, 1e-3L},
    {Quantity::kVoltage, false, 1},
    {Quantity::kCurrent, false, 1e-6L},
    {Quantity::kCurrent, false, 1e-3L},
    {Quantity::kCurrent, false, 1},
    {Quantity::kPower, false, 1e-12L},
    {Quantity::kPower, false, 1e-3L},
    {Quantity::kPower, false, 1},
}};

long double DecibelFactor(const UnitMeaning& unit) {
  // Voltage and current take 20·log10 because power goes with their square.
  return unit.quantity == Quantity::kPower ? 10 : 20;
}

long double InSiUnits(int unit, long double level) {
  const UnitMeaning& m = kMeanings[static_cast<std::size_t>(unit)];
  // For example, 0 dBm is 1e-3 · 10^(0/10) = 1e-3 W, and 223.6 mV is 1e-3 · 223.6 = 0.2236 V.
  return m.decibel ? m.reference * std::pow(10.0L, level / DecibelFactor(m)) : m.reference * level;
}

long double LevelOf(int unit, long double si) {
  const UnitMeaning& m = kMeanings[static_cast<std::size_t>(unit)];
  return m.decibel ? DecibelFactor(m) * std::log10(si / m.reference) : si / m.reference;
}

// U = I·Z and P = U²/Z = I²·Z.
long double Relate(Quantity from, Quantity to, long double si, long double z) {
  long double u = 0;
  // Every quantity passes through the voltage. 1 mW at 50 ohms gives u = sqrt(1e-3 · 50) ≈ 0.2236
  // V, then u/z ≈ 4.472 mA as a current, or u²/z = 1 mW again as a power.
  switch (from) {
    case Quantity::kVoltage:
      u = si;
      break;
    case Quantity::kCurrent:
      u = si * z;
      break;
    case Quantity::kPower:
      u = std::sqrt(si * z);
      break;
  }
  switch (to) {
    case Quantity::kVoltage:
      return u;
    case Quantity::kCurrent:
      return u / z;
    case Quantity::kPower:
      return u * u / z;
  }
  return 0;
}

// The reference each cell is compared with: the level is taken into SI units, across quantities,
// and back out, computed in long double apart from the converter.
long double PhysicalLevel(int from, int to, long double level, long double z) {
  const long double si =
      Relate(kMeanings[static_cast<std::size_t>(from)].quantity,
             kMeanings[static_cast<std::size_t>(to)].quantity, InSiUnits(from, level), z);
  return LevelOf(to, si);
}

// Decibel levels agree to a fixed amount, linear values relative to their size.
testing::AssertionResult LevelsAgree(int unit, long double actual, long double expected) {
  const bool agree = IsLinearUnit(unit)
                         ? std::fabs(actual - expected) <= 1e-12L * std::fabs(expected)
                         : std::fabs(actual - expected) <= 1e-10L;
  if (agree) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "got " << static_cast<double>(actual) << ", expected " << static_cast<double>(expected);
}

class LevelMatrixProperty : public testing::Test {
 protected:
  static constexpr int kSamplesPerCell = 200;
  static constexpr std::uint32_t kDefaultSeed = 20240611;

  void SetUp() override {
    // gtest's seed flag is 0 unless set, which keeps kDefaultSeed. SetUp reseeds for every test,
    // so both properties draw the same sequence, and the traced seed lets a failure be rerun with
    // the same draws.
    const int flagSeed = GTEST_FLAG_GET(random_seed);
    seed = flagSeed != 0 ? static_cast<std::uint32_t>(flagSeed) : kDefaultSeed;
    generator.seed(seed);
  }

  // Decibel levels from −200 to 200; linear values and impedances spread over many decades.
  double RandomLevel(int unit) {
    // Drawn as 10^u with u uniform in [−12, 12), so linear values are always positive and have a
    // logarithm; they are spread evenly per decade rather than bunched near the top.
    if (IsLinearUnit(unit))
      return std::pow(10.0, std::uniform_real_distribution(-12.0, 12.0)(generator));
    return std::uniform_real_distribution(-200.0, 200.0)(generator);
  }
  double RandomImpedance() {
    return std::pow(10.0, std::uniform_real_distribution(-2.0, 5.0)(generator));
  }

  std::uint32_t seed = 0;
  std::mt19937 generator;
};

TEST_F(LevelMatrixProperty, ConvertingThereAndBackGivesTheLevelAgain) {
  SCOPED_TRACE(testing::Message() << "seed " << seed);
  for (int a = 0; a < kLevelUnitCount; ++a) {
    for (int b = 0; b < kLevelUnitCount; ++b) {
      for (int i = 0; i < kSamplesPerCell; ++i) {
        const double level = RandomLevel(a);
        const double z = RandomImpedance();
        // The way there yields a double, so the way back starts from its rounded value.
        // ASSERT_TRUE ends the test at the first disagreement instead of reporting every sample.
        const double there = LevelCellValue(a, b, level, z);
        ASSERT_TRUE(LevelsAgree(a, LevelCellValue(b, a, there, z), level))
            << "from " << a << " to " << b << " and back, level " << level << ", Z " << z;
      }
    }
  }
}

TEST_F(LevelMatrixProperty, EveryCellAgreesWithThePhysicalRelation) {
  SCOPED_TRACE(testing::Message() << "seed " << seed);
  for (int a = 0; a < kLevelUnitCount; ++a) {
    for (int b = 0; b < kLevelUnitCount; ++b) {
      for (int i = 0; i < kSamplesPerCell; ++i) {
        const double level = RandomLevel(a);
        const double z = RandomImpedance();
        // The result is judged in the target unit b, so the bound is relative whenever b is
        // linear, even when a is a decibel unit.
        ASSERT_TRUE(LevelsAgree(b, LevelCellValue(a, b, level, z), PhysicalLevel(a, b, level, z)))
            << "from " << a << " to " << b << ", level " << level << ", Z " << z;
      }
    }
  }
}

}  // namespace
}  // namespace ombrix
