// Each calculation of the toolbox, from the entered numbers to the numbers of all its rows:
// the six reflection rows of the added kinds, a load, the mismatch limits, a sum of levels,
// a gain stage, a field, a wave, an antenna factor, an EIRP with its field and a link; thermal
// noise with a noise figure, a chain of three stages, and the pads. Writing a row's text is
// measured apart: the window's format by number_text_bench, the significant digits here.
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include <benchmark/benchmark.h>

#include "arithmetic/antenna_factor.h"
#include "arithmetic/attenuator_pad.h"
#include "arithmetic/field_strength.h"
#include "arithmetic/float_model.h"
#include "arithmetic/level_gain.h"
#include "arithmetic/level_sum.h"
#include "arithmetic/level_units.h"
#include "arithmetic/load_reflection.h"
#include "arithmetic/mismatch_uncertainty.h"
#include "arithmetic/noise_cascade.h"
#include "arithmetic/number_text.h"
#include "arithmetic/path_loss.h"
#include "arithmetic/preferred_values.h"
#include "arithmetic/radiated_power.h"
#include "arithmetic/reflection_conversion.h"
#include "arithmetic/thermal_noise.h"
#include "arithmetic/wavelength.h"

namespace {

void BM_SixReflectionRows(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  double value = static_cast<double>(state.range(1)) / 10;
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    for (int row = 0; row < ombrix::kAllReflectionRowCount; ++row)
      benchmark::DoNotOptimize(ombrix::GuardedReflectionValue(kind, row, value));
  }
}

void BM_LoadRows(benchmark::State& state) {
  double r = static_cast<double>(state.range(0));
  double x = static_cast<double>(state.range(1));
  for (auto _ : state) {
    benchmark::DoNotOptimize(r);
    benchmark::DoNotOptimize(x);
    for (int row = 0; row < ombrix::kLoadRowCount; ++row)
      benchmark::DoNotOptimize(ombrix::GuardedLoadValue(row, r, x, 50));
  }
}

void BM_MismatchLimits(benchmark::State& state) {
  double source = 1.5;
  double load = 2;
  for (auto _ : state) {
    benchmark::DoNotOptimize(source);
    benchmark::DoNotOptimize(load);
    for (int limit = 0; limit < ombrix::kMismatchLimitCount; ++limit) {
      benchmark::DoNotOptimize(
          ombrix::GuardedMismatchLimit(limit, ombrix::kVswrInput, source, load));
    }
  }
}

void BM_LevelSum(benchmark::State& state) {
  std::vector<ombrix::UnitLevel> levels = {
      {ombrix::kDbm, -10}, {ombrix::kMillivolt, 12.3}, {ombrix::kDbuA, 20}};
  for (auto _ : state) {
    benchmark::DoNotOptimize(levels.data());
    benchmark::DoNotOptimize(ombrix::LevelSumRows(levels, 50));
  }
}

void BM_LevelAfterGain(benchmark::State& state) {
  const int unit = static_cast<int>(state.range(0));
  double value = static_cast<double>(state.range(1));
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(ombrix::LevelAfterGainRows(unit, value, 30, 75));
  }
}

void BM_FieldRows(benchmark::State& state) {
  const int unit = static_cast<int>(state.range(0));
  double value = 10;
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(ombrix::GuardedFieldRows(unit, value, ombrix::kFreeSpaceImpedance));
  }
}

void BM_WaveRows(benchmark::State& state) {
  const bool byPermittivity = state.range(0) != 0;
  long double frequency = 2.4e9L;
  for (auto _ : state) {
    benchmark::DoNotOptimize(frequency);
    const long double velocity =
        byPermittivity ? ombrix::VelocityInMedium(4) : ombrix::VelocityOfFactor(0.66L);
    benchmark::DoNotOptimize(ombrix::WaveRowsOfFrequency(frequency, velocity));
  }
}

void BM_AntennaRows(benchmark::State& state) {
  long double frequency = 1e8L;
  long double gain = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(frequency);
    benchmark::DoNotOptimize(gain);
    benchmark::DoNotOptimize(ombrix::AntennaRowsOfGain(frequency, gain, 50));
  }
}

void BM_EirpRows(benchmark::State& state) {
  const int unit = static_cast<int>(state.range(0));
  long double power = 1;
  long double distance = 3;
  for (auto _ : state) {
    benchmark::DoNotOptimize(power);
    benchmark::DoNotOptimize(distance);
    const long double eirp = ombrix::Eirp(ombrix::PowerInDbm(unit, power), 2, 10);
    benchmark::DoNotOptimize(ombrix::EirpRows(eirp, distance));
  }
}

void BM_LinkRows(benchmark::State& state) {
  long double frequency = 2.4e9L;
  long double distance = 100;
  for (auto _ : state) {
    benchmark::DoNotOptimize(frequency);
    benchmark::DoNotOptimize(distance);
    benchmark::DoNotOptimize(ombrix::LinkRows(frequency, distance, {20.0L, 2, 2}));
  }
}

// A row as the calculators compute it: in extended precision, rounded once, guarded.
template <typename Computation>
std::optional<double> Row(Computation&& computation) {
  return ombrix::ValueOrNothing([&] { return ombrix::RoundToDouble(computation()); });
}

// The seven rows of 1 MHz at 290 K, NF 3 dB, SNR 10 dB.
void BM_NoiseRows(benchmark::State& state) {
  double bandwidth = 1e6;
  double figure = 3;
  for (auto _ : state) {
    benchmark::DoNotOptimize(bandwidth);
    benchmark::DoNotOptimize(figure);
    const auto thermal = [&] { return ombrix::ThermalNoisePower(290, bandwidth); };
    const auto floor = [&] { return ombrix::Add(ombrix::PowerInDbm(thermal()), figure); };
    benchmark::DoNotOptimize(Row([&] { return ombrix::PowerInDbm(thermal()); }));
    benchmark::DoNotOptimize(Row(thermal));
    benchmark::DoNotOptimize(Row([&] { return static_cast<long double>(figure); }));
    benchmark::DoNotOptimize(Row([&] { return ombrix::NoiseFactorOfFigure(figure); }));
    benchmark::DoNotOptimize(
        Row([&] { return ombrix::NoiseTemperatureOfFactor(ombrix::NoiseFactorOfFigure(figure)); }));
    benchmark::DoNotOptimize(Row(floor));
    benchmark::DoNotOptimize(Row([&] { return ombrix::Add(floor(), 10); }));
  }
}

// The eight rows of three stages with their intercepts, as the calculator computes them: the
// stages' parts of F − 1 once, the input intercept once.
void BM_CascadeRows(benchmark::State& state) {
  std::array<ombrix::CascadeStage, 3> stages{{{20, 3}, {-10, 10}, {30, 6}}};
  std::array<long double, 3> intercepts{30, 40, 40};
  for (auto _ : state) {
    benchmark::DoNotOptimize(stages.data());
    benchmark::DoNotOptimize(intercepts.data());
    const auto parts =
        ombrix::ValueOrNothing([&] { return ombrix::ExcessNoiseParts(stages); }).value();
    benchmark::DoNotOptimize(Row([&] { return ombrix::CascadeGain(stages); }));
    benchmark::DoNotOptimize(
        Row([&] { return ombrix::NoiseFigureOfFactor(ombrix::CascadeNoiseFactor(parts)); }));
    benchmark::DoNotOptimize(
        Row([&] { return ombrix::NoiseTemperatureOfFactor(ombrix::CascadeNoiseFactor(parts)); }));
    const long double input = ombrix::ValueOrNothing([&] {
                                return ombrix::CascadeInputIntercept(stages, intercepts);
                              }).value();
    benchmark::DoNotOptimize(Row([&] { return input; }));
    benchmark::DoNotOptimize(Row([&] { return ombrix::Add(input, ombrix::CascadeGain(stages)); }));
    for (std::size_t stage = 0; stage < stages.size(); ++stage)
      benchmark::DoNotOptimize(Row([&] { return ombrix::NoiseShare(parts, stage); }));
  }
}

// The four resistors of a 6 dB pad in 50 ohms, and with a series also the four rows of what
// the rounded resistors give, as the calculator computes them: each form rounded once.
void BM_PadRows(benchmark::State& state) {
  const auto series = static_cast<ombrix::ResistorSeries>(state.range(0));
  double attenuation = 6;
  for (auto _ : state) {
    benchmark::DoNotOptimize(attenuation);
    for (const ombrix::PadForm form : {ombrix::PadForm::kPiPad, ombrix::PadForm::kTPad}) {
      const ombrix::PadResistors pad =
          ombrix::ValueOrNothing([&] {
            const ombrix::PadResistors exact = ombrix::PadOfAttenuation(form, attenuation, 50);
            return ombrix::PadResistors{ombrix::NearestPreferredValue(series, exact.shunt),
                                        ombrix::NearestPreferredValue(series, exact.series)};
          }).value();
      benchmark::DoNotOptimize(Row([&] { return pad.shunt; }));
      benchmark::DoNotOptimize(Row([&] { return pad.series; }));
      if (series == ombrix::ResistorSeries::kExact) continue;
      benchmark::DoNotOptimize(Row([&] { return ombrix::PadAttenuation(form, pad, 50); }));
      benchmark::DoNotOptimize(Row([&] { return ombrix::PadReturnLoss(form, pad, 50); }));
    }
  }
}

void BM_MinimumLossPadRows(benchmark::State& state) {
  double impedance = 75;
  double lower = 50;
  for (auto _ : state) {
    benchmark::DoNotOptimize(impedance);
    benchmark::DoNotOptimize(lower);
    benchmark::DoNotOptimize(Row([&] { return ombrix::MinimumLossSeries(impedance, lower); }));
    benchmark::DoNotOptimize(Row([&] { return ombrix::MinimumLossShunt(impedance, lower); }));
    benchmark::DoNotOptimize(Row([&] { return ombrix::MinimumLoss(impedance, lower); }));
  }
}

void BM_SignificantDigitsText(benchmark::State& state) {
  ombrix::FormatSettings.DecimalSeparator = '.';
  long double value = 40.08642748L;
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(ombrix::SignificantDigitsText(value, 4));
  }
}

// Mismatch loss 3 dB, reflected power 25 % and transmitted power 96 %; values in tenths.
BENCHMARK(BM_SixReflectionRows)
    ->Args({ombrix::kMismatchLossInput, 30})
    ->Args({ombrix::kReflectedPowerInput, 250})
    ->Args({ombrix::kTransmittedPowerInput, 960});
// 50 + j50 and 25 − j10 ohms against 50.
BENCHMARK(BM_LoadRows)->Args({50, 50})->Args({25, -10});
BENCHMARK(BM_MismatchLimits);
BENCHMARK(BM_LevelSum);
// −70 dBm and 12 mV after 30 dB.
BENCHMARK(BM_LevelAfterGain)->Args({ombrix::kDbm, -70})->Args({ombrix::kMillivolt, 12});
// 10 V/m, and 10 dBpT, which passes through another quantity.
BENCHMARK(BM_FieldRows)->Arg(ombrix::kVoltPerMeter)->Arg(ombrix::kDbPicotesla);
// 2.4 GHz on a line of VF 0.66 and in a medium of εr 4.
BENCHMARK(BM_WaveRows)->Arg(0)->Arg(1);
BENCHMARK(BM_AntennaRows);
// 1 W and 30 dBm through 2 dB into 10 dBi, at 3 m.
BENCHMARK(BM_EirpRows)->Arg(ombrix::kWatt)->Arg(ombrix::kDbm);
BENCHMARK(BM_LinkRows);
BENCHMARK(BM_NoiseRows);
BENCHMARK(BM_CascadeRows);
// As computed, and rounded to E24 and to E96.
BENCHMARK(BM_PadRows)
    ->Arg(static_cast<int>(ombrix::ResistorSeries::kExact))
    ->Arg(static_cast<int>(ombrix::ResistorSeries::kE24))
    ->Arg(static_cast<int>(ombrix::ResistorSeries::kE96));
BENCHMARK(BM_MinimumLossPadRows);
BENCHMARK(BM_SignificantDigitsText);

}  // namespace
