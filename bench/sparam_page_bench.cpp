// The toolbox's S-parameter page over a two-port file of 10,001 frequencies, on Qt's offscreen
// platform: a change of the shown parameters (the sweep evaluated again, the chart drawn anew
// into a 1600 × 900 image), and a step of the marker (its point evaluated, the results written
// and the chart repainted from its kept picture with the new line). The goals are 50 ms and
// 16 ms. Over a file of 1,000,001 frequencies: opening it until both charts are drawn, with the
// memory the opening took at its peak against the file's size (run alone,
// --benchmark_filter=Open, for the peak to be the opening's; the goals are 1.5 s and 3 × the
// file), and a step of the marker.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtGlobal>
#include <cmath>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include "toolbox/sparam_tool.h"
#include "toolkit/application.h"

namespace {

constexpr int kFrequencies = 10001;
constexpr int kMillion = 1'000'001;

// A two-port from 1 GHz in steps of `step` GHz: a line of falling phase with a slowly swinging
// match, written a line at a time.
QString WriteTwoPort(const QTemporaryDir& folder, int frequencies, double step) {
  const QString path = folder.filePath("sweep.s2p");
  std::ofstream file(path.toStdString());
  file << "# GHz S MA R 50\n";
  for (int k = 0; k < frequencies; ++k) {
    const double frequency = 1 + k * step;
    const double match = 0.1 + 0.05 * std::sin(k * 0.01);
    const double phase = std::fmod(-36.0 * frequency, 360.0);
    file << std::to_string(frequency) + ' ' + std::to_string(match) + " 10 0.9 " +
                std::to_string(phase) + " 0.9 " + std::to_string(phase) + ' ' +
                std::to_string(match) + " -20\n";
  }
  return path;
}

struct Page {
  QTemporaryDir folder;
  ombrix::toolbox::SparamTool tool;
  QImage image{1600, 900, QImage::Format_ARGB32_Premultiplied};

  explicit Page(int frequencies = kFrequencies) {
    tool.SetDigits(ombrix::toolbox::ToolPage::kDefaultDigits);
    tool.OpenFiles({WriteTwoPort(folder, frequencies, 10.0 / (frequencies - 1))});
    tool.FileList().Reading().WaitUntilIdle();
    Drawn();
  }
  void Drawn() {
    tool.TraceMaking().WaitUntilIdle();
    Repaint();
  }
  void Repaint() {
    QPainter painter(&image);
    tool.Plot().Render(painter, QRectF(0, 0, 1600, 900));
  }
};

void BM_ChangeShownParameters(benchmark::State& state) {
  Page page;
  QCheckBox* s21 = page.tool.ParameterBox("S21");
  for (auto _ : state) {
    s21->toggle();
    page.Drawn();
  }
}
BENCHMARK(BM_ChangeShownParameters)->Unit(benchmark::kMillisecond);

void BM_MoveMarker(benchmark::State& state) {
  Page page;
  int step = 1;
  for (auto _ : state) {
    page.tool.StepMarker(step);
    step = -step;
    page.Repaint();
  }
}
BENCHMARK(BM_MoveMarker)->Unit(benchmark::kMillisecond);

// The process's resident memory now and at its peak, in MiB.
struct Memory {
  double now;
  double peak;
};
Memory MemoryUsed() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  QFile status(QStringLiteral("/proc/self/statm"));
  double pages = 0;
  if (status.open(QIODevice::ReadOnly)) pages = status.readAll().split(' ').value(1).toDouble();
  return {pages * static_cast<double>(getpagesize()) / (1 << 20),
          static_cast<double>(usage.ru_maxrss) / 1024};
}

void BM_OpenMillionPoints(benchmark::State& state) {
  QTemporaryDir folder;
  const QString path = WriteTwoPort(folder, kMillion, 10.0 / (kMillion - 1));
  const Memory before = MemoryUsed();
  for (auto _ : state) {
    ombrix::toolbox::SparamTool tool;
    tool.SetDigits(ombrix::toolbox::ToolPage::kDefaultDigits);
    tool.OpenFiles({path});
    tool.FileList().Reading().WaitUntilIdle();
    tool.TraceMaking().WaitUntilIdle();
    QImage image{1600, 900, QImage::Format_ARGB32_Premultiplied};
    QPainter painter(&image);
    tool.Plot().Render(painter, QRectF(0, 0, 1600, 900));
  }
  const Memory after = MemoryUsed();
  const double fileMiB = static_cast<double>(QFile(path).size()) / (1 << 20);
  state.counters["file_MiB"] = fileMiB;
  state.counters["peak_MiB"] = after.peak;
  // What opening took beyond what the process held before: the file, its sweep and traces.
  state.counters["opening_per_file"] = (after.peak - before.now) / fileMiB;
}
BENCHMARK(BM_OpenMillionPoints)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_MoveMarkerMillionPoints(benchmark::State& state) {
  Page page(kMillion);
  int step = 1;
  for (auto _ : state) {
    page.tool.StepMarker(step);
    step = -step;
    page.Repaint();
  }
}
BENCHMARK(BM_MoveMarkerMillionPoints)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  ombrix::toolkit::Application application("ombrix-bench");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
