// The calculators beyond the window's three, and the result format every calculator can be
// given, run over the panels held in memory.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "arithmetic/level_units.h"
#include "arithmetic/number_text.h"
#include "calculators/memory_panels.h"

namespace ombrix {
namespace {

using Texts = std::vector<std::string>;

// Builds a four-significant-digit format; value() relies on WithSignificantDigits accepting 4.
ResultFormat FourDigits() {
  return ResultFormat::WithSignificantDigits(4).value();
}

class ToolboxTest : public testing::Test {
 protected:
  // Fills the level-unit and reflection tables before each test, since the level, sum, gain and
  // reflection panels below are calculated from them.
  void SetUp() override {
    InitLevelUnits();
    InitReflectionLists();
  }
};

TEST_F(ToolboxTest, TheWindowsCalculatorsWriteTheChosenDigits) {
  MemoryReflectionPanel window(kVswrInput, "1.02");
  CalculateReflection(window);
  // Without a chosen format, numbers keep one decimal or switch to E notation when small: VSWR
  // 1.02 gives a coefficient of 0.02/2.02 = 9.901E-3, and a unitless row still ends in a blank.
  EXPECT_EQ(window.ResultTexts(), (Texts{"1.0 ", "9.901E-3 ", "40.1 dB", "4.258E-4 dB"}));

  MemoryReflectionPanel digits(kVswrInput, "1.02");
  digits.ChooseFormat(FourDigits());
  CalculateReflection(digits);
  // With four significant digits the same numbers are written plainly, 0.009901 and 40.09 dB,
  // where the default gave 40.1.
  EXPECT_EQ(digits.ResultTexts(), (Texts{"1.020 ", "0.009901 ", "40.09 dB", "0.0004258 dB"}));

  MemoryGainPanel gain("2", "1");
  gain.ChooseFormat(FourDigits());
  CalculateGain(gain);
  // A ratio of 0.5 is 20·log10(0.5) = −6.021 dB and 10·log10(0.5) = −3.010 dB.
  EXPECT_EQ(gain.ResultTexts(), (Texts{"0.5000", "-6.021 dB", "-3.010 dB"}));

  MemoryLevelPanel level(kDbm, "50", "-10");
  level.ChooseFormat(FourDigits());
  CalculateLevels(level);
  // −10 dBm is 0.1 mW, and at 50 ohms that is sqrt(0.0001·50) = 0.07071 V, or 20·log10(70710) =
  // 96.99 dBuV.
  EXPECT_EQ(level.ResultTexts()[kDbuV], "96.99 dBuv");
  EXPECT_EQ(level.ResultTexts()[kVolt], "0.07071 V");
}

TEST_F(ToolboxTest, SixReflectionRowsKeepTheWindowsFourAndAddThePowers) {
  MemoryReflectionPanel four(kVswrInput, "1.5");
  // The third argument asks for all the reflection rows; without it the panel keeps the window's
  // four.
  MemoryReflectionPanel six(kVswrInput, "1.5", kAllReflectionRowCount);
  CalculateReflection(four);
  CalculateReflection(six);
  Texts expected = four.ResultTexts();
  // VSWR 1.5 gives a coefficient of 0.2, so 0.2² = 4 % of the power is reflected and 96 %
  // transmitted.
  expected.insert(expected.end(), {"4.0 %", "96.0 %"});
  EXPECT_EQ(six.ResultTexts(), expected);

  // A mismatch loss of 3.0103 dB leaves half the power transmitted: coefficient sqrt(0.5) = 0.7071
  // and VSWR 1.7071/0.2929 = 5.828.
  MemoryReflectionPanel mismatch(kMismatchLossInput, "3.0103", kAllReflectionRowCount);
  mismatch.ChooseFormat(FourDigits());
  CalculateReflection(mismatch);
  EXPECT_EQ(mismatch.ResultTexts(),
            (Texts{"5.828 ", "0.7071 ", "3.010 dB", "3.010 dB", "50.00 %", "50.00 %"}));

  // Selecting an input clears every row down to its unit alone, even rows just calculated.
  SelectReflectionInput(six);
  EXPECT_EQ(six.ResultTexts(), (Texts{"", "", "dB", "dB", "%", "%"}));
}

TEST_F(ToolboxTest, TheAddedReflectionKindsRefuseEntriesOutsideTheirRanges) {
  struct Refusal {
    int kind;
    const char* entry;
    const char* status;
  };
  // Each entry lies on or beyond its kind's bound: a mismatch loss must exceed 0, a power
  // percentage must lie strictly between 0 and 100, and a VSWR must exceed 1.
  for (const Refusal& refusal : {Refusal{kMismatchLossInput, "0", "Input >0 required"},
                                 Refusal{kMismatchLossInput, "-3", "Input >0 required"},
                                 Refusal{kReflectedPowerInput, "100", "Input >0 and <100 required"},
                                 Refusal{kTransmittedPowerInput, "0", "Input >0 and <100 required"},
                                 Refusal{kVswrInput, "1", "Input >1 requiered"}}) {
    MemoryReflectionPanel panel(refusal.kind, refusal.entry, kAllReflectionRowCount);
    EXPECT_EQ(CalculateReflection(panel).ending, ActionOutcome::Ending::kRefused) << refusal.entry;
    EXPECT_EQ(panel.Status().Text(), refusal.status);
    // After a refusal all six rows are empty, without even their units.
    EXPECT_EQ(panel.ResultTexts(), Texts(kAllReflectionRowCount, ""));
  }
}

TEST_F(ToolboxTest, ALoadShowsItsReflection) {
  // Z = 50 + j50 on a 50 ohm line: Γ = j50/(100 + j50), so |Γ| = 0.4472 at 63.4°, VSWR
  // 1.4472/0.5528 = 2.618, return loss 6.99 dB, and |Γ|² = 20 % reflected.
  MemoryLoadPanel panel("50", "5e1", "50");
  EXPECT_EQ(CalculateLoad(panel).ending, ActionOutcome::Ending::kCompleted);
  EXPECT_EQ(panel.ResultTexts(),
            (Texts{"4.472E-1", "63.4 deg", "2.6", "7.0 dB", "9.691E-1 dB", "20.0 %", "80.0 %"}));
  // The reactance entry is written back in plain form after reading, so 5e1 becomes 50.
  EXPECT_EQ(panel.Reactance().Text(), "50");

  MemoryLoadPanel digits("50", "50", "50");
  digits.ChooseFormat(FourDigits());
  CalculateLoad(digits);
  EXPECT_EQ(digits.ResultTexts(),
            (Texts{"0.4472", "63.43 deg", "2.618", "6.990 dB", "0.9691 dB", "20.00 %", "80.00 %"}));

  MemoryLoadPanel matched("50", "0", "50");
  CalculateLoad(matched);
  // A matched load has Γ = 0, so its angle and return loss have no finite value and show INF,
  // while the VSWR is 1.
  EXPECT_EQ(matched.ResultTexts(), (Texts{"0", "INF", "1.0", "INF", "0 dB", "0 %", "100.0 %"}));
}

TEST_F(ToolboxTest, ALoadRefusesANegativeResistanceAndALineWithoutImpedance) {
  MemoryLoadPanel active("-1", "0", "50");
  EXPECT_EQ(CalculateLoad(active).ending, ActionOutcome::Ending::kRefused);
  EXPECT_EQ(active.Status().Text(), "Resistance >=0 required");
  EXPECT_EQ(active.ResultTexts(), Texts(kLoadRowCount, ""));

  MemoryLoadPanel noLine("50", "0", "0");
  EXPECT_EQ(CalculateLoad(noLine).ending, ActionOutcome::Ending::kRefused);
  EXPECT_EQ(noLine.Status().Text(), "Impedance >0 required");

  // Both unreadable entries are reported, in field order; the readable reactance between them is
  // not.
  MemoryLoadPanel notANumber("x", "0", "y");
  const ActionOutcome outcome = CalculateLoad(notANumber);
  EXPECT_EQ(outcome.ending, ActionOutcome::Ending::kNotANumber);
  ASSERT_EQ(outcome.unparsed.size(), 2U);
  EXPECT_EQ(outcome.unparsed[0].field, &notANumber.Resistance());
  EXPECT_EQ(outcome.unparsed[1].field, &notANumber.LineImpedance());
}

TEST_F(ToolboxTest, AnEntryBeyondTheExtendedRangeEndsTheReading) {
  // Only one message appears, so reading stops at the out-of-range resistance and the unreadable
  // reactance after it is never reported.
  MemoryLoadPanel panel("1e5000", "x", "50");
  EXPECT_EQ(CalculateLoad(panel).ending, ActionOutcome::Ending::kOutOfRange);
  EXPECT_EQ(panel.Messages(), (Texts{"Out of range: 1e5000"}));
}

TEST_F(ToolboxTest, MismatchShowsBothLimits) {
  MemoryMismatchPanel panel(kVswrInput, "1.5", "2");
  CalculateMismatch(panel);
  // VSWR 1.5 and 2 are coefficients 0.2 and 1/3, whose product is 1/15; the limits are 20·log10(1
  // ± 1/15) = 0.5606 and −0.5993 dB.
  EXPECT_EQ(panel.ResultTexts(), (Texts{"5.606E-1 dB", "-5.993E-1 dB"}));

  MemoryMismatchPanel perfect(kVswrInput, "1", "2");
  perfect.ChooseFormat(FourDigits());
  CalculateMismatch(perfect);
  // A VSWR of 1 is a coefficient of 0, so both limits are exactly 0 dB, written without digits
  // even under the four-digit format.
  EXPECT_EQ(perfect.ResultTexts(), (Texts{"0 dB", "0 dB"}));
}

TEST_F(ToolboxTest, MismatchRefusesWhatIsNoMatch) {
  MemoryMismatchPanel vswr(kVswrInput, "0.5", "2");
  EXPECT_EQ(CalculateMismatch(vswr).ending, ActionOutcome::Ending::kRefused);
  EXPECT_EQ(vswr.Status().Text(), "Input >=1 required");

  // The first entry 0.5 is a valid coefficient, so the refusal comes from the second entry, 1.5,
  // which lies outside [0, 1].
  MemoryMismatchPanel coefficient(kCoefficientInput, "0.5", "1.5");
  EXPECT_EQ(CalculateMismatch(coefficient).ending, ActionOutcome::Ending::kRefused);
  EXPECT_EQ(coefficient.Status().Text(), "Input >=0 and <=1 required");
  EXPECT_EQ(coefficient.ResultTexts(), Texts(kMismatchLimitCount, ""));
}

TEST_F(ToolboxTest, LevelsAddUpInEveryUnit) {
  // Levels add as powers: 1 mW + 1 mW = 2 mW, which is 3.010 dBm.
  MemoryLevelSumPanel panel({{kDbm, "0"}, {kDbm, "0"}}, "50");
  panel.ChooseFormat(FourDigits());
  CalculateLevelSum(panel);
  EXPECT_EQ(panel.ResultTexts()[kDbm], "3.010 dBm");
  EXPECT_EQ(panel.ResultTexts()[kMilliwatt], "2.000 mW");

  // The −1 V entry is read as 1 V and the impedance 0 as 50, and both are written back; two 1 V
  // levels at 50 ohms are 20 mW each, 40 mW in all.
  MemoryLevelSumPanel linear({{kVolt, "-1"}, {kVolt, "1"}}, "0");
  CalculateLevelSum(linear);
  EXPECT_EQ(linear.LevelEntry(0).Text(), "1");
  EXPECT_EQ(linear.ImpedanceEntry().Text(), "50");
  EXPECT_EQ(linear.ResultTexts()[kMilliwatt], "40.0 mW");
}

TEST_F(ToolboxTest, ASumWithoutLevelsIsRefused) {
  MemoryLevelSumPanel panel({}, "50");
  EXPECT_EQ(CalculateLevelSum(panel).ending, ActionOutcome::Ending::kRefused);
  EXPECT_EQ(panel.Status().Text(), "No level to add");
  // A refused sum leaves each row with its unit alone.
  EXPECT_EQ(panel.ResultTexts()[kDbm], "dBm");
}

TEST_F(ToolboxTest, AGainStageShiftsTheLevel) {
  // −70 dBm + 30 dB = −40 dBm, which is 1e-7 W; at 75 ohms that is sqrt(7.5e-6) V = 2739 µV, or
  // 68.75 dBuV.
  MemoryLevelGainPanel panel(kDbm, "-70", "30", "75");
  CalculateLevelAfterGain(panel);
  EXPECT_EQ(panel.ResultTexts()[kDbm], "-40.0 dBm");
  EXPECT_EQ(panel.ResultTexts()[kDbuV], "68.8 dBuv");

  MemoryLevelGainPanel digits(kDbm, "-70", "30", "75");
  digits.ChooseFormat(FourDigits());
  CalculateLevelAfterGain(digits);
  EXPECT_EQ(digits.ResultTexts()[kDbuV], "68.75 dBuv");

  MemoryLevelGainPanel notANumber(kDbm, "-70", "a lot", "75");
  EXPECT_EQ(CalculateLevelAfterGain(notANumber).ending, ActionOutcome::Ending::kNotANumber);
  // When an entry cannot be read, the rows keep only their units.
  EXPECT_EQ(notANumber.ResultTexts()[kDbuV], "dBuv");
}

TEST_F(ToolboxTest, AFieldIsShownInTheTenFieldUnits) {
  // With 10 V/m and the given wave impedance, H = 10/376.73 = 0.02654 A/m, the power density is
  // 100/376.73 = 0.2654 W/m², and B = 4π·10⁻⁷·H = 3.336E-8 T.
  MemoryFieldPanel panel(kVoltPerMeter, "10", "376.730313668");
  panel.ChooseFormat(FourDigits());
  CalculateField(panel);
  EXPECT_EQ(panel.ResultTexts(), (Texts{"140.0 dBuV/m", "10.00 V/m", "88.48 dBuA/m", "0.02654 A/m",
                                        "90.46 dBpT", "3.336E-8 T", "-5.760 dBW/m2", "0.2654 W/m2",
                                        "24.24 dBm/m2", "0.02654 mW/cm2"}));
}

TEST_F(ToolboxTest, AReceiverReadingBecomesAField) {
  // −60 dBm at 50 ohms is 46.99 dBuV; + 12 dB/m + 2 dB cable − 20 dB preamplifier
  MemoryFieldPanel panel({kDbm, "-60", "50", "12", "2", "20"}, "376.730313668");
  panel.ChooseFormat(FourDigits());
  CalculateField(panel);
  // 46.99 + 12 + 2 − 20 = 40.99, so the antenna factor and cable loss are added and the
  // preamplifier's gain is subtracted.
  EXPECT_EQ(panel.ResultTexts()[kDbuVPerMeter], "40.99 dBuV/m");

  // a zero antenna factor turns 40 dBuV into 40 dBuV/m
  MemoryFieldPanel bare({kDbuV, "40", "50", "0", "0", "0"}, "376.730313668");
  CalculateField(bare);
  EXPECT_EQ(bare.ResultValues()[kDbuVPerMeter], 40);

  // An empty antenna factor is not read as zero: it is reported as the one unreadable entry.
  MemoryFieldPanel noFactor({kDbuV, "40", "50", "", "0", "0"}, "376.730313668");
  const ActionOutcome outcome = CalculateField(noFactor);
  EXPECT_EQ(outcome.ending, ActionOutcome::Ending::kNotANumber);
  ASSERT_EQ(outcome.unparsed.size(), 1U);
  EXPECT_EQ(outcome.unparsed[0].field, &noFactor.AntennaFactorEntry());
}

TEST_F(ToolboxTest, AFieldRefusesAWaveImpedanceOfZero) {
  MemoryFieldPanel panel(kVoltPerMeter, "10", "0");
  EXPECT_EQ(CalculateField(panel).ending, ActionOutcome::Ending::kRefused);
  EXPECT_EQ(panel.Status().Text(), "Wave impedance >0 required");
  // After the refusal all ten field rows are empty.
  EXPECT_EQ(panel.ResultTexts(), Texts(kFieldUnitCount, ""));
}

TEST_F(ToolboxTest, EveryRowHasAQuantityAndTheUnitItsTextShows) {
  MemoryReflectionPanel reflection(kVswrInput, "2", kAllReflectionRowCount);
  CalculateReflection(reflection);
  for (int row = 0; row < kAllReflectionRowCount; ++row) {
    const RowName name = ReflectionRowName(row);
    EXPECT_FALSE(name.quantity.empty());
    // Each text must end in a blank and then the unit, so a row without a unit still ends in the
    // blank, as in "1.0 ".
    std::string blankAndUnit(1, ' ');
    blankAndUnit += name.unit;
    EXPECT_TRUE(reflection.ResultTexts()[static_cast<std::size_t>(row)].ends_with(blankAndUnit));
  }
  EXPECT_EQ(ReflectionRowName(kReflectedPowerRow).quantity, "reflected power");
  EXPECT_EQ(LoadRowName(kLoadAngleRow).unit, "deg");
  EXPECT_EQ(MismatchRowName(kLowerMismatchLimit).unit, "dB");
  EXPECT_EQ(FieldRowName(kDbPicotesla).quantity, "magnetic flux density");
  EXPECT_EQ(LevelRowName(kDbuV).quantity, "voltage level");
  EXPECT_EQ(LevelRowName(kDbuV).unit, "dBuv");
  EXPECT_EQ(LevelRowName(kWatt).quantity, "power");
}

}  // namespace
}  // namespace ombrix
