// One full level conversion and the four rows of the reflection calculator, computed and
// written as the calculators do, for inputs from each block of units and each input kind.
#include <optional>

#include <benchmark/benchmark.h>

#include "arithmetic/level_conversion.h"
#include "arithmetic/level_units.h"
#include "arithmetic/number_text.h"
#include "arithmetic/power_of_ten.h"
#include "arithmetic/reflection_conversion.h"

namespace {

void BM_FullLevelConversion(benchmark::State& state) {
  ombrix::FormatSettings.DecimalSeparator = '.';
  ombrix::InitLevelUnits();
  const int from = static_cast<int>(state.range(0));
  const double value = static_cast<double>(state.range(1)) / 10;
  const ombrix::ResultFormat format;
  for (auto _ : state) {
    for (const std::optional<double>& row : ombrix::GuardedLevelRows(from, value, 50))
      benchmark::DoNotOptimize(format.ResultOrInf(row));
  }
  state.SetLabel(ombrix::LevelUnitNames.Name(from));
}

void BM_ReflectionRows(benchmark::State& state) {
  ombrix::FormatSettings.DecimalSeparator = '.';
  const int kind = static_cast<int>(state.range(0));
  const double value = static_cast<double>(state.range(1)) / 10;
  for (auto _ : state) {
    for (int row = 0; row < ombrix::kReflectionRowCount; ++row) {
      benchmark::DoNotOptimize(
          ombrix::ReflectionRowText(row, ombrix::GuardedReflectionValue(kind, row, value)));
    }
  }
}

void BM_PowerOfTen(benchmark::State& state) {
  long double e = static_cast<long double>(state.range(0)) / 100;
  for (auto _ : state) {
    benchmark::DoNotOptimize(e);
    benchmark::DoNotOptimize(ombrix::PowerOfTen(e));
  }
}

// -10 dBm (the typical calculation), 12.3 uV and 0.5 W; values are given in tenths.
BENCHMARK(BM_FullLevelConversion)
    ->Args({ombrix::kDbm, -100})
    ->Args({ombrix::kMicrovolt, 123})
    ->Args({ombrix::kWatt, 5});
// VSWR 2, coefficient 0.5 and return loss 20 dB.
BENCHMARK(BM_ReflectionRows)
    ->Args({ombrix::kVswrInput, 20})
    ->Args({ombrix::kCoefficientInput, 5})
    ->Args({ombrix::kReturnLossInput, 200});
// A whole exponent (repeated squaring) and a fractional one (through the power of two).
BENCHMARK(BM_PowerOfTen)->Arg(1500)->Arg(-1234);

}  // namespace
