/*
 * Checks the level-unit tables: initialising them resets the impedance to 50 and fills the unit
 * and result name lists, even when called twice; the reflection lists get fixed names; and unit
 * indexes split into a decibel block followed by a linear block, bounded to 0–17.
 */
#include "arithmetic/level_units.h"

#include <array>
#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace ombrix {
namespace {

TEST(InitLevelUnits, SetsTheImpedanceAndFillsBothUnitListsInIndexOrder) {
  const std::array<std::pair<LevelUnit, const char*>, kLevelUnitCount> expected = {{
      {kDbuV, "dBuv"},
      {kDbmV, "dBmV"},
      {kDbV, "dBV"},
      {kDbuA, "dBuA"},
      {kDbmA, "dBmA"},
      {kDbA, "dBA"},
      {kDbpW, "dBpW"},
      {kDbm, "dBm"},
      {kDbW, "dBW"},
      {kMicrovolt, "uV"},
      {kMillivolt, "mV"},
      {kVolt, "V"},
      {kMicroampere, "uA"},
      {kMilliampere, "mA"},
      {kAmpere, "A"},
      {kPicowatt, "pW"},
      {kMilliwatt, "mW"},
      {kWatt, "W"},
  }};
  // Starting from 75 shows that InitLevelUnits writes 50 itself rather than leaving an earlier
  // impedance in place.
  Impedance = 75;
  InitLevelUnits();
  InitLevelUnits();  // filling again replaces the entries rather than adding to them

  EXPECT_EQ(Impedance, 50);
  // The list holds exactly one entry per unit, 18 here, so a second fill that appended would show
  // 36.
  ASSERT_EQ(LevelUnitNames.Count(), kLevelUnitCount);
  ASSERT_EQ(LevelResultNames.Count(), kLevelUnitCount);
  for (const auto& [unit, name] : expected) {
    EXPECT_EQ(LevelUnitNames.Name(unit), name);
    EXPECT_EQ(LevelResultNames.Name(unit), name);
  }
}

TEST(InitReflectionLists, FillsTheInputAndOutputNames) {
  InitReflectionLists();
  // The second call must replace the lists; if it appended, the counts below would be 6 and 8.
  InitReflectionLists();

  ASSERT_EQ(ReflectionInputNames.Count(), 3);
  EXPECT_EQ(ReflectionInputNames.Name(0), "VSWR");
  EXPECT_EQ(ReflectionInputNames.Name(1), "Refl.Coef");
  EXPECT_EQ(ReflectionInputNames.Name(2), "ReturnLoss [dB]");
  // The output list adds Mismatch, and its ReturnLoss name carries no unit, unlike the input's.
  ASSERT_EQ(ReflectionOutputNames.Count(), 4);
  EXPECT_EQ(ReflectionOutputNames.Name(0), "VSWR");
  EXPECT_EQ(ReflectionOutputNames.Name(1), "Refl.Coef");
  EXPECT_EQ(ReflectionOutputNames.Name(2), "ReturnLoss");
  EXPECT_EQ(ReflectionOutputNames.Name(3), "Mismatch");
}

TEST(LevelUnit, SplitsIntoDecibelAndLinearBlocksAndBoundsTheIndex) {
  // The nine decibel units come first, so kDbW is the last non-linear index and kMicrovolt the
  // first linear one.
  EXPECT_FALSE(IsLinearUnit(kDbuV));
  EXPECT_FALSE(IsLinearUnit(kDbW));
  EXPECT_TRUE(IsLinearUnit(kMicrovolt));
  EXPECT_TRUE(IsLinearUnit(kWatt));
  // Only 0 to 17 are valid, so both neighbours of that range are refused.
  EXPECT_TRUE(IsLevelUnit(0));
  EXPECT_TRUE(IsLevelUnit(17));
  EXPECT_FALSE(IsLevelUnit(-1));
  EXPECT_FALSE(IsLevelUnit(18));
}

}  // namespace
}  // namespace ombrix
