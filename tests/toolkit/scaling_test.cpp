/*
 * Checks that MulDivRounded computes value × numerator / denominator against a table of named
 * cases. The cases cover an exact result, fractions just below and above a half, halves rounded
 * away from zero for both signs, a negative denominator and a product larger than int can hold.
 */
#include "toolkit/scaling.h"

#include <ostream>

#include <gtest/gtest.h>

namespace ombrix::toolkit {
namespace {

struct MulDivCase {
  const char* name;
  int value;
  int numerator;
  int denominator;
  int expected;

  // Makes googletest print only the case's name when a parameter is shown.
  friend void PrintTo(const MulDivCase& c, std::ostream* os) { *os << c.name; }
};

class MulDivRoundedTest : public testing::TestWithParam<MulDivCase> {};

TEST_P(MulDivRoundedTest, RoundsHalvesAwayFromZero) {
  const MulDivCase& c = GetParam();
  EXPECT_EQ(MulDivRounded(c.value, c.numerator, c.denominator), c.expected);
}

// Worked cases: 5 × 150 / 100 = 7.5 gives 8, and −7.5 gives −8. 11 × 72 / 96 = 8.25 gives 8 and 13
// × 72 / 96 = 9.75 gives 10. 5 × 1 / −2 = −2.5 gives −3. 2000000000 × 3 exceeds int, yet the
// result of 1500000000 fits.
INSTANTIATE_TEST_SUITE_P(
    Cases, MulDivRoundedTest,
    testing::Values(MulDivCase{"exact", 392, 200, 100, 784}, MulDivCase{"half_up", 5, 150, 100, 8},
                    MulDivCase{"below_half_down", 11, 72, 96, 8},
                    MulDivCase{"above_half_up", 13, 72, 96, 10},
                    MulDivCase{"negative_half_away", -5, 150, 100, -8},
                    MulDivCase{"negative_denominator", 5, 1, -2, -3},
                    MulDivCase{"no_overflow_in_product", 2000000000, 3, 4, 1500000000}),
    [](const testing::TestParamInfo<MulDivCase>& row) { return row.param.name; });

}  // namespace
}  // namespace ombrix::toolkit
