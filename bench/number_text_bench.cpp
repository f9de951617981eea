// FormatResult and PlainNumberText beside snprintf("%.17Lg") on the same spread of values, and
// the text of N significant digits over the doubles a sweep writes.
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "arithmetic/number_text.h"

namespace {

std::vector<long double> SpreadOfMagnitudes() {
  std::vector<long double> values;
  for (int exponent = -300; exponent <= 300; exponent += 7) {
    values.push_back(1.2345678901234567L * std::pow(10.0L, exponent));
    values.push_back(-9.87654321L * std::pow(10.0L, exponent));
  }
  return values;
}

// Doubles of both signs from 1E-9 to 1E3, as a sweep's magnitudes, levels, angles, VSWRs,
// impedances and group delays are.
std::vector<double> SweepLikeValues() {
  std::vector<double> values;
  for (int k = 0; k < 1000; ++k) {
    const double sign = k % 2 == 0 ? 1 : -1;
    values.push_back(sign * (1 + 0.00731 * k) * std::pow(10.0, k % 13 - 9));
  }
  return values;
}

template <typename Format>
void RunOverSpread(benchmark::State& state, Format format) {
  const std::vector<long double> values = SpreadOfMagnitudes();
  for (auto _ : state) {
    for (long double x : values)
      benchmark::DoNotOptimize(format(x));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}

void BM_FormatResult(benchmark::State& state) {
  RunOverSpread(state, ombrix::FormatResult);
}
void BM_PlainNumberText(benchmark::State& state) {
  RunOverSpread(state, ombrix::PlainNumberText);
}
void BM_Snprintf(benchmark::State& state) {
  RunOverSpread(state, [](long double x) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17Lg", x);
    return buffer[0];
  });
}

// The argument is the count of significant digits: sweeps write 6 unless told otherwise.
void BM_SignificantDigitsText(benchmark::State& state) {
  ombrix::FormatSettings.DecimalSeparator = '.';
  const int digits = static_cast<int>(state.range(0));
  const std::vector<double> values = SweepLikeValues();
  for (auto _ : state) {
    for (double x : values)
      benchmark::DoNotOptimize(ombrix::SignificantDigitsText(x, digits));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}

// The same texts written in place into a row, as a sweep's writer builds its rows.
void BM_WriteSignificantDigitsText(benchmark::State& state) {
  ombrix::FormatSettings.DecimalSeparator = '.';
  const int digits = static_cast<int>(state.range(0));
  const std::vector<double> values = SweepLikeValues();
  std::array<char, ombrix::kNumberTextRoom> row;
  for (auto _ : state) {
    for (double x : values)
      benchmark::DoNotOptimize(ombrix::WriteSignificantDigitsText(row.data(), x, digits));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}

BENCHMARK(BM_FormatResult);
BENCHMARK(BM_PlainNumberText);
BENCHMARK(BM_Snprintf);
BENCHMARK(BM_SignificantDigitsText)->Arg(6)->Arg(17);
BENCHMARK(BM_WriteSignificantDigitsText)->Arg(6)->Arg(17);

}  // namespace
