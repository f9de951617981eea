// The wavelength, antenna factor, EIRP and link calculators over panels held in memory: their
// textbook examples with the units of the entries, the refusals that name the entry at fault,
// and the rows each leaves out.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "arithmetic/level_units.h"
#include "arithmetic/number_text.h"
#include "arithmetic/scaled_units.h"
#include "calculators/memory_panels.h"

namespace ombrix {
namespace {

using Texts = std::vector<std::string>;

// Four significant digits, which every expected text in this file assumes.
ResultFormat FourDigits() {
  return ResultFormat::WithSignificantDigits(4).value();
}

// Runs the action in four digits, expects it to complete (streaming the status line if not) and
// returns every row text, so comparing them also checks how many rows were written.
template <typename Panel, typename Action>
Texts FourDigitRows(Panel& panel, Action action) {
  panel.ChooseFormat(FourDigits());
  EXPECT_EQ(action(panel).ending, ActionOutcome::Ending::kCompleted) << panel.Status().Text();
  return panel.ResultTexts();
}

// A refusal: its status, the entry it names, and no results.
template <typename Panel, typename Action>
void ExpectRefused(Panel& panel, Action action, const TextField& entry, const char* status) {
  // The refused entry is compared by address, so it must be the panel's own field object.
  const ActionOutcome outcome = action(panel);
  EXPECT_EQ(outcome.ending, ActionOutcome::Ending::kRefused) << status;
  EXPECT_EQ(outcome.refusedEntry, &entry) << status;
  EXPECT_EQ(panel.Status().Text(), status);
  for (const std::string& text : panel.ResultTexts())
    EXPECT_EQ(text, "") << status;
}

// "2,4" GHz is read with its decimal comma and echoed as "2.4"; the rows are 2.4e9 Hz, c/f =
// 0.1249 m, its half and quarter, and the period 1/f = 4.167E-10 s.
TEST(WaveCalculator, ShowsAFrequencyOrAWavelengthInItsUnits) {
  MemoryWavePanel frequency(WaveGiven::kFrequency, {"2,4", kGigahertz},
                            VelocityGiven::kVelocityFactor, "1");
  EXPECT_EQ(FourDigitRows(frequency, CalculateWave),
            (Texts{"2400000000 Hz", "0.1249 m", "0.06246 m", "0.03123 m", "4.167E-10 s"}));
  EXPECT_EQ(frequency.ValueEntry().Text(), "2.4");

  // 300 mm at εr = 4: c / 2 over 0.3 m.
  MemoryWavePanel length(WaveGiven::kWavelength, {"300", kMillimeter},
                         VelocityGiven::kRelativePermittivity, "4");
  EXPECT_EQ(FourDigitRows(length, CalculateWave),
            (Texts{"499700000 Hz", "0.3000 m", "0.1500 m", "0.07500 m", "2.001E-9 s"}));
}

// A velocity factor of 1 and a relative permittivity of 1 must give identical rows; at 0.66 the
// 2.998 m free-space wavelength at 100 MHz shrinks to 1.979 m.
TEST(WaveCalculator, TakesTheEdgesOfTheVelocity) {
  MemoryWavePanel factorOne(WaveGiven::kFrequency, {"100", kMegahertz},
                            VelocityGiven::kVelocityFactor, "1");
  MemoryWavePanel vacuum(WaveGiven::kFrequency, {"100", kMegahertz},
                         VelocityGiven::kRelativePermittivity, "1");
  EXPECT_EQ(FourDigitRows(factorOne, CalculateWave), FourDigitRows(vacuum, CalculateWave));
  MemoryWavePanel coaxial(WaveGiven::kFrequency, {"100", kMegahertz},
                          VelocityGiven::kVelocityFactor, "0.66");
  EXPECT_EQ(FourDigitRows(coaxial, CalculateWave)[kWavelengthRow], "1.979 m");
}

TEST(WaveCalculator, RefusesWhatNoWaveCanBe) {
  struct Refusal {
    WaveGiven given;
    const char* value;
    VelocityGiven velocity;
    const char* velocityEntry;
    bool valueAtFault;
    const char* status;
  };
  constexpr auto kFactor = VelocityGiven::kVelocityFactor;
  constexpr auto kPermittivity = VelocityGiven::kRelativePermittivity;
  for (const Refusal& r : {
           Refusal{WaveGiven::kFrequency, "0", kFactor, "1", true, "Frequency >0 required"},
           Refusal{WaveGiven::kWavelength, "-3", kFactor, "1", true, "Wavelength >0 required"},
           Refusal{WaveGiven::kFrequency, "1", kFactor, "0", false,
                   "Velocity factor >0 and <=1 required"},
           Refusal{WaveGiven::kFrequency, "1", kFactor, "1.01", false,
                   "Velocity factor >0 and <=1 required"},
           Refusal{WaveGiven::kFrequency, "1", kPermittivity, "0.99", false,
                   "Relative permittivity >=1 required"},
       }) {
    MemoryWavePanel panel(r.given, {r.value, 0}, r.velocity, r.velocityEntry);
    // The limits tested are a value above zero, a velocity factor above 0 and at most 1, and a
    // permittivity of at least 1; valueAtFault picks which field the refusal must name.
    ExpectRefused(panel, CalculateWave, r.valueAtFault ? panel.ValueEntry() : panel.VelocityEntry(),
                  r.status);
  }
}

TEST(AntennaCalculator, TurnsAGainIntoAnAntennaFactorAndBack) {
  MemoryAntennaPanel gain({"100", kMegahertz}, AntennaGiven::kGain, "0", "50");
  EXPECT_EQ(FourDigitRows(gain, CalculateAntenna),
            (Texts{"10.23 dB/m", "0 dBi", "1.000", "0.7152 m2"}));
  // 20 dB/m at 1 GHz: the aperture is Z0 / (50 ohms · 10^(20/10)) m².
  MemoryAntennaPanel factor({"1", kGigahertz}, AntennaGiven::kAntennaFactor, "20", "50");
  EXPECT_EQ(FourDigitRows(factor, CalculateAntenna),
            (Texts{"20.00 dB/m", "10.23 dBi", "10.53", "0.07535 m2"}));
}

TEST(AntennaCalculator, RefusesNoFrequencyAndNoImpedance) {
  MemoryAntennaPanel noFrequency({"0", kHertz}, AntennaGiven::kGain, "0", "50");
  ExpectRefused(noFrequency, CalculateAntenna, noFrequency.FrequencyEntry(),
                "Frequency >0 required");
  MemoryAntennaPanel noImpedance({"1", kGigahertz}, AntennaGiven::kGain, "0", "-50");
  ExpectRefused(noImpedance, CalculateAntenna, noImpedance.ImpedanceEntry(),
                "Impedance >0 required");
}

// 30 dBm at 3 m with no gain or loss is 1 W. The fourth row is 2.15 dB lower. The field is
// √(30·1)/3 = 1.826 V/m, and the density is 1/(4π·3²) = 0.008842 W/m².
TEST(EirpCalculator, ShowsTheFieldAtADistanceInItsUnit) {
  MemoryEirpPanel panel({"30", kDbm}, "0", "0", EntryInUnit{"300", kCentimeter});
  EXPECT_EQ(FourDigitRows(panel, CalculateEirp),
            (Texts{"30.00 dBm", "0 dBW", "1.000 W", "27.85 dBm", "0.6095 W", "1.826 V/m",
                   "125.2 dBuV/m", "0.008842 W/m2"}));
}

// 20 dBm, −10 dBW, 100 mW and −0.1 W are the same power, which plus 10 and minus 2 gives 28 dBm;
// with no distance only the five power rows appear.
TEST(EirpCalculator, ReadsEachUnitOfPowerAndLeavesTheFieldOutWithoutADistance) {
  // 100 mW through 2 dB into 10 dBi: 28 dBm; a negative linear power counts as its size.
  for (const EntryInUnit& power : {EntryInUnit{"20", kDbm}, EntryInUnit{"-10", kDbW},
                                   EntryInUnit{"100", kMilliwatt}, EntryInUnit{"-0.1", kWatt}}) {
    MemoryEirpPanel panel(power, "10", "2", std::nullopt);
    EXPECT_EQ(FourDigitRows(panel, CalculateEirp),
              (Texts{"28.00 dBm", "-2.000 dBW", "0.6310 W", "25.85 dBm", "0.3846 W"}))
        << power.entry;
  }
  // The linear entry is echoed without its sign.
  MemoryEirpPanel negative({"-0.1", kWatt}, "10", "2", std::nullopt);
  CalculateEirp(negative);
  EXPECT_EQ(negative.PowerEntry().Text(), "0.1");
}

TEST(EirpCalculator, RefusesADistanceOfNothing) {
  MemoryEirpPanel panel({"30", kDbm}, "0", "0", EntryInUnit{"0", kMeter});
  ExpectRefused(panel, CalculateEirp, panel.DistanceEntry(), "Distance >0 required");
}

// Free-space loss at 2.4 GHz over 100 m is 80.05 dB, so 20 dBm + 2 + 2 − 80.05 gives −56.05 dBm
// received. The same path typed in MHz and metres, without a power, gives the loss row alone.
TEST(LinkCalculator, ShowsThePathLossAndThePowerReceived) {
  MemoryLinkPanel panel({"2.4", kGigahertz}, {"0.1", kKilometer}, "2", "2",
                        EntryInUnit{"100", kMilliwatt});
  EXPECT_EQ(FourDigitRows(panel, CalculateLink), (Texts{"80.05 dB", "-56.05 dBm", "2.482E-9 W"}));
  MemoryLinkPanel lossAlone({"2400", kMegahertz}, {"100", kMeter}, "0", "0", std::nullopt);
  EXPECT_EQ(FourDigitRows(lossAlone, CalculateLink), (Texts{"80.05 dB"}));
}

// −1 Hz and 0 mm are both refused, and each refusal names its own entry.
TEST(LinkCalculator, RefusesNoFrequencyAndNoDistance) {
  MemoryLinkPanel noFrequency({"-1", kHertz}, {"1", kMeter}, "0", "0", std::nullopt);
  ExpectRefused(noFrequency, CalculateLink, noFrequency.FrequencyEntry(), "Frequency >0 required");
  MemoryLinkPanel noDistance({"1", kHertz}, {"0", kMillimeter}, "0", "0", std::nullopt);
  ExpectRefused(noDistance, CalculateLink, noDistance.DistanceEntry(), "Distance >0 required");
}

}  // namespace
}  // namespace ombrix
