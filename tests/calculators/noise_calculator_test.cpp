// The noise calculator over its panel in memory: the rows each set of entries gives, worked
// from k·T·B with k = 1.380649e-23 J/K (−173.975 dBm in 1 Hz at 290 K), and the refusals.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "arithmetic/number_text.h"
#include "arithmetic/scaled_units.h"
#include "calculators/memory_panels.h"

namespace ombrix {
namespace {

using Texts = std::vector<std::string>;

// Every expected text in this file assumes four significant digits; value() unwraps what
// WithSignificantDigits(4) returns.
MemoryNoisePanel FourDigitPanel(EntryInUnit bandwidth, std::string temperature,
                                NoiseFigureForm form, std::string figure,
                                std::optional<std::string> signalToNoise) {
  MemoryNoisePanel panel(std::move(bandwidth), std::move(temperature), form, std::move(figure),
                         std::move(signalToNoise));
  panel.ChooseFormat(ResultFormat::WithSignificantDigits(4).value());
  return panel;
}

// The entries decide how many rows appear: seven with a figure and a ratio, two with no figure,
// six with a figure but no ratio.
TEST(NoiseCalculatorTest, ShowsTheRowsItsEntriesGive) {
  // −173.975 + 60 dB in 1 MHz; NF 3 dB is F = 1.995, Te = 290·0.9953 K.
  MemoryNoisePanel all =
      FourDigitPanel({"1", kMegahertz}, "290", NoiseFigureForm::kDecibels, "3", "10");
  EXPECT_EQ(CalculateNoise(all).ending, ActionOutcome::Ending::kCompleted);
  // The last row adds the ratio entry to the floor: −111.0 + 10 = −101.0 dBm.
  EXPECT_EQ(all.ResultTexts(), (Texts{"-114.0 dBm", "4.004E-15 W", "3.000 dB", "1.995", "288.6 K",
                                      "-111.0 dBm", "-101.0 dBm"}));

  MemoryNoisePanel thermal = FourDigitPanel({"1", kHertz}, "290", NoiseFigureForm::kNone, "", {});
  CalculateNoise(thermal);
  EXPECT_EQ(thermal.ResultTexts(), (Texts{"-174.0 dBm", "4.004E-21 W"}));

  // 300 K in 25 kHz: 1.0355e-16 W; with F = 2 (Te = 290 K) the floor is k·590 K·25 kHz,
  // −126.911 dBm, not the thermal noise + 3.010 dB.
  MemoryNoisePanel withoutRatio =
      FourDigitPanel({"25", kKilohertz}, "300", NoiseFigureForm::kFactor, "2", {});
  CalculateNoise(withoutRatio);
  EXPECT_EQ(withoutRatio.ResultTexts(),
            (Texts{"-129.8 dBm", "1.035E-16 W", "3.010 dB", "2.000", "290.0 K", "-126.9 dBm"}));
}

TEST(NoiseCalculatorTest, TakesTheFigureAsANoiseTemperature) {
  // Te = 75 K: F = 1 + 75/290 = 1.2586, NF 0.9989 dB.
  MemoryNoisePanel panel =
      FourDigitPanel({"1e6", kHertz}, "290", NoiseFigureForm::kTemperature, "75", "-3");
  CalculateNoise(panel);
  EXPECT_EQ(panel.ResultTexts(), (Texts{"-114.0 dBm", "4.004E-15 W", "0.9989 dB", "1.259",
                                        "75.00 K", "-113.0 dBm", "-116.0 dBm"}));
  // ResultValues holds the number behind each text, here exactly the 75 K entered.
  EXPECT_EQ(panel.ResultValues()[kNoiseTemperatureRow], 75);
}

// A 0 dB figure is accepted, unlike −0.1 dB below, and leaves the floor equal to the thermal noise
// with a noise temperature of exactly zero.
TEST(NoiseCalculatorTest, AFigureOfNothingAddsNothing) {
  MemoryNoisePanel panel =
      FourDigitPanel({"1", kMegahertz}, "290", NoiseFigureForm::kDecibels, "0", "0");
  CalculateNoise(panel);
  EXPECT_EQ(panel.ResultValues()[kNoiseFloorRow], panel.ResultValues()[kThermalNoiseDbmRow]);
  EXPECT_EQ(panel.ResultTexts()[kNoiseTemperatureRow], "0 K");
}

// Each refusal sets its status, names a refused entry and leaves every result empty. Bandwidth and
// temperature must be above zero, a figure in dB or kelvin at least zero, and a factor at least
// one.
TEST(NoiseCalculatorTest, RefusesWhatNoNoiseCanHave) {
  struct Refusal {
    std::string bandwidth;
    std::string temperature;
    NoiseFigureForm form;
    std::string figure;
    const char* status;
  };
  for (const Refusal& refusal :
       {Refusal{"0", "290", NoiseFigureForm::kNone, "", "Bandwidth >0 required"},
        Refusal{"-1", "290", NoiseFigureForm::kNone, "", "Bandwidth >0 required"},
        Refusal{"1", "0", NoiseFigureForm::kNone, "", "Temperature >0 required"},
        Refusal{"1", "290", NoiseFigureForm::kDecibels, "-0.1", "Noise figure >=0 required"},
        Refusal{"1", "290", NoiseFigureForm::kFactor, "0.99", "Noise factor >=1 required"},
        Refusal{"1", "290", NoiseFigureForm::kTemperature, "-1",
                "Noise temperature >=0 required"}}) {
    MemoryNoisePanel panel({refusal.bandwidth, kMegahertz}, refusal.temperature, refusal.form,
                           refusal.figure, std::nullopt);
    const ActionOutcome outcome = CalculateNoise(panel);
    EXPECT_EQ(outcome.ending, ActionOutcome::Ending::kRefused) << refusal.status;
    EXPECT_EQ(panel.Status().Text(), refusal.status);
    EXPECT_NE(outcome.refusedEntry, nullptr);
    for (const std::string& text : panel.ResultTexts())
      EXPECT_EQ(text, "");
  }
}

// With no figure form the unparsable figure "y" is never read, so only the bandwidth is reported;
// once a form needs them, the ratio entry is read and "ten" is reported.
TEST(NoiseCalculatorTest, ReadsOnlyTheEntriesItsRowsNeed) {
  MemoryNoisePanel thermal = FourDigitPanel({"x", kHertz}, "290", NoiseFigureForm::kNone, "y", {});
  const ActionOutcome outcome = CalculateNoise(thermal);
  ASSERT_EQ(outcome.unparsed.size(), 1U);
  EXPECT_EQ(outcome.unparsed[0].field, &thermal.BandwidthEntry());

  MemoryNoisePanel ratio =
      FourDigitPanel({"1", kHertz}, "290", NoiseFigureForm::kDecibels, "3", "ten");
  // at(0) throws on an empty list, so a missing report fails the test instead of reading out of
  // bounds.
  EXPECT_EQ(CalculateNoise(ratio).unparsed.at(0).field, &ratio.SignalToNoiseEntry());
}

}  // namespace
}  // namespace ombrix
