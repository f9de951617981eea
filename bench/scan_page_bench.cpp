// The toolbox's page "Scan against a limit" over a conducted scan from 150 kHz to 30 MHz with
// a factor table, against the built-in class B quasi-peak limit, on Qt's offscreen platform.
// Over 100,001 points: a change of an entry (the required margin), evaluated and judged off
// the interface thread, shown and the chart repainted into a 1600 × 900 image, and a zoom or
// a pan of the chart, which only repaints it. Over 1,000,001 points, the interface thread's
// share alone: the keystroke (the goal is 16 ms) and the showing of its result with the
// repaint.
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <QtGlobal>
#include <chrono>
#include <cmath>
#include <fstream>
#include <memory>

#include <benchmark/benchmark.h>

#include "arithmetic/level_units.h"
#include "toolbox/scan_tool.h"
#include "toolkit/application.h"

namespace {

using ombrix::toolbox::FrequencyChartView;
using ombrix::toolbox::ScanTool;

const QSize kImageSize(1600, 900);

// A noise floor with narrow emissions every 1.5 MHz, near the limit as a real scan is.
void WriteScan(const std::string& path, int intervals) {
  std::ofstream file(path);
  file << "Frequency [Hz];Level [dBuV]\n";
  file.precision(12);  // a million frequencies apart at six digits would repeat
  unsigned noise = 12345;
  for (int k = 0; k <= intervals; ++k) {
    const double frequency = 150e3 * std::pow(200.0, static_cast<double>(k) / intervals);
    noise = noise * 1664525U + 1013904223U;
    const double offset = std::remainder(frequency, 1.5e6) / 20e3;
    file << frequency << ';'
         << 20 + 6.0 * (noise >> 8) / (1 << 24) + std::max(0.0, 30 - offset * offset) << '\n';
  }
}

class ScanPage {
 public:
  explicit ScanPage(int intervals) {
    WriteScan(folder_.filePath("scan.csv").toStdString(), intervals);
    std::ofstream(folder_.filePath("lisn.csv").toStdString()) << "MHz dB\n0.1 0.5\n30 1.2\n";
    page_.SetDigits(4);
    page_.Scans().SetWords({folder_.filePath("scan.csv")});
    page_.Corrections().SetWords({folder_.filePath("lisn.csv"), QStringLiteral("10")});
    page_.Limits().SetWords({QStringLiteral("cispr32-b-conducted-qp")});
    page_.Evaluation().WaitUntilIdle();
    Chart().resize(kImageSize);
  }

  ScanTool& Page() { return page_; }
  FrequencyChartView& Chart() { return page_.ChartView(); }
  void Repaint() { Chart().render(&image_); }

 private:
  QTemporaryDir folder_;
  ScanTool page_;
  QImage image_{kImageSize, QImage::Format_ARGB32_Premultiplied};
};

// Made once the application is there and ended before it.
ScanPage* madePage = nullptr;
ScanPage* madeLargePage = nullptr;

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_EntryChangeEvaluatesAndRepaints(benchmark::State& state) {
  ScanPage& page = *madePage;
  QLineEdit* margin = page.Page().Entry(QStringLiteral("margin")).Field();
  bool odd = false;
  for (auto _ : state) {
    margin->setText((odd = !odd) ? QStringLiteral("3") : QStringLiteral("6"));
    page.Page().Evaluation().WaitUntilIdle();
    page.Repaint();
  }
}
BENCHMARK(BM_EntryChangeEvaluatesAndRepaints)->Unit(benchmark::kMillisecond);

// The interface thread over 1,000,001 points: state.range(0) 0 times the keystroke, 1 the
// showing of the judgement that follows it and the repaint; the evaluation between is
// waited for untimed.
void BM_MillionPointsInterfaceThread(benchmark::State& state) {
  ScanPage& page = *madeLargePage;
  QLineEdit* margin = page.Page().Entry(QStringLiteral("margin")).Field();
  const bool showing = state.range(0) == 1;
  bool odd = false;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    margin->setText((odd = !odd) ? QStringLiteral("3") : QStringLiteral("6"));
    double seconds = SecondsSince(start);
    page.Page().Evaluation().WaitForWorker();
    start = std::chrono::steady_clock::now();
    page.Page().Evaluation().WaitUntilIdle();
    page.Repaint();
    state.SetIterationTime(showing ? SecondsSince(start) : seconds);
  }
}
BENCHMARK(BM_MillionPointsInterfaceThread)
    ->ArgName("showing")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(4)  // a fixed count: the keystroke's time alone would call for thousands
    ->Unit(benchmark::kMillisecond);

void BM_WheelZoomRepaints(benchmark::State& state) {
  ScanPage& page = *madePage;
  page.Chart().ShowWhole();
  page.Repaint();
  const QPointF middle = page.Chart().Frame()->plot.center();
  int notches = 1;
  for (auto _ : state) {
    QWheelEvent wheel(middle, middle, QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&page.Chart(), &wheel);
    notches = -notches;
    page.Repaint();
  }
}
BENCHMARK(BM_WheelZoomRepaints)->Unit(benchmark::kMillisecond);

void BM_PanRepaints(benchmark::State& state) {
  ScanPage& page = *madePage;
  page.Chart().ShowWhole();
  page.Repaint();
  const QPoint middle = page.Chart().Frame()->plot.center().toPoint();
  QTest::mousePress(&page.Chart(), Qt::LeftButton, Qt::NoModifier, middle);
  int step = 40;
  for (auto _ : state) {
    QTest::mouseMove(&page.Chart(), middle + QPoint(step, 0));
    step = -step;
    page.Repaint();
  }
  QTest::mouseRelease(&page.Chart(), Qt::LeftButton, Qt::NoModifier, middle);
}
BENCHMARK(BM_PanRepaints)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  ombrix::toolkit::Application application("ombrix-bench");
  ombrix::InitLevelUnits();
  benchmark::Initialize(&argc, argv);
  const auto made = std::make_unique<ScanPage>(100'000);
  madePage = made.get();
  const auto madeLarge = std::make_unique<ScanPage>(1'000'000);
  madeLargePage = madeLarge.get();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
