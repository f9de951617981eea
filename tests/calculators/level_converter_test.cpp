/*
 * Checks how CalculateLevels, ClearLevels and SelectLevelUnit treat a MemoryLevelPanel that holds
 * a unit, an impedance entry and a value entry, and how the global Impedance they share changes.
 * The tests show an order. The impedance entry is read, echoed and stored first, and an overflow
 * there ends the action before the value entry is touched. Otherwise the value is echoed before
 * any refusal or failure. The parameterised table compares, for each row, the echoes, the stored
 * impedance, chosen results, messages and the floating-point failure.
 */
#include "calculators/level_converter.h"

#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "arithmetic/float_model.h"
#include "arithmetic/level_units.h"
#include "calculators/memory_panels.h"
#include "tests/calculators/floating_point_failure.h"

namespace ombrix {
namespace {

// One table row: the unit and both entries as typed, the texts the entries show afterwards, the
// value Impedance holds afterwards, and result texts to compare by unit index.
struct LevelCase {
  const char* name;
  int unit;
  const char* impedance;
  const char* value;
  const char* impedanceAfter;
  const char* valueAfter;
  double storedImpedance;
  std::vector<std::pair<int, const char*>> results;  // none: every field shows its unit name
  // Compared whole with the panel's messages; only the out-of-range row expects one.
  std::vector<std::string> messages = {};
  const char* failure = "";  // the floating-point failure that ends the action

  // Makes gtest print a failing row by its name instead of as raw bytes.
  friend void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }
};

// The tests of single actions use the fixture alone; the table of entries uses its rows.
class LevelConverterTest : public testing::TestWithParam<LevelCase> {
 protected:
  // Impedance is global, so it is reset before every test rather than carried over from the
  // previous one.
  void SetUp() override {
    InitLevelUnits();
    Impedance = 75;  // as left by an earlier calculation
  }

  // Passes only when each field from 0 to kLevelUnitCount − 1 shows its bare unit name, as it does
  // when no level was written; the index is streamed so a failure names the field.
  static void ExpectUnitNamesOnly(MemoryLevelPanel& panel) {
    for (int unit = 0; unit < kLevelUnitCount; ++unit) {
      EXPECT_EQ(panel.Result(unit).Text(), LevelResultNames.Name(unit)) << unit;
    }
  }
};

// A failed impedance parse gives kNotANumber but the value is still read: "1,0e1" comes back as
// "10", while "abc" and the stored 75 stay.
TEST_F(LevelConverterTest, AnImpedanceThatIsNotANumberKeepsTheStoredOne) {
  MemoryLevelPanel panel(kDbm, "abc", "1,0e1");
  const ActionOutcome outcome = CalculateLevels(panel);
  EXPECT_EQ(outcome.ending, ActionOutcome::Ending::kNotANumber);
  EXPECT_EQ(Impedance, 75);
  EXPECT_EQ(panel.ImpedanceEntry().Text(), "abc");
  EXPECT_EQ(panel.ValueEntry().Text(), "10");  // still read and echoed
  ExpectUnitNamesOnly(panel);
}

// 1e-400 underflows to zero, which is stored and echoed; only rows that depend on the impedance
// become INF, and 0 dBm still converts to −30.0 dBW.
TEST_F(LevelConverterTest, AnImpedanceBelowTheDoubleRangeIsStoredAsZero) {
  MemoryLevelPanel panel(kDbm, "1e-400", "0");
  CalculateLevels(panel);
  EXPECT_EQ(Impedance, 0);
  EXPECT_EQ(panel.ImpedanceEntry().Text(), "0");
  EXPECT_EQ(panel.Result(kDbuV).Text(), "INF dBuv");  // log10(0) inside the conversion
  EXPECT_EQ(panel.Result(kDbW).Text(), "-30.0 dBW");  // needs no impedance
}

// EOverflow leaves CalculateLevels while the impedance is read, so Impedance keeps 75 and neither
// entry is rewritten.
TEST_F(LevelConverterTest, AnImpedanceBeyondTheDoubleRangeEndsTheActionBeforeTheValue) {
  MemoryLevelPanel panel(kDbm, "1e400", "1,5");
  EXPECT_THROW(CalculateLevels(panel), EOverflow);
  EXPECT_EQ(Impedance, 75);
  EXPECT_EQ(panel.ImpedanceEntry().Text(), "1e400");
  EXPECT_EQ(panel.ValueEntry().Text(), "1,5");  // not even normalised
  ExpectUnitNamesOnly(panel);
}

// "-50" is stored and echoed as 50, the value is echoed as "1E400", and only then does EOverflow
// end the action, before any result is written.
TEST_F(LevelConverterTest, AValueBeyondTheDoubleRangeFailsAfterBothEchoes) {
  MemoryLevelPanel panel(kMillivolt, "-50", "-1e400");
  EXPECT_THROW(CalculateLevels(panel), EOverflow);
  EXPECT_EQ(Impedance, 50);
  EXPECT_EQ(panel.ImpedanceEntry().Text(), "50");
  EXPECT_EQ(panel.ValueEntry().Text(), "1E400");  // a linear value loses its sign
  ExpectUnitNamesOnly(panel);
}

// 2e4932 yields kOutOfRange and a message instead of the EOverflow that 1e400 raises, and the
// impedance 60 is already stored by then.
TEST_F(LevelConverterTest, AnOutOfRangeValueIsReportedAfterTheImpedanceIsStored) {
  MemoryLevelPanel panel(kDbm, "60", "2e4932");
  EXPECT_EQ(CalculateLevels(panel).ending, ActionOutcome::Ending::kOutOfRange);
  EXPECT_EQ(Impedance, 60);
  EXPECT_EQ(panel.Messages(), std::vector<std::string>{"Out of range: 2e4932"});
  ExpectUnitNamesOnly(panel);
}

// The entry reads 600 when ClearLevels runs, yet Impedance stays 75, so clearing resets the
// entries and label without storing the impedance.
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

// The failure text is empty when the action ends normally; the checks after it still run for rows
// that fail.
TEST_P(LevelConverterTest, CalculateShowsTheLevelInEveryUnit) {
  const LevelCase& c = GetParam();
  MemoryLevelPanel panel(c.unit, c.impedance, c.value);
  EXPECT_EQ(FloatingPointFailureOf(CalculateLevels, panel), c.failure);

  EXPECT_EQ(panel.ImpedanceEntry().Text(), c.impedanceAfter);
  EXPECT_EQ(panel.ValueEntry().Text(), c.valueAfter);
  EXPECT_EQ(Impedance, c.storedImpedance);
  // An empty list expects bare names everywhere; otherwise only the listed units are checked.
  if (c.results.empty()) ExpectUnitNamesOnly(panel);
  for (const auto& [unit, text] : c.results)
    EXPECT_EQ(panel.Result(unit).Text(), text) << unit;
  EXPECT_EQ(panel.Messages(), c.messages);
}

// Stored for the "1e6000" row: unlike 1e400, that entry does not throw but is stored as infinity
// and echoed as "INF".
constexpr double kInf = std::numeric_limits<double>::infinity();

// The fixture leaves 75 as the stored impedance, so a row that stores none keeps 75.
INSTANTIATE_TEST_SUITE_P(
    Entries, LevelConverterTest,
    testing::Values(
        LevelCase{"impedance_0_means_50", kDbm, "0", "0", "50", "0", 50, {{kDbuV, "107.0 dBuv"}}},
        LevelCase{
            "impedance_minus_0_means_50", kDbm, "-0", "0", "50", "0", 50, {{kDbuV, "107.0 dBuv"}}},
        LevelCase{
            "impedance_sign_dropped", kDbm, "-75", "0", "75", "0", 75, {{kDbuV, "108.8 dBuv"}}},
        LevelCase{"impedance_decimal_comma",
                  kVolt,
                  "1,5",
                  "1",
                  "1.5",
                  "1",
                  1.5,
                  {{kAmpere, "6.667E-1 A"}}},
        LevelCase{"impedance_below_double_range",
                  kDbm,
                  "1e-400",
                  "0",
                  "0",
                  "0",
                  0,
                  {{kDbuV, "INF dBuv"}, {kDbW, "-30.0 dBW"}}},
        LevelCase{"impedance_beyond_double_range",
                  kDbm,
                  "1e400",
                  "1,5",
                  "1e400",
                  "1,5",
                  75,
                  {},
                  {},
                  "Floating point overflow."},
        LevelCase{"impedance_infinite",
                  kDbm,
                  "1e6000",
                  "0",
                  "INF",
                  "0",
                  kInf,
                  {{kDbuV, "INF dBuv"}, {kDbm, "0 dBm"}}},
        LevelCase{"impedance_not_a_number", kDbm, "abc", "10", "abc", "10", 75, {}},
        LevelCase{"negative_linear_value",
                  kMillivolt,
                  "50",
                  "-3",
                  "50",
                  "3",
                  50,
                  {{kDbuV, "69.5 dBuv"}, {kMillivolt, "3.0 mV"}}},
        LevelCase{"negative_decibels",
                  kDbm,
                  "50",
                  "-3",
                  "50",
                  "-3",
                  50,
                  {{kDbuV, "104.0 dBuv"}, {kDbm, "-3.0 dBm"}}},
        LevelCase{"value_not_a_number", kDbm, "60", "x", "60", "x", 60, {}},
        LevelCase{"value_out_of_range",
                  kDbm,
                  "1e1",
                  "1,0e5000",
                  "10",
                  "1.0e5000",
                  10,
                  {},
                  {"Out of range: 1.0e5000"}},
        LevelCase{"value_beyond_double_range",
                  kVolt,
                  "50",
                  "-1e400",
                  "50",
                  "1E400",
                  50,
                  {},
                  {},
                  "Floating point overflow."}),
    [](const testing::TestParamInfo<LevelCase>& row) { return row.param.name; });

}  // namespace
}  // namespace ombrix
