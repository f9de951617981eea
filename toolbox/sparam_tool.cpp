/*
 * Builds the S-parameter page and keeps its results, charts and summary in step with the open
 * files and the entries. A change to the file list runs FilesChanged, and a change to the picker
 * runs ParametersChanged; both bump traceGeneration_ and hand the shown parameters to the list
 * before recalculating. ArrangeResults lays out one frequency row, then one row per column, for
 * every file with a sweep, and Calculate fills those rows in the same order at the marker.
 * ShowExtras remakes the traces on a BackgroundRunner only when the generation or a chart choice
 * changed, and it places the markers on both charts. The marker is always snapped to one of the
 * first sweep file's own frequencies.
 */
#include "toolbox/sparam_tool.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "arithmetic/number_text.h"
#include "arithmetic/si_prefix.h"
#include "entry/number_words.h"
#include "sweeps/sweep_table.h"
#include "toolbox/page_panel.h"
#include "toolbox/tools.h"

namespace ombrix::toolbox {
namespace {

// Keys by which Entry and Choice find the page's entries.
const QString kMarkerKey = QStringLiteral("marker");
const QString kBandFromKey = QStringLiteral("bandFrom");
const QString kBandToKey = QStringLiteral("bandTo");
const QString kShowsKey = QStringLiteral("shows");
const QString kAxisKey = QStringLiteral("axis");

// The charts' column against the controls' 3 parts.
constexpr int kChartsStretch = 7;

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

// What the chart can show, in the order of its list: the sweep's charted quantities.
QStringList ChartChoices() {
  // The list's order must match ChartedQuantities, because ShowTraces indexes that sequence with
  // the chosen row's index.
  QStringList choices;
  for (const sweeps::Quantity quantity : sweeps::ChartedQuantities())
    choices << Text(std::string(sweeps::RowOf(quantity).chartChoice));
  return choices;
}

// The text written into the marker entry, which TypedFrequency later reads back through
// ReadFrequency.
QString FrequencyText(long double frequency) {
  return Text(PlainNumberText(frequency)) + QStringLiteral(" Hz");
}

}  // namespace

SparamTool::SparamTool()
    : ToolPage(QStringLiteral("sparam"), ToolTitle(kSparamTool),
               tr("Every quantity of a Touchstone file's parameters at the marker's frequency: "
                  "magnitude, dB and angle, for a reflection VSWR, return loss, mismatch loss "
                  "and R + jX, for a transmission the group delay. Drop files here to overlay "
                  "them.")),
      open_(new QPushButton(tr("&Open…"), this)),
      recentButton_(new QToolButton(this)),
      exportCsv_(new QPushButton(tr("Export csv…"), this)),
      files_(new NetworkFileList(this)),
      picker_(new ParameterPicker(this)),
      summary_(new QLabel(this)),
      plot_(new SweepChart(this)),
      smith_(new SmithChart(this)),
      resultView_(new QScrollArea(this)),
      saveChart_(new QPushButton(tr("Save chart…"), this)),
      traces_(std::make_unique<BackgroundRunner>(this)),
      summaries_(std::make_unique<BackgroundRunner>(this)) {
  // Without this, drag and drop events never reach dragEnterEvent and dropEvent.
  setAcceptDrops(true);
  CreateFileControls();
  CreateEntries();
  CreateCharts();
  ShowParameterBoxes();
  // The recent button starts disabled until recent files are opened or restored.
  ShowRecentFiles();
}

// Left of the charts, under the entries: the file buttons, the open files, the parameters to
// show and the band summary.
void SparamTool::CreateFileControls() {
  open_->setAccessibleName(tr("Open a Touchstone file"));
  recentButton_->setText(tr("Recent"));
  recentButton_->setAccessibleName(tr("Recent files"));
  // InstantPopup opens the menu on the first click. The menu belongs to the button and is refilled
  // by ShowRecentFiles.
  recentButton_->setPopupMode(QToolButton::InstantPopup);
  recentButton_->setMenu(new QMenu(recentButton_));
  exportCsv_->setAccessibleName(tr("Export the first file's table as csv"));
  connect(open_, &QPushButton::clicked, this, &SparamTool::OpenAsked);
  connect(exportCsv_, &QPushButton::clicked, this, &SparamTool::ExportCsvAsked);
  auto* buttons = new QWidget(this);
  auto* buttonRow = new QHBoxLayout(buttons);
  buttonRow->setContentsMargins(0, 0, 0, 0);
  buttonRow->addWidget(open_);
  buttonRow->addWidget(recentButton_);
  buttonRow->addWidget(exportCsv_);
  buttonRow->addStretch();
  AddBlock(buttons);
  files_->SetChangeListener([this] { FilesChanged(); });
  AddBlock(files_);
  picker_->SetChangeListener([this] { ParametersChanged(); });
  AddBlock(picker_);
  summary_->setAccessibleName(tr("Band summary"));
  summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Plain text, so that file names in the summary are not taken as markup.
  summary_->setTextFormat(Qt::PlainText);
  summary_->setWordWrap(true);
  AddBlock(summary_);
}

void SparamTool::CreateEntries() {
  // Index 0 for the axis is the linear one, as ShowTraces reads it.
  AddChoice(kShowsKey, tr("Chart shows"), ChartChoices(), 0);
  AddChoice(kAxisKey, tr("Frequency axis"), {tr("Linear"), tr("Logarithmic")}, 0);
  AddEntry({kMarkerKey, tr("Marker frequency"), {}, {}});
  AddEntry({kBandFromKey, tr("Summary from"), {}, {}});
  AddEntry({kBandToKey, tr("Summary to"), {}, {}});
}

// Beside the controls, taking most of the page: the chart over the Smith chart and the
// marker's results, which stay in view as the marker moves.
void SparamTool::CreateCharts() {
  saveChart_->setAccessibleName(tr("Save the chart as SVG or PNG"));
  connect(saveChart_, &QPushButton::clicked, this, &SparamTool::SaveChartAsked);
  // Created without a parent; setWidget hands it to the scroll area.
  auto* results = new QWidget;
  auto* resultSlot = new QVBoxLayout(results);
  resultSlot->setContentsMargins(0, 0, 0, 0);
  resultView_->setWidgetResizable(true);
  resultView_->setFrameShape(QFrame::NoFrame);
  resultView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  resultView_->setWidget(results);
  smith_->SetSquare(false);
  auto* lower = new QHBoxLayout;
  // The Smith chart gets one part of the lower row and the results get two; above it, the chart
  // gets three parts of the column against the lower row's two.
  lower->addWidget(smith_, 1);
  lower->addWidget(resultView_, 2);
  auto* chartBlock = new QWidget(this);
  // As high as the page has room for: the window's scroll area, which sizes the page by its
  // preferred height for its width, scrolls only where the charts' least size does not fit.
  chartBlock->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
  auto* chartColumn = new QVBoxLayout(chartBlock);
  chartColumn->setContentsMargins(0, 0, 0, 0);
  chartColumn->addWidget(plot_, 3);
  chartColumn->addLayout(lower, 2);
  chartColumn->addWidget(saveChart_, 0, Qt::AlignRight);
  AddSideColumn(chartBlock, kChartsStretch);
  // The table starts with no rows until ArrangeResults names them. The stretch added below keeps
  // the table at the top of its slot.
  SetResults({});
  PlaceResultsIn(resultSlot);
  resultSlot->addStretch();
  plot_->SetStepListener([this](int step) { StepMarker(step); });
  // A click or drag on the chart writes the nearest frequency of the marker file into the marker
  // entry. Nothing happens while no file has a sweep.
  plot_->SetPickListener([this](double frequency) {
    if (const NetworkFile* file = MarkerFile()) {
      const std::vector<long double>& frequencies = file->data->frequencies;
      Entry(kMarkerKey)
          .Field()
          ->setText(
              FrequencyText(frequencies[sweeps::NearestFrequencyIndex(frequencies, frequency)]));
    }
  });
}

// The parameter boxes are updated before ParametersChanged reads the checked names. The marker is
// set only when MarkerFrequency gives none, that is, when the entry is empty or unreadable.
void SparamTool::FilesChanged() {
  ShowParameterBoxes();
  ParametersChanged();
  if (!MarkerFrequency() && MarkerFile() != nullptr)
    Entry(kMarkerKey).Field()->setText(FrequencyText(MarkerFile()->data->frequencies.front()));
  FocusOrderChanged();
}

QCheckBox* SparamTool::ParameterBox(const QString& name) const {
  return picker_->Box(name);
}

// Goes through `to` first and then `from`, so two ports give {0,0}, {0,1}, {1,0}, {1,1}, keeping
// those whose names are checked. Checked names beyond the open files' port count are ignored, and
// zero ports give an empty list.
std::vector<sweeps::Parameter> SparamTool::ShownParameters() const {
  const int ports = files_->Ports();
  std::vector<sweeps::Parameter> shown;
  const QStringList checked = picker_->Checked();
  for (int to = 0; to < ports; ++to) {
    for (int from = 0; from < ports; ++from) {
      const sweeps::Parameter parameter{to, from};
      if (checked.contains(Text(sweeps::ParameterName(parameter)))) shown.push_back(parameter);
    }
  }
  return shown;
}

// Files without a sweep, such as those that could not be read, are skipped.
const NetworkFile* SparamTool::MarkerFile() const {
  for (const NetworkFile& file : files_->Files())
    if (file.sweep) return &file;
  return nullptr;
}

std::optional<long double> SparamTool::TypedFrequency(const QString& key) const {
  const QString text = Entry(key).Text().trimmed();
  if (text.isEmpty()) return std::nullopt;
  return ReadFrequency(text.toStdString());
}

// Gives none when no file has a sweep or the entry holds no frequency. Otherwise it returns the
// file's own frequency at the index NearestFrequencyIndex picks, so the marker always sits on a
// point of the file.
std::optional<long double> SparamTool::MarkerFrequency() const {
  const NetworkFile* file = MarkerFile();
  const std::optional<long double> typed = TypedFrequency(kMarkerKey);
  if (file == nullptr || !typed) return std::nullopt;
  const std::vector<long double>& frequencies = file->data->frequencies;
  return frequencies[sweeps::NearestFrequencyIndex(frequencies, *typed)];
}

// The index is signed, so that a negative step below zero is clamped instead of wrapping. With 5
// frequencies and the marker at index 4, a step of +1 stays at 4 and rewrites the same text.
void SparamTool::StepMarker(int steps) {
  const NetworkFile* file = MarkerFile();
  const std::optional<long double> marker = MarkerFrequency();
  if (file == nullptr || !marker) return;
  const std::vector<long double>& frequencies = file->data->frequencies;
  const auto index = static_cast<long long>(sweeps::NearestFrequencyIndex(frequencies, *marker));
  const long long next =
      std::clamp(index + steps, 0LL, static_cast<long long>(frequencies.size()) - 1);
  Entry(kMarkerKey).Field()->setText(FrequencyText(frequencies[static_cast<std::size_t>(next)]));
}

void SparamTool::ArrangeResults() {
  // Bumping the generation after new readings makes the next ShowExtras remake the traces.
  if (files_->ReadChanged()) {
    ++traceGeneration_;
    files_->ShowParameters(ShownParameters());
    FocusOrderChanged();  // the list's lines were made anew
  }
  const std::vector<NetworkFile>& files = files_->Files();
  std::vector<ResultName> rows;
  const auto shownFiles = std::count_if(
      files.begin(), files.end(), [](const NetworkFile& file) { return file.sweep != nullptr; });
  // The rows here and the rows Calculate writes must follow the same order: per sweep file, the
  // frequency first and then each column. If they differed, values would land on wrong names.
  for (const NetworkFile& file : files) {
    if (!file.sweep) continue;
    // Several files: each row says whose it is.
    const QString owner = shownFiles > 1 ? QStringLiteral(" (%1)").arg(file.Name()) : QString();
    // The frequency and the group delays show their prefixed units in the unit column.
    rows.push_back({Text(sweeps::kPrefixedFrequencyColumn) + owner, {}});
    for (const sweeps::SweepColumn& column : sweeps::SweepColumns(file.sweep->Parameters()))
      rows.push_back({Text(sweeps::PrefixedColumnHeader(column)) + owner, {}});
  }
  // Compares names and units only. An unchanged list leaves the table as it is, so marker moves do
  // not rebuild it.
  const bool same = std::equal(rows.begin(), rows.end(), rows_.begin(), rows_.end(),
                               [](const ResultName& a, const ResultName& b) {
                                 return a.quantity == b.quantity && a.unit == b.unit;
                               });
  if (same) return;
  rows_ = rows;
  SetResults(rows, 1);
  // As wide as the rows, beside a scroll bar for a table higher than the room it has.
  resultView_->setMinimumWidth(Results().minimumSizeHint().width() +
                               resultView_->verticalScrollBar()->sizeHint().width());
}

ActionOutcome SparamTool::Calculate(PageFields& fields) {
  const ResultFormat numbers = fields.Format();
  // Stored for ExportCsv, which has no fields of its own.
  digits_ = numbers.SignificantDigits();
  // A problem is shown only for an entry whose non-empty text does not read as a frequency; empty
  // entries stay quiet.
  for (const QString& key : {kMarkerKey, kBandFromKey, kBandToKey}) {
    if (!Entry(key).Text().trimmed().isEmpty() && !TypedFrequency(key))
      Entry(key).ShowProblem(
          tr("Not a frequency: expected a number and Hz, kHz, MHz or GHz, "
             "such as 2.4 GHz"));
  }
  // Started before the marker check, so the band summary updates even while there is no marker.
  ShowSummary(numbers);
  const std::optional<long double> marker = MarkerFrequency();
  ActionOutcome outcome;
  if (!marker) {
    outcome.ending = ActionOutcome::Ending::kNotANumber;
    return outcome;
  }
  int row = 0;
  sweeps::SweepPoint point;
  std::string text;
  for (const NetworkFile& file : files_->Files()) {
    if (!file.sweep) continue;
    // Each file is evaluated at its own nearest frequency, so overlaid files can show slightly
    // different frequencies. `point` and `text` are reused across files and cells.
    file.sweep->Evaluate(sweeps::NearestFrequencyIndex(file.data->frequencies, *marker), point);
    ShowNumberInUnit(row, SiWholePartsOf(point.frequency, "Hz", UnitSpelling::kSigns));
    fields.ResultValue(row++, point.frequency);
    const std::vector<sweeps::SweepColumn> columns = sweeps::SweepColumns(file.sweep->Parameters());
    for (std::size_t i = 0; i < columns.size(); ++i) {
      // Cells that have prefixed parts go to the unit column; the rest are formatted as text by
      // AppendSweepCell.
      if (const std::optional<SiParts> parts = sweeps::PrefixedCellParts(
              numbers, columns[i].quantity, point, i, UnitSpelling::kSigns)) {
        ShowNumberInUnit(row, *parts);
      } else {
        text.clear();
        sweeps::AppendSweepCell(text, numbers, columns[i].quantity, point, i);
        fields.Result(row).SetText(text);
      }
      fields.ResultValue(row++, point.values[i]);
    }
  }
  return outcome;
}

void SparamTool::ShowNumberInUnit(int row, const SiParts& parts) {
  Results().SetNumberInUnit(row, Text(parts.number), Text(parts.unit));
}

void SparamTool::ShowExtras() {
  // The generation and both chart choices. A change to the marker alone leaves this equal, so the
  // traces are not remade.
  const std::vector<int> drawn{traceGeneration_, Choice(kShowsKey)->currentIndex(),
                               Choice(kAxisKey)->currentIndex()};
  if (drawn != tracesDrawn_) {
    tracesDrawn_ = drawn;
    ShowTraces();
  }
  const std::optional<long double> marker = MarkerFrequency();
  plot_->SetMarker(marker ? std::optional<double>(static_cast<double>(*marker)) : std::nullopt);
  std::vector<std::optional<std::complex<double>>> markers;
  // Relies on reflectionFiles_ and the Smith chart's traces being set together in ShowTraces, one
  // entry for each trace.
  for (std::size_t k = 0; k < reflectionFiles_.size(); ++k) {
    const std::vector<std::complex<double>>& points = smith_->Traces().at(k).points;
    // Traces of files since closed or read again wait for their own, which are under way.
    const std::size_t index = reflectionFiles_[k];
    const std::vector<NetworkFile>& files = files_->Files();
    const NetworkFile* file = index < files.size() ? &files[index] : nullptr;
    // A trace counts as current only while its file still exists at that index with as many
    // frequencies as the trace has points. Otherwise it gets no marker until its new trace
    // arrives.
    const bool current =
        file != nullptr && file->data && file->data->frequencies.size() == points.size();
    markers.push_back(
        current && marker
            ? std::optional(points[sweeps::NearestFrequencyIndex(file->data->frequencies, *marker)])
            : std::nullopt);
  }
  smith_->SetMarkers(markers);
}

void SparamTool::ShowTraces() {
  const auto chosen = static_cast<std::size_t>(Choice(kShowsKey)->currentIndex());
  TraceRequest request;
  request.quantity = sweeps::ChartedQuantities()[chosen];
  request.linearAxis = Choice(kAxisKey)->currentIndex() == 0;
  const std::vector<NetworkFile>& files = files_->Files();
  // Counts every open file, including those without a sweep.
  request.severalFiles = files.size() > 1;
  for (std::size_t index = 0; index < files.size(); ++index)
    if (files[index].sweep)
      request.files.push_back({index, files[index].Name(), files[index].data, files[index].sweep});
  // MakeTraces runs in the runner's work. The function it returns installs the reflections, their
  // file indices and the chart.
  traces_->Run([this, request = std::move(request)] {
    auto traces = std::make_shared<SweepTraces>(MakeTraces(request));
    return [this, traces] {
      std::vector<SmithTrace> reflections;
      reflectionFiles_.clear();
      for (ReflectionTrace& reflection : traces->reflections) {
        reflections.push_back({reflection.colour, std::move(reflection.points), std::nullopt});
        reflectionFiles_.push_back(reflection.file);
      }
      smith_->SetTraces(std::move(reflections));
      plot_->SetChart(std::move(traces->chart), traces->view);
      // tracesDrawn_ already matches, so this call only places the markers and does not start
      // ShowTraces again.
      ShowExtras();  // the Smith chart's traces and markers
    };
  });
}

void SparamTool::ShowSummary(const ResultFormat& numbers) {
  SummaryRequest request{{}, 0, 0, numbers};
  const std::optional<long double> from = TypedFrequency(kBandFromKey);
  const std::optional<long double> to = TypedFrequency(kBandToKey);
  // Both bounds must read as frequencies. Otherwise the label is cleared through the same runner
  // that posts summaries.
  if (!from || !to) {
    summaries_->Run([this] { return [this] { summary_->clear(); }; });
    return;
  }
  request.from = *from;
  request.to = *to;
  for (const NetworkFile& file : files_->Files())
    if (file.sweep) request.files.push_back({file.Name(), file.data, file.sweep->Parameters()});
  // BandSummaryText runs in the work part, from the copied request; only its text reaches the
  // label.
  summaries_->Run([this, request = std::move(request)] {
    return [this, text = BandSummaryText(request)] { summary_->setText(text); };
  });
}

// Rebuilds the boxes only when the port count changes. Opening a second file with the same ports
// keeps the current boxes and their checks.
void SparamTool::ShowParameterBoxes() {
  const int ports = files_->Ports();
  if (ports == picker_->Ports()) return;
  picker_->SetPorts(ports);
  FocusOrderChanged();
}

// The bump makes ShowExtras remake the traces for the new selection.
void SparamTool::ParametersChanged() {
  ++traceGeneration_;
  files_->ShowParameters(ShownParameters());
  Recalculate();
}

ToolPage* MakeSparamTool() {
  return new SparamTool;
}

}  // namespace ombrix::toolbox
