// Mismatch uncertainty: worked values of 20·log10(1 ± ga·gb).
#include "arithmetic/mismatch_uncertainty.h"

#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "arithmetic/number_text.h"
#include "arithmetic/reflection_conversion.h"

namespace ombrix {
namespace {

struct MismatchCase {
  const char* name;
  int kind;
  double source;
  double load;
  const char* upper;
  const char* lower;

  friend void PrintTo(const MismatchCase& c, std::ostream* os) { *os << c.name; }
};

std::string LimitAtFourDigits(int limit, const MismatchCase& c) {
  const std::optional<double> value = GuardedMismatchLimit(limit, c.kind, c.source, c.load);
  return value ? SignificantDigitsText(*value, 4) : "INF";
}

class MismatchUncertaintyTest : public testing::TestWithParam<MismatchCase> {
 protected:
  void SetUp() override { FormatSettings.DecimalSeparator = '.'; }
};

TEST_P(MismatchUncertaintyTest, GivesBothLimits) {
  const MismatchCase& c = GetParam();
  EXPECT_EQ(LimitAtFourDigits(kUpperMismatchLimit, c), c.upper);
  EXPECT_EQ(LimitAtFourDigits(kLowerMismatchLimit, c), c.lower);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MismatchUncertaintyTest,
    testing::Values(
        // ga = 0.2, gb = 1/3
        MismatchCase{"Vswr1p5And2", kVswrInput, 1.5, 2, "0.5606", "-0.5993"},
        MismatchCase{"Coefficients", kCoefficientInput, 0.2, 0.5, "0.8279", "-0.9151"},
        // boundaries: a perfect source, and two total reflections, which can cancel the level
        // altogether: 20·log10(1 − 1) = −∞
        MismatchCase{"PerfectSource", kVswrInput, 1, 3, "0", "0"},
        MismatchCase{"TwoTotalReflections", kCoefficientInput, 1, 1, "6.021", "-INF"},
        // coefficients the calculator refuses: 20·log10(1 + 4) = 13.98, and the logarithm
        // of 1 − 4 fails
        MismatchCase{"CoefficientsAboveOne", kCoefficientInput, 2, 2, "13.98", "INF"}),
    [](const testing::TestParamInfo<MismatchCase>& row) { return row.param.name; });

}  // namespace
}  // namespace ombrix
