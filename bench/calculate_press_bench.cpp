// One press of the level converter's Calculate in the real window on Qt's offscreen platform:
// from the click to the 18 updated result fields.
#include <QTest>
#include <QtGlobal>

#include <benchmark/benchmark.h>

#include "toolkit/application.h"
#include "window/unit1.h"

namespace {

void BM_LevelCalculatePress(benchmark::State& state) {
  ombrix::TForm1& form = *ombrix::Form1;
  form.Edit1->SetText("-10");
  form.ListBox1->SetItemIndex(7);  // dBm
  for (auto _ : state) {
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    benchmark::DoNotOptimize(form.Find<ombrix::toolkit::Edit>("Label1_17")->Text());
  }
}
// Ten repetitions, reported as their mean, median and spread.
BENCHMARK(BM_LevelCalculatePress)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  ombrix::toolkit::Application application("ombrix-bench");
  application.CreateForm(ombrix::Form1);
  ombrix::Form1->show();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
