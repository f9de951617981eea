// The reflection of a load: worked values of Γ = (Z − Z0)/(Z + Z0) for Z = R + jX.
#include "arithmetic/load_reflection.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "arithmetic/number_text.h"

namespace ombrix {
namespace {

// A load and its seven rows at four significant digits: |Γ|, angle in degrees, VSWR,
// return loss, mismatch loss, reflected and transmitted power.
struct LoadCase {
  const char* name;
  double r;
  double x;
  double z0;
  std::array<const char*, kLoadRowCount> rows;

  friend void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }
};

class LoadReflectionTest : public testing::TestWithParam<LoadCase> {
 protected:
  void SetUp() override { FormatSettings.DecimalSeparator = '.'; }
};

TEST_P(LoadReflectionTest, WritesEveryRow) {
  const LoadCase& c = GetParam();
  for (int row = 0; row < kLoadRowCount; ++row) {
    const std::optional<double> value = GuardedLoadValue(row, c.r, c.x, c.z0);
    EXPECT_EQ(value ? SignificantDigitsText(*value, 4) : "INF",
              c.rows[static_cast<std::size_t>(row)])
        << "row " << row;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadReflectionTest,
    testing::Values(
        // Γ = j50 / (100 + j50) = 0.2 + j0.4: |Γ|² = 0.2, angle atan(2)
        LoadCase{"FiftyPlusJFifty",
                 50,
                 50,
                 50,
                 {"0.4472", "63.43", "2.618", "6.990", "0.9691", "20.00", "80.00"}},
        // Γ = (−50 − j10) / (100 − j10), in the third quadrant
        LoadCase{"CapacitiveLowLoad",
                 25,
                 -10,
                 75,
                 {"0.5074", "-163.0", "3.060", "5.893", "1.293", "25.74", "74.26"}},
        LoadCase{"ResistiveHalf",
                 25,
                 0,
                 50,
                 {"0.3333", "180.0", "2.000", "9.542", "0.5115", "11.11", "88.89"}},
        // boundaries: a matched load has no angle; a short, an open line and a pure
        // reactance reflect everything
        LoadCase{"Matched", 50, 0, 50, {"0", "INF", "1.000", "INF", "0", "0", "100.0"}},
        LoadCase{"Short", 0, 0, 50, {"1.000", "180.0", "INF", "0", "INF", "100.0", "0"}},
        LoadCase{"NegativeZeroReactanceShort",
                 0,
                 -0.0,
                 50,
                 {"1.000", "180.0", "INF", "0", "INF", "100.0", "0"}},
        // nearly open: 1 − |Γ|² = 4·R·Z0 / (R + Z0)² = 2e-298 still shows in every row
        LoadCase{"Open",
                 1e300,
                 0,
                 50,
                 {"1.000", "0", "2.000E298", "8.686E-298", "2977", "100.0", "2.000E-296"}},
        LoadCase{"PureReactance", 0, 50, 50, {"1.000", "90.00", "INF", "0", "INF", "100.0", "0"}}),
    [](const testing::TestParamInfo<LoadCase>& row) { return row.param.name; });

// A load that reflects nearly all: 1 − |Γ|² = 4·R·Z0 / |Z + Z0|² is far below the last digit
// of |Γ|², and the rows that depend on it must still hold all the digits of a double. Worked
// at 60 digits with Python's decimal module from the definitions.
struct NearTotalCase {
  const char* name;
  double r;
  double x;
  int row;
  long double expected;
};

TEST(LoadReflection, KeepsTheDigitsOfTheTransmittedShare) {
  constexpr NearTotalCase kCases[] = {
      {"vswr_of_1e16_is_r_over_z0", 1e16, 0, kLoadVswrRow, 2e14L},
      {"vswr_of_1e20", 1e20, 0, kLoadVswrRow, 2e18L},
      {"vswr_near_short_is_z0_over_r", 1e-12, 0, kLoadVswrRow, 5.000000000000000100567e13L},
      {"vswr_near_pure_reactance", 1e-9, 50, kLoadVswrRow, 9.999999999999999377185e10L},
      {"mismatch_loss_of_1e16", 1e16, 0, kLoadMismatchRow, 136.9897000433602314773L},
      {"mismatch_loss_of_1e20", 1e20, 0, kLoadMismatchRow, 176.9897000433601880522L},
      {"mismatch_loss_near_pure_reactance", 1e-9, 50, kLoadMismatchRow, 103.9794000868072347216L},
      {"return_loss_of_1e16", 1e16, 0, kLoadReturnLossRow, 8.685889638065036553023e-14L},
      {"return_loss_of_1e20", 1e20, 0, kLoadReturnLossRow, 8.685889638065036553023e-18L},
      {"return_loss_near_short", 1e-12, 0, kLoadReturnLossRow, 3.474355855226014551328e-13L},
      {"transmitted_of_1e20", 1e20, 0, kLoadTransmittedPowerRow, 1.999999999999999998e-16L},
      {"transmitted_near_short", 1e-12, 0, kLoadTransmittedPowerRow, 7.999999999999679839093e-12L},
  };
  for (const NearTotalCase& c : kCases) {
    const std::optional<double> value = GuardedLoadValue(c.row, c.r, c.x, 50);
    ASSERT_TRUE(value) << c.name;
    EXPECT_LE(std::fabs(*value - c.expected), std::ldexp(std::fabs(c.expected), -52)) << c.name;
  }
}

}  // namespace
}  // namespace ombrix
