// S-parameter file: Touchstone files opened by the Open button, by dropping them on the page,
// from the recent files or from the command line, overlaid in distinct colours. At the
// marker's frequency every quantity of each shown parameter, as `ombrix sparam` names and
// writes them (sweeps/); the band summary of a band typed in; the table exported as
// `ombrix sparam --format csv` writes it.
//
//   amp.s2p with S11 = 0.5∠0 at 1 GHz, marker "1 GHz":  "S11 VSWR" 3.000, "S11 R [ohm]" 150.0,
//   the frequency and the group delays in prefixed units: "frequency" 1 GHz
#pragma once

#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QStringList>
#include <QToolButton>
#include <complex>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "arithmetic/number_text.h"
#include "arithmetic/si_prefix.h"
#include "sweeps/sparameter_sweep.h"
#include "toolbox/background_runner.h"
#include "toolbox/band_summary.h"
#include "toolbox/network_file_list.h"
#include "toolbox/parameter_picker.h"
#include "toolbox/smith_chart.h"
#include "toolbox/sweep_chart.h"
#include "toolbox/sweep_traces.h"
#include "toolbox/tool_page.h"

namespace ombrix::toolbox {

class SparamTool : public ToolPage {
 public:
  static constexpr int kRecentCount = 8;

  SparamTool();

  // Shows the files over those open once read, off the interface thread; one that cannot be
  // read says why under its line. Either way each becomes the first of the recent files.
  void OpenFiles(const QStringList& paths);
  const std::vector<NetworkFile>& Files() const { return files_->Files(); }
  NetworkFileList& FileList() const { return *files_; }
  // The line under the file's name that says why it cannot be read.
  QLabel* FileProblem(int index) const { return files_->Note(static_cast<std::size_t>(index)); }
  QStringList RecentFiles() const { return recent_; }

  // The box of a parameter such as "S21", if the open files have its ports and few enough
  // of them for the matrix of boxes; the picker, whose list a larger network gets.
  QCheckBox* ParameterBox(const QString& name) const;
  ParameterPicker& Picker() const { return *picker_; }
  std::vector<sweeps::Parameter> ShownParameters() const;

  // Moves the marker to the previous (-1) or next (+1) frequency of the first file.
  void StepMarker(int steps);
  // The marker's frequency: the first file's frequency nearest the one typed, if any.
  std::optional<long double> MarkerFrequency() const;

  QPushButton* OpenButton() const { return open_; }
  QToolButton* RecentButton() const { return recentButton_; }
  QLabel* SummaryText() const { return summary_; }
  SweepChart& Plot() const { return *plot_; }
  // The traces of the chart and the Smith chart are made off the interface thread.
  BackgroundRunner& TraceMaking() { return *traces_; }
  BackgroundRunner& Summarising() { return *summaries_; }  // the band summary's likewise
  SmithChart& Smith() const { return *smith_; }

  // The chart with its marker as an 800 × 450 SVG or a 1600 × 900 PNG, by the file's
  // extension; what went wrong, or nothing.
  std::optional<QString> SaveChart(const QString& path);

  // The first file as `ombrix sparam --format csv` writes it at the page's digits; what went
  // wrong, or nothing.
  std::optional<QString> ExportCsv(const QString& path) const;

  void SaveTo(QSettings& settings) const override;
  void RestoreFrom(const QSettings& settings) override;
  std::vector<QWidget*> FocusOrder() const override;

 protected:
  ActionOutcome Calculate(PageFields& fields) override;
  void ArrangeResults() override;
  void ShowExtras() override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void CreateFileControls();
  void CreateEntries();
  void CreateCharts();
  void OpenAsked();
  void ExportCsvAsked();
  void SaveChartAsked();
  // Draws the chosen quantity of every shown parameter of every file.
  void ShowTraces();
  // Shows the files as now read: the parameters they have, the marker at the first one's
  // first frequency where none is set.
  void FilesChanged();
  void ShowParameterBoxes();
  void ShowRecentFiles();
  void ParametersChanged();
  // The first file that has a sweep: the one whose frequencies the marker takes.
  const NetworkFile* MarkerFile() const;
  // The frequency typed in the entry `key`, blanks around it and before its unit allowed; none
  // where the entry is empty or holds no frequency.
  std::optional<long double> TypedFrequency(const QString& key) const;
  void ShowSummary(const ResultFormat& numbers);
  // A result row's number and its prefixed unit, in the unit column.
  void ShowNumberInUnit(int row, const SiParts& parts);

  QStringList recent_;
  std::vector<ResultName> rows_;
  QPushButton* open_;
  QToolButton* recentButton_;
  QPushButton* exportCsv_;
  NetworkFileList* files_;
  ParameterPicker* picker_;
  QLabel* summary_;
  SweepChart* plot_;
  SmithChart* smith_;
  QScrollArea* resultView_;  // the marker's results, beside the Smith chart
  // The file of each trace of the Smith chart, which keeps the points' Γ.
  std::vector<std::size_t> reflectionFiles_;
  QPushButton* saveChart_;
  int traceGeneration_ = 0;       // counts the changes of files and parameters
  std::vector<int> tracesDrawn_;  // the generation and choices the chart shows
  int digits_ = kDefaultDigits;
  // Destroyed first: each waits for what it makes.
  std::unique_ptr<BackgroundRunner> traces_;
  std::unique_ptr<BackgroundRunner> summaries_;
};

}  // namespace ombrix::toolbox
