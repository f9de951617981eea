// The noise figure and intercept of a chain of stages, against a three-stage chain worked by
// hand: an amplifier of 20 dB, NF 3 dB, OIP3 30 dBm; a loss of 10 dB, NF 10 dB, OIP3 40 dBm;
// an amplifier of 30 dB, NF 6 dB, OIP3 40 dBm.
//   F = 1.99526 + (10 − 1)/100 + (3.98107 − 1)/(100 · 0.1) = 2.38337, NF 3.7719 dB
//   1/IIP3 = 100/10^3 + 10/10^4 + 10^4/10^4 = 0.1 + 0.001 + 1 mW⁻¹: IIP3 −0.41787 dBm
#include "arithmetic/noise_cascade.h"

#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "arithmetic/float_model.h"
#include "arithmetic/thermal_noise.h"
#include "tests/arithmetic/extended_expectations.h"

namespace ombrix {
namespace {

constexpr std::array<CascadeStage, 3> kReceiver{{{20, 3}, {-10, 10}, {30, 6}}};
constexpr std::array<long double, 3> kReceiverIntercepts{30, 40, 40};

TEST(NoiseCascadeTest, FollowsFriisThroughThreeStages) {
  EXPECT_EQ(CascadeGain(kReceiver), 40);
  const long double factor = CascadeNoiseFactor(ExcessNoiseParts(kReceiver));
  EXPECT_PRED3(Within, factor, 2.3833694855223768521L, 1e-17L);
  EXPECT_PRED3(Within, NoiseFigureOfFactor(factor), 3.7719137473615868990L, 1e-17L);
  EXPECT_PRED3(Within, NoiseTemperatureOfFactor(factor), 401.17715080148928712L, 1e-14L);
}

TEST(NoiseCascadeTest, SharesTheExcessNoiseAmongTheStages) {
  const std::array<long double, 3> shares{71.944793157921699826L, 6.5058540716629241173L,
                                          21.549352770415376057L};
  const std::vector<long double> parts = ExcessNoiseParts(kReceiver);
  for (std::size_t stage = 0; stage < kReceiver.size(); ++stage)
    EXPECT_PRED3(Within, NoiseShare(parts, stage), shares[stage], 1e-15L) << stage;
}

TEST(NoiseCascadeTest, AddsTheInterceptsReferredToTheInput) {
  const long double input = CascadeInputIntercept(kReceiver, kReceiverIntercepts);
  EXPECT_PRED3(Within, input, -0.41787318971751775283L, 1e-17L);
  EXPECT_PRED3(Within, input + CascadeGain(kReceiver), 39.582126810282482247L, 1e-15L);
}

TEST(NoiseCascadeTest, ASingleStageIsItself) {
  const std::array<CascadeStage, 1> amplifier{{{15, 2}}};
  const std::array<long double, 1> intercept{25};
  const std::vector<long double> parts = ExcessNoiseParts(amplifier);
  EXPECT_PRED3(Within, NoiseFigureOfFactor(CascadeNoiseFactor(parts)), 2.0L, 1e-17L);
  EXPECT_PRED3(Within, NoiseShare(parts, 0), 100.0L, 1e-15L);
  EXPECT_PRED3(Within, CascadeInputIntercept(amplifier, intercept), 10.0L, 1e-17L);
}

// Ahead of a loss, a stage's noise counts more, not less: a 3 dB loss (NF 3 dB) before an
// amplifier of NF 2 dB gives NF 5 dB.
TEST(NoiseCascadeTest, ALossAheadAddsItsFigure) {
  const std::array<CascadeStage, 2> chain{{{-3, 3}, {20, 2}}};
  // F = 10^0.3 + (10^0.2 − 1)·10^0.3 = 10^0.5
  EXPECT_PRED3(Within, NoiseFigureOfFactor(CascadeNoiseFactor(ExcessNoiseParts(chain))), 5.0L,
               1e-16L);
}

TEST(NoiseCascadeTest, NoiselessStagesHaveNoShares) {
  const std::array<CascadeStage, 2> noiseless{{{10, 0}, {10, 0}}};
  const std::vector<long double> parts = ExcessNoiseParts(noiseless);
  EXPECT_EQ(CascadeNoiseFactor(parts), 1);
  EXPECT_THROW(NoiseShare(parts, 1), EInvalidOp);
}

}  // namespace
}  // namespace ombrix
