// The toolbox's S-parameter page over a two-port file of 10,001 frequencies, on Qt's offscreen
// platform: a change of the shown parameters (the sweep evaluated again, the chart drawn anew
// into a 1600 × 900 image), and a step of the marker (its point evaluated, the results written
// and the chart repainted from its kept picture with the new line). The goals are 50 ms and
// 16 ms.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtGlobal>
#include <cmath>
#include <string>

#include <benchmark/benchmark.h>

#include "toolbox/sparam_tool.h"
#include "toolkit/application.h"

namespace {

constexpr int kFrequencies = 10001;

// A two-port from 1 to 11 GHz: a line of falling phase with a slowly swinging match.
QString WriteTwoPort(const QTemporaryDir& folder) {
  std::string text = "# GHz S MA R 50\n";
  for (int k = 0; k < kFrequencies; ++k) {
    const double frequency = 1 + k * 1e-3;
    const double match = 0.1 + 0.05 * std::sin(k * 0.01);
    const double phase = std::fmod(-36.0 * frequency, 360.0);
    text += std::to_string(frequency) + ' ' + std::to_string(match) + " 10 0.9 " +
            std::to_string(phase) + " 0.9 " + std::to_string(phase) + ' ' + std::to_string(match) +
            " -20\n";
  }
  const QString path = folder.filePath("sweep.s2p");
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(text.data(), static_cast<qint64>(text.size()));
  return path;
}

struct Page {
  QTemporaryDir folder;
  ombrix::toolbox::SparamTool tool;
  QImage image{1600, 900, QImage::Format_ARGB32_Premultiplied};

  Page() {
    tool.SetDigits(ombrix::toolbox::ToolPage::kDefaultDigits);
    tool.OpenFile(WriteTwoPort(folder));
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
    page.Repaint();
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

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  ombrix::toolkit::Application application("ombrix-bench");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
