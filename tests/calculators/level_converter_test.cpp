#include "calculators/level_converter.h"

#include <gtest/gtest.h>

#include "arithmetic/float_model.h"
#include "arithmetic/level_units.h"
#include "calculators/memory_panels.h"

namespace ombrix {
namespace {

class LevelConverterTest : public testing::Test {
 protected:
  void SetUp() override {
    InitLevelUnits();
    Impedance = 75;  // as left by an earlier calculation
  }

  static void ExpectUnitNamesOnly(MemoryLevelPanel& panel) {
    for (int unit = 0; unit < kLevelUnitCount; ++unit) {
      EXPECT_EQ(panel.Result(unit).Text(), LevelResultNames.Name(unit)) << unit;
    }
  }
};

TEST_F(LevelConverterTest, AnImpedanceThatIsNotANumberKeepsTheStoredOne) {
  MemoryLevelPanel panel(kDbm, "abc", "1,0e1");
  const ActionOutcome outcome = CalculateLevels(panel);
  EXPECT_EQ(outcome.ending, ActionOutcome::Ending::kNotANumber);
  EXPECT_EQ(Impedance, 75);
  EXPECT_EQ(panel.ImpedanceEntry().Text(), "abc");
  EXPECT_EQ(panel.ValueEntry().Text(), "10");  // still read and echoed
  ExpectUnitNamesOnly(panel);
}

TEST_F(LevelConverterTest, AnImpedanceBelowTheDoubleRangeIsStoredAsZero) {
  MemoryLevelPanel panel(kDbm, "1e-400", "0");
  CalculateLevels(panel);
  EXPECT_EQ(Impedance, 0);
  EXPECT_EQ(panel.ImpedanceEntry().Text(), "0");
  EXPECT_EQ(panel.Result(kDbuV).Text(), "INF dBuv");  // log10(0) inside the conversion
  EXPECT_EQ(panel.Result(kDbW).Text(), "-30.0 dBW");  // needs no impedance
}

TEST_F(LevelConverterTest, AnImpedanceBeyondTheDoubleRangeEndsTheActionBeforeTheValue) {
  MemoryLevelPanel panel(kDbm, "1e400", "1,5");
  EXPECT_THROW(CalculateLevels(panel), EOverflow);
  EXPECT_EQ(Impedance, 75);
  EXPECT_EQ(panel.ImpedanceEntry().Text(), "1e400");
  EXPECT_EQ(panel.ValueEntry().Text(), "1,5");  // not even normalised
  ExpectUnitNamesOnly(panel);
}

TEST_F(LevelConverterTest, AValueBeyondTheDoubleRangeFailsAfterBothEchoes) {
  MemoryLevelPanel panel(kMillivolt, "-50", "-1e400");
  EXPECT_THROW(CalculateLevels(panel), EOverflow);
  EXPECT_EQ(Impedance, 50);
  EXPECT_EQ(panel.ImpedanceEntry().Text(), "50");
  EXPECT_EQ(panel.ValueEntry().Text(), "1E400");  // a linear value loses its sign
  ExpectUnitNamesOnly(panel);
}

TEST_F(LevelConverterTest, AnOutOfRangeValueIsReportedAfterTheImpedanceIsStored) {
  MemoryLevelPanel panel(kDbm, "60", "2e4932");
  EXPECT_EQ(CalculateLevels(panel).ending, ActionOutcome::Ending::kOutOfRange);
  EXPECT_EQ(Impedance, 60);
  EXPECT_EQ(panel.Messages(), std::vector<std::string>{"Out of range: 2e4932"});
  ExpectUnitNamesOnly(panel);
}

TEST_F(LevelConverterTest, ClearRestoresTheEntriesButNotTheStoredImpedance) {
  MemoryLevelPanel panel(kMillivolt, "75", "3");
  CalculateLevels(panel);
  panel.ImpedanceEntry().SetText("600");
  ClearLevels(panel);
  EXPECT_EQ(panel.ValueEntry().Text(), "1");
  EXPECT_EQ(panel.ImpedanceEntry().Text(), "50");
  EXPECT_EQ(panel.UnitLabel().Text(), "mV");
  EXPECT_EQ(Impedance, 75);
  ExpectUnitNamesOnly(panel);
}

TEST_F(LevelConverterTest, SelectingAUnitNamesItAndResetsTheResults) {
  MemoryLevelPanel panel(kDbuV, "50", "1");
  CalculateLevels(panel);
  SelectLevelUnit(panel);
  EXPECT_EQ(panel.UnitLabel().Text(), "dBuv");
  EXPECT_EQ(panel.ValueEntry().Text(), "1");
  ExpectUnitNamesOnly(panel);
}

}  // namespace
}  // namespace ombrix
