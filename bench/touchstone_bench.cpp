// The Touchstone reader over a two-port file of 100,001 frequencies (about 10 MB): from a
// text in memory, and from the file on disk with its one read. The process's peak resident
// memory is reported beside, with the file's size for comparison.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "sweeps/touchstone.h"

namespace {

constexpr int kFrequencies = 100'001;

// Network data as an analyser writes it: a frequency in Hz and eight numbers of nine digits.
std::string TwoPortText() {
  std::string text = "! two-port, 100001 frequencies\n# Hz S RI R 50\n";
  char line[256];
  for (int k = 0; k < kFrequencies; ++k) {
    const double x = k / static_cast<double>(kFrequencies);
    std::snprintf(line, sizeof line, "%d %.9g %.9g %.9g %.9g %.9g %.9g %.9g %.9g\n",
                  1'000'000 + 10'000 * k, 0.1 + x * 0.3, -0.25 * x, 0.9 - 0.1 * x, 0.1 * x,
                  0.001 * x, -0.002 * x, 0.2 + 0.1 * x, -0.3 * x);
    text += line;
  }
  return text;
}

const std::string& Text() {
  static const std::string text = TwoPortText();
  return text;
}

const std::string& FilePath() {
  static const std::string path = [] {
    const std::string name =
        (std::filesystem::temp_directory_path() / "ombrix_touchstone_bench.s2p").string();
    std::ofstream(name, std::ios::binary) << Text();
    return name;
  }();
  return path;
}

void ReportMemory(benchmark::State& state) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  state.counters["file_MB"] = static_cast<double>(Text().size()) / (1024.0 * 1024.0);
}

void ReadFromMemory(benchmark::State& state) {
  for (auto _ : state) {
    auto result = ombrix::sweeps::ReadTouchstone("bench.s2p", Text(), 2);
    if (!std::holds_alternative<ombrix::sweeps::NetworkData>(result))
      state.SkipWithError("refused");
    benchmark::DoNotOptimize(result);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<long>(Text().size()));
  ReportMemory(state);
}
BENCHMARK(ReadFromMemory)->Unit(benchmark::kMillisecond);

void ReadFromFile(benchmark::State& state) {
  for (auto _ : state) {
    auto result = ombrix::sweeps::ReadTouchstoneFile(FilePath(), std::nullopt);
    if (!std::holds_alternative<ombrix::sweeps::NetworkData>(result))
      state.SkipWithError("refused");
    benchmark::DoNotOptimize(result);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<long>(Text().size()));
  ReportMemory(state);
}
BENCHMARK(ReadFromFile)->Unit(benchmark::kMillisecond);

}  // namespace
