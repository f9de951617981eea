// ParseNumber on a typical entry, and on texts of growing length that it must read in full:
// the time per character stays flat from a kilobyte to a megabyte.
#include <string>

#include <benchmark/benchmark.h>

#include "entry/number_entry.h"

namespace {

void BM_ParseTypicalEntry(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(ombrix::ParseNumber("-12.345e-3"));
}

// "0.000…01e<n + 1>", which is 1.
void BM_ParseLongFraction(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  const std::string text = "0." + std::string(n, '0') + "1e" + std::to_string(n + 1);
  for (auto _ : state)
    benchmark::DoNotOptimize(ombrix::ParseNumber(text));
  state.SetBytesProcessed(state.iterations() * static_cast<long>(text.size()));
  state.SetComplexityN(state.range(0));
}

// "1e-999…9", which is 0.
void BM_ParseLongExponent(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  const std::string text = "1e-" + std::string(n, '9');
  for (auto _ : state)
    benchmark::DoNotOptimize(ombrix::ParseNumber(text));
  state.SetBytesProcessed(state.iterations() * static_cast<long>(text.size()));
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_ParseTypicalEntry);
BENCHMARK(BM_ParseLongFraction)->RangeMultiplier(8)->Range(1 << 10, 1 << 20)->Complexity();
BENCHMARK(BM_ParseLongExponent)->RangeMultiplier(8)->Range(1 << 10, 1 << 20)->Complexity();
