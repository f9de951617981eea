#include "arithmetic/noise_cascade.h"

#include "arithmetic/float_model.h"
#include "arithmetic/power_of_ten.h"
#include "arithmetic/thermal_noise.h"

namespace ombrix {
namespace {

// The sum of the gains in dB of the stages before `end`.
long double GainBefore(std::span<const CascadeStage> stages, std::size_t end) {
  long double gainDb = 0;
  for (std::size_t stage = 0; stage < end; ++stage)
    gainDb = Add(gainDb, stages[stage].gainDb);
  return gainDb;
}

long double ExcessNoise(std::span<const CascadeStage> stages) {
  long double excess = 0;
  for (std::size_t stage = 0; stage < stages.size(); ++stage)
    excess = Add(excess, StageExcessNoise(stages, stage));
  return excess;
}

}  // namespace

long double CascadeGain(std::span<const CascadeStage> stages) {
  return GainBefore(stages, stages.size());
}

long double StageExcessNoise(std::span<const CascadeStage> stages, std::size_t stage) {
  const long double excess = Sub(NoiseFactorOfFigure(stages[stage].noiseFigureDb), 1);
  if (stage == 0) return excess;
  return Div(excess, PowerOfTen(Div(GainBefore(stages, stage), 10)));
}

long double CascadeNoiseFactor(std::span<const CascadeStage> stages) {
  return Add(1, ExcessNoise(stages));
}

long double StageNoiseShare(std::span<const CascadeStage> stages, std::size_t stage) {
  return Mul(Div(StageExcessNoise(stages, stage), ExcessNoise(stages)), 100);
}

long double CascadeInputIntercept(std::span<const CascadeStage> stages,
                                  std::span<const long double> outputInterceptsDbm) {
  long double inverse = 0;  // 1 / IIP3 in mW⁻¹
  for (std::size_t stage = 0; stage < stages.size(); ++stage) {
    const long double throughDb = GainBefore(stages, stage + 1);
    inverse = Add(inverse, PowerOfTen(Div(Sub(throughDb, outputInterceptsDbm[stage]), 10)));
  }
  return Mul(-10, Log10(inverse));
}

}  // namespace ombrix
