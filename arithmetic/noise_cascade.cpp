/*
 * Computes the Friis noise sum and the third-order intercept sum for a chain of stages. Gains stay
 * in dB and are added into a running total, and PowerOfTen turns that total into a linear ratio
 * only where one is divided by or summed. ExcessNoiseParts yields the per-stage parts that
 * CascadeNoiseFactor and NoiseShare both take, so the parts are computed once and passed on.
 */
#include "arithmetic/noise_cascade.h"

#include "arithmetic/float_model.h"
#include "arithmetic/power_of_ten.h"
#include "arithmetic/thermal_noise.h"

namespace ombrix {
namespace {

long double Sum(std::span<const long double> parts) {
  long double sum = 0;
  for (const long double part : parts)
    sum = Add(sum, part);
  return sum;
}

}  // namespace

long double CascadeGain(std::span<const CascadeStage> stages) {
  long double gainDb = 0;
  for (const CascadeStage& stage : stages)
    gainDb = Add(gainDb, stage.gainDb);
  return gainDb;
}

std::vector<long double> ExcessNoiseParts(std::span<const CascadeStage> stages) {
  std::vector<long double> parts;
  parts.reserve(stages.size());
  long double gainBeforeDb = 0;
  for (const CascadeStage& stage : stages) {
    const long double excess = Sub(NoiseFactorOfFigure(stage.noiseFigureDb), 1);
    // The first part is not divided because no gain precedes it. Example: NF 10 dB after 20 dB
    // gives (10 − 1)/100 = 0.09.
    parts.push_back(parts.empty() ? excess : Div(excess, PowerOfTen(Div(gainBeforeDb, 10))));
    gainBeforeDb = Add(gainBeforeDb, stage.gainDb);
  }
  return parts;
}

long double CascadeNoiseFactor(std::span<const long double> parts) {
  return Add(1, Sum(parts));
}

long double NoiseShare(std::span<const long double> parts, std::size_t stage) {
  return Mul(Div(parts[stage], Sum(parts)), 100);
}

long double CascadeInputIntercept(std::span<const CascadeStage> stages,
                                  std::span<const long double> outputInterceptsDbm) {
  long double inverse = 0;  // 1 / IIP3 in mW⁻¹
  long double throughDb = 0;
  // outputInterceptsDbm is indexed by stage with no size check, so it must hold at least one entry
  // per stage.
  for (std::size_t stage = 0; stage < stages.size(); ++stage) {
    throughDb = Add(throughDb, stages[stage].gainDb);
    // Example: the first stage, with 20 dB through it and OIP3 30 dBm, adds 10^((20 − 30)/10) =
    // 0.1 mW⁻¹.
    inverse = Add(inverse, PowerOfTen(Div(Sub(throughDb, outputInterceptsDbm[stage]), 10)));
  }
  return Mul(-10, Log10(inverse));
}

}  // namespace ombrix
