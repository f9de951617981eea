// The numbers each action hands its panel beside the result texts.
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "arithmetic/level_units.h"
#include "arithmetic/reflection_conversion.h"
#include "calculators/memory_panels.h"

namespace ombrix {
namespace {

using Values = std::vector<std::optional<long double>>;

TEST(ResultValues, LevelRowsCarryTheConvertedNumberAndNoneWhereTheTextIsInf) {
  InitLevelUnits();
  MemoryLevelPanel decibels(kDbuV, "50", "20");
  CalculateLevels(decibels);
  // A 20 dBuV entry comes back unchanged, and as a voltage it is 10 µV, since 20·log10(10) = 20.
  EXPECT_EQ(decibels.ResultValues()[kDbuV], 20);
  EXPECT_EQ(decibels.ResultValues()[kMicrovolt], 10);  // 10^(20/20) by multiplications alone

  MemoryLevelPanel zero(kMicrovolt, "50", "0");
  CalculateLevels(zero);
  ASSERT_EQ(zero.ResultTexts()[kDbuV], "INF dBuv");
  // A row whose text reads INF carries no number, while the 0 µV row beside it still carries its
  // value of zero.
  EXPECT_EQ(zero.ResultValues()[kDbuV], std::nullopt);
  EXPECT_EQ(zero.ResultValues()[kMicrovolt], 0);
}

TEST(ResultValues, ReflectionRowsCarryTheirNumbers) {
  InitReflectionLists();
  MemoryReflectionPanel vswr(kVswrInput, "3");
  CalculateReflection(vswr);
  const Values& values = vswr.ResultValues();
  EXPECT_EQ(values[kVswrRow], 3);
  // VSWR 3 gives a reflection coefficient of (3−1)/(3+1) = 0.5, from which the return loss and
  // mismatch rows below follow.
  EXPECT_EQ(values[kCoefficientRow], 0.5);
  EXPECT_NEAR(static_cast<double>(values[kReturnLossRow].value()), 6.0206, 1e-4);  // -20·log10(1/2)
  EXPECT_NEAR(static_cast<double>(values[kMismatchRow].value()), 1.2494, 1e-4);  // -10·log10(3/4)

  MemoryReflectionPanel lossless(kReturnLossInput, "0");
  CalculateReflection(lossless);
  // A return loss of 0 dB means a coefficient of 1, so the VSWR (1+1)/(1−1) has no finite value
  // and its row gets no number.
  ASSERT_EQ(lossless.ResultTexts()[kVswrRow], "INF");
  EXPECT_EQ(lossless.ResultValues()[kVswrRow], std::nullopt);
  EXPECT_EQ(lossless.ResultValues()[kCoefficientRow], 1);
}

TEST(ResultValues, GainRowsCarryTheirNumbers) {
  MemoryGainPanel panel("-1", "10");
  CalculateGain(panel);
  // The three rows hold the ratio and its 20·log10 and 10·log10 in dB: 10, 20 and 10.
  EXPECT_EQ(panel.ResultValues(), (Values{10, 20, 10}));
}

TEST(ResultValues, AnActionThatEndsEarlyHandsOnNoNumbers) {
  MemoryGainPanel panel("x", "10");
  CalculateGain(panel);
  // An unreadable entry leaves every one of the kGainResultCount slots empty, none of them partly
  // filled.
  EXPECT_EQ(panel.ResultValues(), (Values(kGainResultCount)));
}

}  // namespace
}  // namespace ombrix
