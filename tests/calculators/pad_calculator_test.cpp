// The pad calculator over its panel in memory. The resistors of the textbook formulas with
// K = 10^(A/20): 6 dB in 50 ohms is a Pi of 150.5 and 37.35 ohms, a T of 16.61 and 66.93;
// rounded to E24 (150, 36; 16, 68) they give 5.904 dB and 43.41 dB of return loss as a Pi,
// 5.848 dB and 45.85 dB as a T (by a separate circuit analysis of the ABCD matrices).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "arithmetic/number_text.h"
#include "calculators/memory_panels.h"

namespace ombrix {
namespace {

using Texts = std::vector<std::string>;

ResultFormat FourDigits() {
  return ResultFormat::WithSignificantDigits(4).value();
}

TEST(PadCalculatorTest, ShowsTheResistorsOfBothForms) {
  MemoryPadPanel panel("6", "50", ResistorSeries::kExact);
  panel.ChooseFormat(FourDigits());
  EXPECT_EQ(CalculatePad(panel).ending, ActionOutcome::Ending::kCompleted);
  EXPECT_EQ(panel.ResultTexts(), (Texts{"150.5 ohm", "37.35 ohm", "16.61 ohm", "66.93 ohm"}));

  MemoryPadPanel window("20", "75", ResistorSeries::kExact);  // K = 10: 75·11/9, 75·99/20
  CalculatePad(window);
  EXPECT_EQ(window.ResultTexts(), (Texts{"91.7 ohm", "371.3 ohm", "61.4 ohm", "15.2 ohm"}));
}

TEST(PadCalculatorTest, RoundsToASeriesAndShowsWhatThatGives) {
  MemoryPadPanel e24("6", "50", ResistorSeries::kE24);
  e24.ChooseFormat(FourDigits());
  CalculatePad(e24);
  EXPECT_EQ(e24.ResultTexts(), (Texts{"150.0 ohm", "36.00 ohm", "16.00 ohm", "68.00 ohm",
                                      "5.904 dB", "43.41 dB", "5.848 dB", "45.85 dB"}));

  MemoryPadPanel e96("10", "50", ResistorSeries::kE96);
  e96.ChooseFormat(FourDigits());
  CalculatePad(e96);
  EXPECT_EQ(e96.ResultTexts(), (Texts{"95.30 ohm", "71.50 ohm", "26.10 ohm", "34.80 ohm",
                                      "10.07 dB", "53.84 dB", "10.07 dB", "73.93 dB"}));
}

TEST(PadCalculatorTest, MatchesSeventyFiveToFiftyOhmsWithTheLeastLoss) {
  MemoryPadPanel panel(MemoryPadPanel::MinimumLoss{"75", "50"});
  panel.ChooseFormat(FourDigits());
  CalculatePad(panel);
  EXPECT_EQ(panel.ResultTexts(), (Texts{"43.30 ohm", "86.60 ohm", "5.719 dB"}));
  EXPECT_EQ(PadRowName(PadKind::kMinimumLoss, kMinimumLossRow).quantity, "minimum loss");
}

TEST(PadCalculatorTest, RefusesAPadThatIsNone) {
  struct Refusal {
    MemoryPadPanel panel;
    const char* status;
  };
  Refusal refusals[] = {
      {MemoryPadPanel("0", "50", ResistorSeries::kExact), "Attenuation >0 required"},
      {MemoryPadPanel("-3", "50", ResistorSeries::kE24), "Attenuation >0 required"},
      {MemoryPadPanel("6", "0", ResistorSeries::kExact), "Impedance >0 required"},
      {MemoryPadPanel(MemoryPadPanel::MinimumLoss{"-75", "50"}), "Impedance >0 required"},
      {MemoryPadPanel(MemoryPadPanel::MinimumLoss{"50", "50"}), "Z2 >0 and <Z required"},
      {MemoryPadPanel(MemoryPadPanel::MinimumLoss{"50", "75"}), "Z2 >0 and <Z required"},
      {MemoryPadPanel(MemoryPadPanel::MinimumLoss{"50", "0"}), "Z2 >0 and <Z required"},
  };
  for (Refusal& refusal : refusals) {
    const ActionOutcome outcome = CalculatePad(refusal.panel);
    EXPECT_EQ(outcome.ending, ActionOutcome::Ending::kRefused) << refusal.status;
    EXPECT_EQ(refusal.panel.Status().Text(), refusal.status);
    for (const std::string& text : refusal.panel.ResultTexts())
      EXPECT_EQ(text, "");
  }
}

// Near 0 dB the resistors part: the shunts grow without end and the series ones vanish.
TEST(PadCalculatorTest, KeepsItsResistorsAtTheEdges) {
  MemoryPadPanel slight("1e-6", "50", ResistorSeries::kExact);
  slight.ChooseFormat(FourDigits());
  CalculatePad(slight);
  // K − 1 = ln(10)·1e-6/20: Pi shunt 2·50/(K − 1) = 8.686e8, series 50·(K − 1) = 5.756e-6.
  EXPECT_EQ(slight.ResultTexts(),
            (Texts{"868600000 ohm", "5.756E-6 ohm", "2.878E-6 ohm", "434300000 ohm"}));

  MemoryPadPanel steep("200", "50", ResistorSeries::kE24);
  steep.ChooseFormat(FourDigits());
  CalculatePad(steep);
  // K = 1e10: Pi series 50·K/2 = 2.5e11, rounded to 2.4e11.
  EXPECT_EQ(steep.ResultTexts()[kPiSeriesRow], "240000000000 ohm");
  EXPECT_EQ(steep.ResultTexts()[kPiShuntRow], "51.00 ohm");
}

}  // namespace
}  // namespace ombrix
