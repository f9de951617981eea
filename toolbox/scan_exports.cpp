// The scan page's exports: the points of the scan whose peaks are shown as csv, and the chart
// as SVG or PNG, each to a file the user names.
#include <QFileDialog>
#include <QFileInfo>

#include "arithmetic/level_units.h"
#include "charts/chart_painter.h"
#include "charts/picture_file.h"
#include "sweeps/scan_table.h"
#include "sweeps/scan_texts.h"
#include "toolbox/file_saving.h"
#include "toolbox/scan_tool.h"
#include "toolkit/application.h"

namespace ombrix::toolbox {
namespace {

// This digit count is used when the page's format gives no positive number of significant digits.
constexpr int kCsvDigitsWithoutCount = 6;

void ShowFailure(const QString& text) {
  toolkit::Application::Instance().Show({toolkit::Application::Instance().Title(), text,
                                         toolkit::Message::Kind::Error,
                                         toolkit::Message::Button::Ok});
}

}  // namespace

std::optional<QString> ScanTool::ExportCsv(const QString& path) const {
  // The error text is returned rather than shown; ExportCsvAsked shows it.
  if (judged_.empty()) return tr("There is no scan to export.");
  const sweeps::EmissionScan& scan =
      judged_.at(static_cast<std::size_t>(std::max(0, peaksOf_->currentIndex()))).scan;
  const int digits =
      numbers_.SignificantDigits() > 0 ? numbers_.SignificantDigits() : kCsvDigitsWithoutCount;
  sweeps::ScanTableRows rows(
      sweeps::TableSyntax::kCsv,
      sweeps::ScanTableHeaders(LevelUnitNames.Name(scan.Settings().readingUnit),
                               sweeps::LimitNames(scan.Settings())),
      digits);
  std::string block = rows.HeaderRow();
  sweeps::ScanPoint point;
  // Every point is evaluated into the one reused ScanPoint and appended as a csv row.
  for (std::size_t index = 0; index < scan.PointCount(); ++index) {
    scan.Evaluate(index, point);
    rows.AppendRow(point, block);
  }
  // Nothing is returned on success, or SaveFile's error text.
  return SaveFile(path, block);
}

std::optional<QString> ScanTool::SaveChart(const QString& path) const {
  // The title is set on a copy of the chart, so the chart on screen keeps its own.
  charts::LogFrequencyChart chart = chart_->Chart();
  std::vector<std::string> names;
  for (const Judged& judged : judged_)
    names.push_back(judged.name.toStdString());
  std::vector<std::string> limits;
  for (const QString& word : limits_->Words())
    limits.push_back(word.toStdString());
  // The title names every judged scan and every word in the limit list.
  chart.title = sweeps::ScanChartTitle(names, limits);
  const auto paint = [&chart](QPainter& painter, const QRectF& bounds) {
    charts::DrawChart(painter, bounds, chart);
  };
  return SavePicture(path, charts::kReportLayout, paint, QString::fromStdString(chart.title));
}

void ScanTool::ExportCsvAsked() {
  QString file = QFileDialog::getSaveFileName(this, tr("Export the scan's points"),
                                              tr("scan-points.csv"), tr("CSV table (*.csv)"));
  if (file.isEmpty()) return;
  // A name without an extension gets ".csv": "points" becomes "points.csv", and "points.txt" is
  // kept as it is.
  if (QFileInfo(file).suffix().isEmpty()) file += ".csv";
  if (const std::optional<QString> error = ExportCsv(file)) ShowFailure(*error);
}

void ScanTool::SaveChartAsked() {
  // A cancelled dialog returns nothing, and then nothing is saved.
  if (const std::optional<QString> file =
          AskChartFile(tr("Save the chart"), tr("scan-chart.svg"))) {
    if (const std::optional<QString> error = SaveChart(*file)) ShowFailure(*error);
  }
}

}  // namespace ombrix::toolbox
