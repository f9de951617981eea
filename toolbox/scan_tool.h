// Scan against a limit: emission scans read from files, corrected by factor tables, constants
// and a preamplifier's gain and by the distance, and judged against limit lines, as
// `ombrix scan` does (sweeps/), shown as a chart to zoom into, a verdict line per limit and
// the table of peaks; the points exported as csv and the chart as SVG or PNG.
//
//   a scan at 61 dBuV from 150 to 500 kHz against cispr32-b-conducted-qp:
//   "cispr32-b-conducted-qp  FAIL  worst margin -5 dB at 500 kHz"
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <memory>
#include <vector>

#include "sweeps/emission_scan.h"
#include "sweeps/judged_scan.h"
#include "toolbox/background_runner.h"
#include "toolbox/frequency_chart_view.h"
#include "toolbox/peaks_table.h"
#include "toolbox/scan_evaluation.h"
#include "toolbox/source_list.h"
#include "toolbox/tool_page.h"
#include "toolbox/verdict_box.h"

namespace ombrix::toolbox {

class ScanTool : public ToolPage {
 public:
  ScanTool();

  SourceList& Scans() const { return *scans_; }
  SourceList& Corrections() const { return *corrections_; }
  SourceList& Gains() const { return *gains_; }
  SourceList& Limits() const { return *limits_; }
  FrequencyChartView& ChartView() const { return *chart_; }
  PeaksTable& Peaks() const { return *peaks_; }
  QComboBox* PeaksOf() const { return peaksOf_; }
  QPushButton* ResetButton() const { return reset_; }
  QLabel* Readout() const { return readout_; }
  // One line per scan and limit: "NAME  PASS  worst margin 5 dB at 150 kHz".
  std::vector<QLabel*> VerdictLines() const { return verdicts_->Lines(); }
  QLabel* Refusals() const { return refusals_; }
  // The files are read and the scans judged off the interface thread; the page shows the
  // latest edit's result when it is there, and says meanwhile that it is at work.
  BackgroundRunner& Evaluation() { return *runner_; }
  QLabel* Working() const { return working_; }  // shown while that evaluation runs

  // The points of the scan whose peaks are shown, as `ombrix scan --format csv` writes them,
  // and the whole chart as --plot draws it; what went wrong, or nothing.
  std::optional<QString> ExportCsv(const QString& path) const;
  std::optional<QString> SaveChart(const QString& path) const;

  void SaveTo(QSettings& settings) const override;
  void RestoreFrom(const QSettings& settings) override;
  std::vector<QWidget*> FocusOrder() const override;

 protected:
  ActionOutcome Calculate(PageFields& fields) override;
  // Files dropped on the page outside the lists are scans.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  using Judged = NamedJudgement;

  // The page built in steps: the entries and choices, the lists' and results' wiring, then
  // the two columns.
  void CreateSettings();
  void ConnectLists();
  void ConnectResults();
  QWidget* SourceColumn();
  QWidget* ResultColumn();

  std::optional<sweeps::ScanSettings> ReadSettings(PageFields& fields);
  void ShowEvaluation(ScanEvaluation done);
  void ShowJudgement();
  void ExportCsvAsked();
  void SaveChartAsked();

  SourceList* scans_;
  SourceList* corrections_;
  SourceList* gains_;
  SourceList* limits_;
  FrequencyChartView* chart_;
  QPushButton* reset_;
  QPushButton* saveChart_;
  QLabel* readout_;
  VerdictBox* verdicts_;
  QLabel* refusals_;
  QComboBox* peaksOf_;
  PeaksTable* peaks_;
  QPushButton* copyPeaks_;
  QPushButton* exportCsv_;

  ResultFormat numbers_;
  double requiredMargin_ = 0;
  std::vector<Judged> judged_;
  QStringList refusalTexts_;
  // The files read, by what names them, until the page no longer names them; only the
  // evaluation that runs uses them, and the runner, destroyed first, waits for it.
  ScanFiles files_;
  QLabel* working_;
  std::unique_ptr<BackgroundRunner> runner_;
};

}  // namespace ombrix::toolbox
