// The reflection of a load: worked values of Γ = (Z − Z0)/(Z + Z0) for Z = R + jX.
#include "arithmetic/load_reflection.h"

#include <array>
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
        LoadCase{"Open", 1e300, 0, 50, {"1.000", "0", "INF", "0", "INF", "100.0", "0"}},
        LoadCase{"PureReactance", 0, 50, 50, {"1.000", "90.00", "INF", "0", "INF", "100.0", "0"}}),
    [](const testing::TestParamInfo<LoadCase>& row) { return row.param.name; });

}  // namespace
}  // namespace ombrix
