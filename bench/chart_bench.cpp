// Drawing a scan's chart to a file, as `ombrix scan --plot` does once per run: a trace of
// 1,000,001 points from 30 MHz to 1 GHz with two limits and their margin lines, written as
// SVG and as PNG, each run making and ending its own offscreen application as the command
// line's does. The counter "bytes" is the file's size; the reduction of the trace to pixel
// columns is timed alone as well.
#include <cmath>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "charts/chart_file.h"
#include "charts/line_drawing.h"

namespace {

using ombrix::charts::ChartLine;
using ombrix::charts::LineRole;
using ombrix::charts::LogFrequencyChart;

constexpr int kIntervals = 1'000'000;

// A noise floor with narrow emissions every 33 MHz, near the limits as a real scan is.
LogFrequencyChart RadiatedScan() {
  LogFrequencyChart chart;
  chart.title = "radiated emission, 3 m";
  chart.valueAxisTitle = "level [dBuV/m]";
  chart.markersName = "peaks";
  ChartLine trace{"level", LineRole::kTrace, {}};
  trace.points.reserve(kIntervals + 1);
  unsigned noise = 12345;
  for (int k = 0; k <= kIntervals; ++k) {
    const double frequency = 30e6 + 970e6 * k / kIntervals;
    noise = noise * 1664525U + 1013904223U;
    const double offset = std::remainder(frequency, 33.3e6) / 0.1e6;
    trace.points.push_back(
        {frequency, 15 + 6.0 * (noise >> 8) / (1 << 24) + std::max(0.0, 25 - offset * offset)});
  }
  chart.lines.push_back(std::move(trace));
  for (const double offset : {0.0, 10.0}) {
    const std::string name = offset == 0 ? "class B" : "class A";
    chart.lines.push_back(
        {name,
         LineRole::kLimit,
         {{30e6, 40 + offset}, {230e6, 40 + offset}, {230e6, 47 + offset}, {1e9, 47 + offset}}});
    chart.lines.push_back(
        {name + " − 6 dB",
         LineRole::kMarginLine,
         {{30e6, 34 + offset}, {230e6, 34 + offset}, {230e6, 41 + offset}, {1e9, 41 + offset}}});
  }
  for (int number = 1; number <= 10; ++number)
    chart.markers.push_back({number, 33.3e6 * (number + 1), 40});
  return chart;
}

void WriteChart(benchmark::State& state, const char* name) {
  const LogFrequencyChart chart = RadiatedScan();
  const std::filesystem::path path = std::filesystem::temp_directory_path() / name;
  for (auto _ : state) {
    if (auto error = ombrix::charts::WriteChartFile(chart, path.string())) {
      state.SkipWithError(error->c_str());
      break;
    }
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
  std::filesystem::remove(path);
}

void BM_WriteSvg(benchmark::State& state) {
  WriteChart(state, "ombrix-chart-bench.svg");
}
BENCHMARK(BM_WriteSvg)->Unit(benchmark::kMillisecond);

void BM_WritePng(benchmark::State& state) {
  WriteChart(state, "ombrix-chart-bench.png");
}
BENCHMARK(BM_WritePng)->Unit(benchmark::kMillisecond);

void BM_ReduceTraceToColumns(benchmark::State& state) {
  const LogFrequencyChart chart = RadiatedScan();
  const ombrix::charts::FrequencyAxis frequencies(30e6, 1e9, 60, 780);
  const auto values = ombrix::charts::ValueAxis::Spanning(0, 60, 400, 40);
  for (auto _ : state)
    benchmark::DoNotOptimize(
        ombrix::charts::LineDrawing(chart.lines.front().points, frequencies, values, 0.5));
}
BENCHMARK(BM_ReduceTraceToColumns)->Unit(benchmark::kMillisecond);

}  // namespace
