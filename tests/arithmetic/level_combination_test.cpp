// Adding uncorrelated levels and a level after a gain stage: worked values of P = ΣPi and of
// L + G, shown in the units of the level converter.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "arithmetic/level_conversion.h"
#include "arithmetic/level_gain.h"
#include "arithmetic/level_sum.h"
#include "arithmetic/level_units.h"
#include "arithmetic/number_text.h"

namespace ombrix {
namespace {

std::string AtFourDigits(const LevelRowValues& rows, int unit) {
  const std::optional<double>& value = rows[static_cast<std::size_t>(unit)];
  return value ? SignificantDigitsText(*value, 4) : "INF";
}

class LevelCombinationTest : public testing::Test {
 protected:
  void SetUp() override { FormatSettings.DecimalSeparator = '.'; }
};

TEST_F(LevelCombinationTest, PowersOfUncorrelatedLevelsAdd) {
  const std::vector<UnitLevel> twoMilliwatts = {{kDbm, 0}, {kDbm, 0}};
  const LevelRowValues sum = LevelSumRows(twoMilliwatts, 50);
  EXPECT_EQ(AtFourDigits(sum, kDbm), "3.010");
  EXPECT_EQ(AtFourDigits(sum, kMilliwatt), "2.000");

  // 1 V and 1 V at 50 ohms: 20 mW each, sqrt(0.04 W · 50 ohms) = 1.414 V together
  const std::vector<UnitLevel> twoVolts = {{kVolt, 1}, {kVolt, 1}};
  EXPECT_EQ(AtFourDigits(LevelSumRows(twoVolts, 50), kVolt), "1.414");

  // −10 dBm, 100 uW and 0.1 mW: three times 100 uW, 10·log10(3) − 10 dBm
  const std::vector<UnitLevel> mixed = {{kDbm, -10}, {kMilliwatt, 0.1}, {kDbW, -40}};
  EXPECT_EQ(AtFourDigits(LevelSumRows(mixed, 50), kDbm), "-5.229");

  // 0 dBuA at 75 ohms is 75 pW; with 75 pW it makes 150 pW
  const std::vector<UnitLevel> currentAndPower = {{kDbuA, 0}, {kPicowatt, 75}};
  EXPECT_EQ(AtFourDigits(LevelSumRows(currentAndPower, 75), kPicowatt), "150.0");
}

TEST_F(LevelCombinationTest, ALevelAddedToItselfRisesByTenLogTwo) {
  for (const double level : {-120.0, -3.0, 0.0, 47.5}) {
    const std::vector<UnitLevel> same = {{kDbuV, level}, {kDbuV, level}};
    const std::optional<double> sum = LevelSumRows(same, 50)[kDbuV];
    ASSERT_TRUE(sum);
    EXPECT_NEAR(*sum - level, 3.0102999566398, 1e-12) << level;
  }
}

TEST_F(LevelCombinationTest, ASingleLevelIsItsOwnSum) {
  const std::vector<UnitLevel> one = {{kDbm, -10}};
  EXPECT_EQ(LevelSumRows(one, 50)[kDbm], -10);
}

// log10(0) is −∞ in every decibel unit; the level converter's own rows fail there instead.
TEST_F(LevelCombinationTest, NothingAtAllIsMinusInfinityInDecibelsAndZeroPower) {
  const std::vector<UnitLevel> silence = {{kVolt, 0}, {kMilliwatt, 0}};
  const LevelRowValues sum = LevelSumRows(silence, 50);
  const LevelRowValues afterGain = LevelAfterGainRows(kMicrovolt, 0, 20, 50);
  const LevelRowValues converted = GuardedLevelRows(kMicrovolt, 0, 50);
  for (int unit = 0; unit < kLevelUnitCount; ++unit) {
    const char* expected = IsLinearUnit(unit) ? "0" : "-INF";
    EXPECT_EQ(AtFourDigits(sum, unit), expected) << "sum, unit " << unit;
    EXPECT_EQ(AtFourDigits(afterGain, unit), expected) << "after gain, unit " << unit;
    EXPECT_EQ(AtFourDigits(converted, unit), IsLinearUnit(unit) ? "0" : "INF") << unit;
  }
}

TEST_F(LevelCombinationTest, ATotalBeyondTheRangeLeavesEveryRowEmpty) {
  const std::vector<UnitLevel> huge = {{kDbW, 1e6}};
  for (const std::optional<double>& row : LevelSumRows(huge, 50))
    EXPECT_FALSE(row);
}

TEST_F(LevelCombinationTest, AGainShiftsTheLevelInEveryUnit) {
  // −40 dBm at 75 ohms: −40 + 10·log10(75) + 90 dBuV
  const LevelRowValues after = LevelAfterGainRows(kDbm, -70, 30, 75);
  EXPECT_EQ(after[kDbm], -40);
  EXPECT_EQ(AtFourDigits(after, kDbuV), "68.75");
  EXPECT_EQ(AtFourDigits(LevelAfterGainRows(kMillivolt, 1, 20, 50), kMillivolt), "10.00");
  EXPECT_EQ(AtFourDigits(LevelAfterGainRows(kMilliwatt, 1, 10, 50), kMilliwatt), "10.00");
  EXPECT_EQ(AtFourDigits(LevelAfterGainRows(kMicroampere, 1, -6.0206, 50), kMicroampere), "0.5000");
}

TEST_F(LevelCombinationTest, NoGainLeavesTheLevelAsItIs) {
  const LevelRowValues after = LevelAfterGainRows(kVolt, 2.5, 0, 50);
  EXPECT_EQ(after[kVolt], 2.5);
  EXPECT_EQ(AtFourDigits(after, kWatt), "0.1250");
}

TEST_F(LevelCombinationTest, AGainBeyondTheRangeLeavesEveryRowEmpty) {
  for (const std::optional<double>& row : LevelAfterGainRows(kWatt, 1, 1e6, 50))
    EXPECT_FALSE(row);
}

}  // namespace
}  // namespace ombrix
