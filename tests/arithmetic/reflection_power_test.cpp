// The reflection rows past the window's four and the input kinds past its three: worked
// values of g = (V − 1)/(V + 1), P_r = 100·g², P_t = 100·(1 − g²), ML = −10·log10(1 − g²).
#include <array>
#include <cmath>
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

// Where one share of the power is far below the last digit of the other, the rows that depend
// on the small share must still hold all the digits of a double. Worked at 60 digits with
// Python's decimal module from the definitions, the entry taken as the double it is:
// VSWR = (1 + g)² / (1 − g²), RL = −10·log10(g²), ML = −10·log10(1 − g²).
struct SmallShareCase {
  const char* name;
  int kind;
  double value;
  int row;
  long double expected;
};

TEST(ReflectionPower, KeepsTheDigitsOfTheSmallerShare) {
  constexpr SmallShareCase kCases[] = {
      {"vswr_of_300_dB_mismatch_loss", kMismatchLossInput, 300, kVswrRow, 4e30L},
      {"return_loss_of_300_dB_mismatch_loss", kMismatchLossInput, 300, kReturnLossRow,
       4.3429448190325182765112892e-30L},
      {"transmitted_of_300_dB_mismatch_loss", kMismatchLossInput, 300, kTransmittedPowerRow,
       1e-28L},
      {"mismatch_loss_of_1e-20_percent_transmitted", kTransmittedPowerInput, 1e-20, kMismatchRow,
       220.00000000000000023819632L},
      {"vswr_of_1e-20_percent_transmitted", kTransmittedPowerInput, 1e-20, kVswrRow,
       4.0000000000000002193867142e22L},
      {"return_loss_of_1e-20_percent_transmitted", kTransmittedPowerInput, 1e-20, kReturnLossRow,
       4.3429448190325180383151908e-22L},
      {"mismatch_loss_of_1e-20_percent_reflected", kReflectedPowerInput, 1e-20, kMismatchRow,
       4.3429448190325180383151908e-22L},
      {"vswr_of_1e-20_percent_reflected", kReflectedPowerInput, 1e-20, kVswrRow,
       1.0000000000200000000002L},
      {"vswr_of_nearly_all_reflected", kReflectedPowerInput, 99.999999999, kVswrRow,
       3.9999854582166667140359852e11L},
      {"transmitted_of_nearly_all_reflected", kReflectedPowerInput, 99.999999999,
       kTransmittedPowerRow, 1.0000036354540497995913029e-9L},
      // the power rows of the window's kinds: 1 − g² = 4·V / (V + 1)² and (1 − g)·(1 + g)
      {"transmitted_of_vswr_1e16", kVswrInput, 1e16, kTransmittedPowerRow, 3.9999999999999992e-14L},
      {"transmitted_of_coefficient_next_to_1", kCoefficientInput, 0.999999999999,
       kTransmittedPowerRow, 1.999955756558757036162e-10L},
  };
  for (const SmallShareCase& c : kCases) {
    const std::optional<double> value = GuardedReflectionValue(c.kind, c.row, c.value);
    ASSERT_TRUE(value) << c.name;
    EXPECT_LE(std::fabs(*value - c.expected), std::ldexp(std::fabs(c.expected), -52)) << c.name;
  }
}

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
