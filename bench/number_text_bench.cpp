// FormatResult and PlainNumberText beside snprintf("%.17Lg") on the same spread of values.
#include <cmath>
#include <cstdio>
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

BENCHMARK(BM_FormatResult);
BENCHMARK(BM_PlainNumberText);
BENCHMARK(BM_Snprintf);

}  // namespace
