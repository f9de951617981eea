// The cascade calculator over its panel in memory, against a three-stage receiver worked by
// hand: 20 dB, NF 3 dB, OIP3 30 dBm; −10 dB, NF 10 dB, 40 dBm; 30 dB, NF 6 dB, 40 dBm.
//   F = 1.99526 + 9/100 + 2.98107/10 = 2.38337 (3.772 dB, 401.2 K)
//   1/IIP3 = 0.1 + 0.001 + 1 mW⁻¹: IIP3 −0.4179 dBm, OIP3 39.58 dBm
//   shares of F − 1: 0.99526, 0.09, 0.29811 of 1.38337: 71.94 %, 6.506 %, 21.55 %
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "arithmetic/number_text.h"
#include "calculators/memory_panels.h"

namespace ombrix {
namespace {

using Texts = std::vector<std::string>;
using Stage = MemoryCascadePanel::Stage;

// Each Stage gives its gain in dB, its noise figure in dB and its OIP3 in dBm as texts. These are
// the three stages worked out by hand above.
const std::vector<Stage> kReceiver{{"20", "3", "30"}, {"-10", "10", "40"}, {"30", "6", "40"}};

TEST(CascadeCalculatorTest, ShowsTheChainAndEachStagesShare) {
  MemoryCascadePanel panel(kReceiver, true);
  // Without this four-digit format the window's default applies, as the "20.0 dB" in the noiseless
  // test shows.
  panel.ChooseFormat(ResultFormat::WithSignificantDigits(4).value());
  EXPECT_EQ(CalculateCascade(panel).ending, ActionOutcome::Ending::kCompleted);
  // The rows run as total gain, noise figure, noise temperature, input IP3, output IP3, and then
  // one noise share for each stage.
  EXPECT_EQ(panel.ResultTexts(), (Texts{"40.00 dB", "3.772 dB", "401.2 K", "-0.4179 dBm",
                                        "39.58 dBm", "71.94 %", "6.506 %", "21.55 %"}));
  EXPECT_EQ(CascadeRowName(kCascadeInputInterceptRow).quantity, "input IP3");
  EXPECT_EQ(StageShareQuantity(2), "stage 3 noise contribution");
}

TEST(CascadeCalculatorTest, LeavesTheInterceptsOutUnlessEveryStageGivesOne) {
  // Intercept entries that are blank or not numbers drop both intercept rows. They do not stop the
  // other results.
  MemoryCascadePanel panel({{"20", "3", "x"}, {"-10", "10", ""}, {"30", "6", ""}}, false);
  panel.ChooseFormat(ResultFormat::WithSignificantDigits(4).value());
  CalculateCascade(panel);
  EXPECT_EQ(panel.ResultTexts(),
            (Texts{"40.00 dB", "3.772 dB", "401.2 K", "71.94 %", "6.506 %", "21.55 %"}));
}

TEST(CascadeCalculatorTest, NoiselessStagesShareNothing) {
  // Two stages with 0 dB noise figures give F − 1 = 0. Each stage's share row is then written as
  // "INF".
  MemoryCascadePanel panel({{"10", "0", ""}, {"10", "0", ""}}, false);
  CalculateCascade(panel);
  EXPECT_EQ(panel.ResultTexts(), (Texts{"20.0 dB", "0 dB", "0 K", "INF", "INF"}));
}

TEST(CascadeCalculatorTest, RefusesAStageWithoutANoiseFigure) {
  // A noise figure of only a space counts as blank. The refusal points at that stage's entry, and
  // the five result texts (three chain rows and two shares) are left empty.
  MemoryCascadePanel blank({{"20", "3", ""}, {"10", " ", ""}}, false);
  const ActionOutcome outcome = CalculateCascade(blank);
  EXPECT_EQ(outcome.ending, ActionOutcome::Ending::kRefused);
  EXPECT_EQ(outcome.refusedEntry, &blank.NoiseFigureEntry(1));
  EXPECT_EQ(blank.Status().Text(), "Noise figure required");
  EXPECT_EQ(blank.ResultTexts(), Texts(5, ""));

  MemoryCascadePanel negative({{"20", "3", ""}, {"10", "-1", ""}}, false);
  EXPECT_EQ(CalculateCascade(negative).refusedEntry, &negative.NoiseFigureEntry(1));
  EXPECT_EQ(negative.Status().Text(), "Noise figure >=0 required");

  // An empty stage list is refused with its own status text.
  MemoryCascadePanel none({}, false);
  EXPECT_EQ(CalculateCascade(none).ending, ActionOutcome::Ending::kRefused);
  EXPECT_EQ(none.Status().Text(), "No stage to cascade");
}

TEST(CascadeCalculatorTest, NamesEveryEntryThatIsNotANumber) {
  // Every entry that fails to parse is reported, in stage order, and not only the first one.
  MemoryCascadePanel panel({{"g", "3", "30"}, {"10", "2", "o"}}, true);
  const ActionOutcome outcome = CalculateCascade(panel);
  ASSERT_EQ(outcome.unparsed.size(), 2U);
  EXPECT_EQ(outcome.unparsed[0].field, &panel.GainEntry(0));
  EXPECT_EQ(outcome.unparsed[1].field, &panel.InterceptEntry(1));
}

}  // namespace
}  // namespace ombrix
