// The S-parameter page's files: opened by the dialog, dropped on the page or taken from the
// recent files, which the settings keep with the parameters shown; the first file's table
// exported as csv and the chart saved as a picture.
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <algorithm>

#include "charts/picture_file.h"
#include "sweeps/sweep_table.h"
#include "toolbox/file_saving.h"
#include "toolbox/sparam_tool.h"
#include "toolkit/application.h"

namespace ombrix::toolbox {
namespace {

// Keys inside the page's own settings group. SaveTo reaches them through beginGroup(Key()) and
// RestoreFrom through the prefix Key() + '/', so both name the same entries.
const QString kRecentKey = QStringLiteral("recent");
const QString kParametersKey = QStringLiteral("parameters");

// Shows an error box titled with the application's title and a single Ok button; the asked exports
// use it when a save returns a reason.
void ShowFailure(const QString& text) {
  toolkit::Application::Instance().Show({toolkit::Application::Instance().Title(), text,
                                         toolkit::Message::Kind::Error,
                                         toolkit::Message::Button::Ok});
}

}  // namespace

// Each path is removed wherever it is and put back in front, so it appears once and later paths
// end up ahead of earlier ones. For example, recent {a, b} and paths {b, c} give {b, a}, then {c,
// b, a}. The list is then cut to kRecentCount entries.
void SparamTool::OpenFiles(const QStringList& paths) {
  for (const QString& path : paths) {
    recent_.removeAll(path);
    recent_.prepend(path);
  }
  while (recent_.size() > kRecentCount)
    recent_.removeLast();
  // An empty list (a cancelled dialog, or a drop with no local files) still rebuilds the menu and
  // is passed on to the file list.
  ShowRecentFiles();
  files_->Open(paths);
  FocusOrderChanged();
}

// Rebuilds the menu from scratch. Each action keeps its own copy of the path, so choosing it
// reopens that file and moves it to the front; the button stays disabled while there are no recent
// files.
void SparamTool::ShowRecentFiles() {
  QMenu* menu = recentButton_->menu();
  menu->clear();
  for (const QString& path : recent_)
    menu->addAction(path, this, [this, path] { OpenFiles({path}); });
  recentButton_->setEnabled(!recent_.isEmpty());
}

void SparamTool::OpenAsked() {
  const QStringList paths = QFileDialog::getOpenFileNames(
      this, tr("Open Touchstone files"), {}, tr("Touchstone files (*.s*p *.S*P);;All files (*)"));
  OpenFiles(paths);
}

// The drag is accepted only when at least one URL is a local file. Otherwise it is ignored and no
// drop follows.
void SparamTool::dragEnterEvent(QDragEnterEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); }))
    event->acceptProposedAction();
}

// Non-local URLs among the dropped data are skipped without a message.
void SparamTool::dropEvent(QDropEvent* event) {
  QStringList paths;
  for (const QUrl& url : event->mimeData()->urls())
    if (url.isLocalFile()) paths << url.toLocalFile();
  OpenFiles(paths);
  event->acceptProposedAction();
}

// Exports only the marker file, the first one with a sweep. The csv has a header row and one row
// per point, written at digits_, the digits the last Calculate stored.
std::optional<QString> SparamTool::ExportCsv(const QString& path) const {
  const NetworkFile* file = MarkerFile();
  if (file == nullptr) return tr("No file with a shown parameter is open.");
  const std::vector<sweeps::SweepColumn> columns = sweeps::SweepColumns(file->sweep->Parameters());
  const ResultFormat numbers = ResultFormat::WithSignificantDigits(digits_).value();
  std::string text = sweeps::SweepHeaderRow(columns, sweeps::TableSyntax::kCsv);
  file->sweep->ForEachPoint([&](const sweeps::SweepPoint& point) {
    sweeps::AppendSweepRow(text, columns, numbers, point, sweeps::TableSyntax::kCsv);
  });
  return SaveFile(path, text);
}

void SparamTool::ExportCsvAsked() {
  QString file = QFileDialog::getSaveFileName(this, tr("Export the table"), tr("sparam.csv"),
                                              tr("CSV table (*.csv)"));
  if (file.isEmpty()) return;
  // A suffix is added only where none was typed: "out" becomes "out.csv", while "out.txt" is kept.
  if (QFileInfo(file).suffix().isEmpty()) file += ".csv";
  if (const std::optional<QString> error = ExportCsv(file)) ShowFailure(*error);
}

// Renders through the widget's own Render, so the saved picture includes the marker line.
std::optional<QString> SparamTool::SaveChart(const QString& path) {
  const auto paint = [this](QPainter& painter, const QRectF& bounds) {
    plot_->Render(painter, bounds);
  };
  return SavePicture(path, charts::kReportLayout, paint);
}

void SparamTool::SaveChartAsked() {
  if (const std::optional<QString> file =
          AskChartFile(tr("Save the chart"), tr("sparam-chart.svg"))) {
    if (const std::optional<QString> error = SaveChart(*file)) ShowFailure(*error);
  }
}

void SparamTool::SaveTo(QSettings& settings) const {
  ToolPage::SaveTo(settings);
  settings.beginGroup(Key());
  settings.setValue(kRecentKey, recent_);
  settings.setValue(kParametersKey, picker_->Checked());
  settings.endGroup();
}

// A missing parameters entry falls back to the boxes checked now, and a missing recent entry gives
// an empty list. The menu is rebuilt afterwards so that it matches.
void SparamTool::RestoreFrom(const QSettings& settings) {
  ToolPage::RestoreFrom(settings);
  const QString group = Key() + '/';
  recent_ = settings.value(group + kRecentKey).toStringList();
  picker_->SetChecked(settings.value(group + kParametersKey, picker_->Checked()).toStringList());
  ShowRecentFiles();
}

std::vector<QWidget*> SparamTool::FocusOrder() const {
  std::vector<QWidget*> order{open_, recentButton_, exportCsv_};
  for (QWidget* close : files_->FocusOrder())
    order.push_back(close);
  for (QWidget* widget : picker_->FocusOrder())
    order.push_back(widget);
  for (QWidget* widget : ToolPage::FocusOrder())
    order.push_back(widget);
  order.push_back(plot_);
  order.push_back(saveChart_);
  return order;
}

}  // namespace ombrix::toolbox
