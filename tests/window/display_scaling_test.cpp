/*
 * Tests two functions. ScreenWidthPercentage maps a screen width in pixels to a percentage,
 * rounding ties to even as the suite's name says. WindowScalePercentage takes that percentage when
 * it is positive, uses 100 otherwise, and asks a fits callback when the chosen value is not
 * accepted. The tables give worked widths, rounding boundaries and the fallbacks, and the callback
 * tests also limit how often fits may be asked.
 */
#include "window/display_scaling.h"

#include <climits>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

namespace ombrix {
namespace {

struct WidthCase {
  const char* name;
  int width;
  int percentage;

  // Failure output shows the case's name with its width.
  friend void PrintTo(const WidthCase& c, std::ostream* os) {
    *os << c.name << " (" << c.width << " pixels)";
  }
};

class ScreenWidthPercentageTest : public testing::TestWithParam<WidthCase> {};

TEST_P(ScreenWidthPercentageTest, IsComputedInExtendedPrecisionWithTiesToEven) {
  EXPECT_EQ(ScreenWidthPercentage(GetParam().width), GetParam().percentage);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedValues, ScreenWidthPercentageTest,
    testing::Values(WidthCase{"w3840", 3840, 200}, WidthCase{"w2560", 2560, 133},
                    WidthCase{"w1968", 1968, 102}, WidthCase{"w1920", 1920, 100},
                    WidthCase{"w1680", 1680, 86}, WidthCase{"w1600", 1600, 80},
                    WidthCase{"w1536", 1536, 75}, WidthCase{"w1440", 1440, 67},
                    WidthCase{"w1366", 1366, 59}, WidthCase{"w1280", 1280, 50},
                    WidthCase{"w1024", 1024, 12}, WidthCase{"w960", 960, 0}),
    [](const testing::TestParamInfo<WidthCase>& row) { return row.param.name; });

// Where the quotient is inexact, its rounding in extended precision decides the side of the
// half (117.4999…, 202.5000…) or lands exactly on it; computed in double precision, each of
// the first four would round the other way.
INSTANTIATE_TEST_SUITE_P(
    Rounding, ScreenWidthPercentageTest,
    testing::Values(WidthCase{"just_below_117_5", 2256, 117},
                    WidthCase{"just_above_202_5", 3888, 203},
                    WidthCase{"exact_122_5_down_to_even", 2352, 122},
                    WidthCase{"exact_127_5_up_to_even", 2448, 128},
                    WidthCase{"smallest_positive", 963, 1}, WidthCase{"zero_widest", 962, 0},
                    WidthCase{"zero_narrowest", 958, 0}, WidthCase{"first_negative", 957, -1},
                    WidthCase{"w800", 800, -40}, WidthCase{"one_pixel", 1, -191800},
                    WidthCase{"widest_int", INT_MAX, 111848107}),
    [](const testing::TestParamInfo<WidthCase>& row) { return row.param.name; });

// A fits callback that accepts any percentage, so only the width rule and its fallback to 100
// decide the result.
bool AlwaysFits(int) {
  return true;
}

class WindowScalePercentageTest : public testing::TestWithParam<WidthCase> {};

// The positive percentages 200, 12 and 1 are kept. Zero, negative, unknown (0) and negative widths
// all give 100.
TEST_P(WindowScalePercentageTest, LeavesTheWindowUnscaledWhereThePercentageIsNotPositive) {
  EXPECT_EQ(WindowScalePercentage(GetParam().width, AlwaysFits), GetParam().percentage);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, WindowScalePercentageTest,
    testing::Values(WidthCase{"wider", 3840, 200}, WidthCase{"tie", 1024, 12},
                    WidthCase{"smallest_positive", 963, 1}, WidthCase{"zero", 962, 100},
                    WidthCase{"negative", 800, 100}, WidthCase{"one_pixel", 1, 100},
                    WidthCase{"unknown", 0, 100}, WidthCase{"nonsense", -1920, 100}),
    [](const testing::TestParamInfo<WidthCase>& row) { return row.param.name; });

struct FitCase {
  const char* name;
  int width;
  // The fits callback accepts every percentage up to this value.
  int largestFitting;  // 0: none
  int percentage;

  friend void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }
};

class FittingPercentageTest : public testing::TestWithParam<FitCase> {};

TEST_P(FittingPercentageTest, TakesTheLargestPercentageThatFitsWhereTheWidthRuleDoesNot) {
  const FitCase& c = GetParam();
  std::vector<int> asked;
  // Records each percentage that WindowScalePercentage asks about.
  auto fits = [&](int percentage) {
    asked.push_back(percentage);
    return percentage <= c.largestFitting;
  };
  EXPECT_EQ(WindowScalePercentage(c.width, fits), c.percentage);
  // At most 40 questions, even for a width of INT_MAX.
  EXPECT_LE(asked.size(), 40u);
}

// At 3840 the rule gives 200; when only values up to 134 fit, the result is 134. At INT_MAX the
// rule's value is far too large and 120 is returned. When nothing fits at 3840, the result is 1.
INSTANTIATE_TEST_SUITE_P(
    Screens, FittingPercentageTest,
    testing::Values(FitCase{"wider_fits", 3840, 200, 200}, FitCase{"wider_too_low", 3840, 134, 134},
                    FitCase{"wider_just_too_low", 3840, 199, 199},
                    FitCase{"narrower_fits", 1280, 50, 50},
                    FitCase{"narrower_too_low", 1280, 49, 49},
                    FitCase{"narrow_fits_unscaled", 800, 100, 100},
                    FitCase{"narrow_too_low", 800, 73, 73}, FitCase{"unknown_width", 0, 99, 99},
                    FitCase{"widest_int", INT_MAX, 120, 120}, FitCase{"nothing_fits", 3840, 0, 1}),
    [](const testing::TestParamInfo<FitCase>& row) { return row.param.name; });

}  // namespace
}  // namespace ombrix
