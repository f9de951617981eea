// The reflection rows past the window's four and the input kinds past its three: worked
// values of g = (V − 1)/(V + 1), P_r = 100·g², P_t = 100·(1 − g²), ML = −10·log10(1 − g²).
#include <array>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "arithmetic/number_text.h"
#include "arithmetic/reflection_conversion.h"

namespace ombrix {
namespace {

// An input and the six rows at four significant digits: VSWR, coefficient, return loss,
// mismatch loss, reflected and transmitted power.
struct PowerCase {
  const char* name;
  int kind;
  double value;
  std::array<const char*, kAllReflectionRowCount> rows;

  friend void PrintTo(const PowerCase& c, std::ostream* os) { *os << c.name; }
};

std::string RowAtFourDigits(int kind, int row, double value) {
  const std::optional<double> result = GuardedReflectionValue(kind, row, value);
  return result ? SignificantDigitsText(*result, 4) : "INF";
}

class ReflectionPowerTest : public testing::TestWithParam<PowerCase> {
 protected:
  void SetUp() override { FormatSettings.DecimalSeparator = '.'; }
};

TEST_P(ReflectionPowerTest, WritesEveryRow) {
  const PowerCase& c = GetParam();
  for (int row = 0; row < kAllReflectionRowCount; ++row) {
    EXPECT_EQ(RowAtFourDigits(c.kind, row, c.value), c.rows[static_cast<std::size_t>(row)])
        << "row " << row;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReflectionPowerTest,
    testing::Values(
        // g = 0.2: 4 % back, 96 % through
        PowerCase{
            "Vswr1p5", kVswrInput, 1.5, {"1.500", "0.2000", "13.98", "0.1773", "4.000", "96.00"}},
        // g = 0.8/2.8, −20·log10(g) = 10.88
        PowerCase{
            "Vswr1p8", kVswrInput, 1.8, {"1.800", "0.2857", "10.88", "0.3698", "8.163", "91.84"}},
        // half the power lost: g = sqrt(1/2), VSWR 3 + 2·sqrt(2)
        PowerCase{"MismatchLossOfHalfThePower",
                  kMismatchLossInput,
                  3.0103,
                  {"5.828", "0.7071", "3.010", "3.010", "50.00", "50.00"}},
        PowerCase{"ReflectedQuarter",
                  kReflectedPowerInput,
                  25,
                  {"3.000", "0.5000", "6.021", "1.249", "25.00", "75.00"}},
        PowerCase{"TransmittedNinetySix",
                  kTransmittedPowerInput,
                  96,
                  {"1.500", "0.2000", "13.98", "0.1773", "4.000", "96.00"}},
        // boundaries: a perfect match and a total reflection
        PowerCase{
            "NoMismatchLoss", kMismatchLossInput, 0, {"1.000", "0", "INF", "0", "0", "100.0"}},
        PowerCase{"EverythingReflected",
                  kReflectedPowerInput,
                  100,
                  {"INF", "1.000", "0", "INF", "100.0", "0"}},
        PowerCase{"NoReturnLoss", kReturnLossInput, 0, {"INF", "1.000", "0", "INF", "100.0", "0"}}),
    [](const testing::TestParamInfo<PowerCase>& row) { return row.param.name; });

TEST(ReflectionPower, PowerRowsCarryAPercentSign) {
  FormatSettings.DecimalSeparator = '.';
  EXPECT_EQ(ReflectionRowText(kReflectedPowerRow,
                              GuardedReflectionValue(kVswrInput, kReflectedPowerRow, 1.5)),
            "4.0 %");
  EXPECT_EQ(ReflectionRowText(kTransmittedPowerRow,
                              GuardedReflectionValue(kVswrInput, kTransmittedPowerRow, 1.5)),
            "96.0 %");
}

TEST(ReflectionPower, TheWindowsConversionKnowsOnlyItsOwnKindsAndRows) {
  EXPECT_EQ(ConvertReflection(kMismatchLossInput, kVswrRow, 3), "?");
  EXPECT_EQ(ConvertReflection(kVswrInput, kReflectedPowerRow, 1.5), "?");
}

}  // namespace
}  // namespace ombrix
