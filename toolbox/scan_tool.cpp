/*
 * Runs the scan page. The constructor builds the setting fields, wires the lists and result
 * widgets, then lays out the sources beside the results. A list change or a recalculation calls
 * Calculate, which reads the fields on the interface thread into a ScanRequest. It hands the
 * request to the runner, which calls EvaluateScans with files_; the step returned from there
 * passes the result to ShowEvaluation. ShowEvaluation stores the judged scans and refusals, and
 * ShowJudgement redraws the combo box, verdicts, refusals, chart and peaks from them. numbers_ and
 * requiredMargin_ are written together with each result, so the display uses the format and margin
 * that evaluation ran with. SaveTo and RestoreFrom keep the four lists' words.
 */
#include "toolbox/scan_tool.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <utility>

#include "arithmetic/level_units.h"
#include "entry/number_entry.h"
#include "sweeps/builtin_limits.h"
#include "sweeps/scan_chart.h"
#include "toolbox/file_stamp.h"
#include "toolbox/page_panel.h"
#include "toolbox/tools.h"
#include "toolbox/unit_symbols.h"

namespace ombrix::toolbox {
namespace {

// The order matches the detector choice's "PK", "QP", "AV".
constexpr sweeps::Detector kDetectors[] = {sweeps::Detector::kPeak, sweeps::Detector::kQuasiPeak,
                                           sweeps::Detector::kAverage};
// "As the file says" and then the frequency units as powers of ten of Hz.
constexpr int kFrequencyExponents[] = {0, 3, 6, 9};
// Columns 2 to 9 are offered, so choice index 0 means column 2.
constexpr int kFirstValueColumn = 2;
constexpr int kLastValueColumn = 9;

// A number entry's value; empty text is `empty`, a text that is no number says why under it.
std::optional<std::optional<double>> ReadOptionalNumber(EntryCopy& entry) {
  const std::string text = entry.Text();
  // Text made only of spaces counts as empty.
  if (text.find_first_not_of(' ') == std::string::npos) return std::optional<double>();
  const ParseResult number = ParseNumber(NormalizeEntry(text));
  if (number.code != 0) {
    entry.Line().ShowProblem(NotANumberReason(text, number.code));
    return std::nullopt;
  }
  return std::optional<double>(static_cast<double>(number.value));
}

QPushButton* Button(const QString& text, const QString& name, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setAccessibleName(name);
  button->setToolTip(name);
  return button;
}

// The built-in limits are offered by name, the first at hand.
SourceList* MakeLimitList(QWidget* parent) {
  QStringList builtins;
  for (const std::string& name : sweeps::BuiltinLimitNames())
    builtins << QString::fromStdString(name);
  // The first built-in name is offered as the default word; value(0) gives an empty text if there
  // is none.
  return new SourceList(
      {QObject::tr("Limits"), QObject::tr("Add a limit file…"), QObject::tr("Choose limit files"),
       QObject::tr("Add a built-in limit"), builtins.value(0), builtins, true},
      parent);
}

}  // namespace

ScanTool::ScanTool()
    : ToolPage(QStringLiteral("scan"), ToolTitle(kScanTool),
               tr("Emission scans corrected by factor tables, constants, a preamplifier's gain "
                  "and the distance, and judged against limit lines: the chart, a verdict per "
                  "limit and the peaks. Drop scan files here or add them.")),
      scans_(new SourceList(
          {tr("Scans"), tr("Add a scan file…"), tr("Choose scan files"), {}, {}, {}, false}, this)),
      corrections_(new SourceList({tr("Corrections (dB, added)"),
                                   tr("Add a factor file…"),
                                   tr("Choose factor files"),
                                   tr("Add a constant"),
                                   QStringLiteral("0"),
                                   {},
                                   true},
                                  this)),
      gains_(new SourceList({tr("Preamplifier gain (dB, subtracted)"),
                             tr("Add a gain file…"),
                             tr("Choose a gain file"),
                             tr("Add a constant gain"),
                             QStringLiteral("0"),
                             {},
                             true},
                            this)),
      limits_(MakeLimitList(this)),
      chart_(new FrequencyChartView(this)),
      reset_(Button(tr("&Whole chart"), tr("Show the whole chart"), this)),
      saveChart_(Button(tr("Save chart…"), tr("Save the chart as SVG or PNG"), this)),
      readout_(new QLabel(this)),
      verdicts_(new VerdictBox(this)),
      refusals_(new QLabel(this)),
      peaksOf_(new QComboBox(this)),
      peaks_(new PeaksTable(this)),
      copyPeaks_(Button(tr("Copy peaks"), tr("Copy the peaks as tab-separated text"), this)),
      exportCsv_(Button(tr("Export points…"), tr("Export the scan's points as csv"), this)),
      working_(new QLabel(tr("Reading the files and judging the scans…"), this)),
      runner_(std::make_unique<BackgroundRunner>(this)) {
  // The fields and widgets are connected before the columns that hold them are added to the page.
  CreateSettings();
  ConnectLists();
  ConnectResults();
  AddBlock(SourceColumn());
  AddSideColumn(ResultColumn(), 5);
}

void ScanTool::CreateSettings() {
  QStringList readingUnits;
  for (const QString& unit : LevelUnitList())
    readingUnits << ShownUnit(unit);
  AddChoice(QStringLiteral("readingUnit"), tr("Reading unit"), readingUnits, kDbuV);
  AddChoice(QStringLiteral("frequencyUnit"), tr("Frequency unit"),
            {tr("as the file says"), QStringLiteral("Hz"), QStringLiteral("kHz"),
             QStringLiteral("MHz"), QStringLiteral("GHz")},
            0);
  QStringList columns;
  for (int column = kFirstValueColumn; column <= kLastValueColumn; ++column)
    columns << QString::number(column);
  AddChoice(QStringLiteral("column"), tr("Value column"), columns, 0);
  AddChoice(QStringLiteral("detector"), tr("Detector of the scans"), {"PK", "QP", "AV"}, 0);
  AddEntry({QStringLiteral("measuredAt"), tr("Measured at"), QStringLiteral("m"), {}});
  AddEntry({QStringLiteral("judgedAt"), tr("Judged at"), QStringLiteral("m"), {}});
  AddEntry(
      {QStringLiteral("margin"), tr("Required margin"), QStringLiteral("dB"), QStringLiteral("0")});
  SetResults({});
  // The page's own result table has no rows and stays hidden, because results are shown in the
  // chart, verdicts and peaks.
  Results().hide();
  CopyAllButton()->hide();
}

void ScanTool::ConnectLists() {
  working_->setAccessibleName(working_->text());
  working_->hide();
  // The "Reading the files…" label is visible only while the runner is busy.
  runner_->SetBusyListener([this](bool busy) { working_->setVisible(busy); });
  for (SourceList* list : {scans_, corrections_, gains_, limits_}) {
    // An edit can add or remove lines, and with them focusable widgets, so the focus order is
    // refreshed after each recalculation.
    list->SetChangeListener([this] {
      Recalculate();
      FocusOrderChanged();
    });
  }
  // The page accepts drops through dragEnterEvent and dropEvent.
  setAcceptDrops(true);
}

void ScanTool::ConnectResults() {
  chart_->setAccessibleName(tr("Chart of the scans against the limits"));
  chart_->SetReadoutListener([this](const QString& text) { readout_->setText(text); });
  readout_->setAccessibleName(tr("Frequency and level under the cursor"));
  // The readout's width is set from a sample text of full length, so the buttons beside it do not
  // shift as the cursor moves.
  readout_->setMinimumWidth(
      fontMetrics().horizontalAdvance(QStringLiteral("f = 000.0 MHz   level = -000.0 dB")));
  connect(reset_, &QPushButton::clicked, chart_, &FrequencyChartView::ShowWhole);
  connect(saveChart_, &QPushButton::clicked, this, &ScanTool::SaveChartAsked);
  connect(exportCsv_, &QPushButton::clicked, this, &ScanTool::ExportCsvAsked);
  connect(copyPeaks_, &QPushButton::clicked, this,
          [this] { QApplication::clipboard()->setText(peaks_->TabSeparatedText()); });
  peaksOf_->setAccessibleName(tr("The scan whose peaks are shown"));
  // activated is emitted only on the user's choice, so the setCurrentIndex in ShowJudgement does
  // not call back into it.
  connect(peaksOf_, &QComboBox::activated, this, [this] { ShowJudgement(); });

  refusals_->setWordWrap(true);
  refusals_->setAccessibleName(tr("What cannot be judged"));
  QPalette refusalPalette = refusals_->palette();
  refusalPalette.setColor(QPalette::WindowText, kProblemTextColour);
  refusals_->setPalette(refusalPalette);
}

QWidget* ScanTool::SourceColumn() {
  auto* sources = new QWidget(this);
  auto* sourceColumn = new QVBoxLayout(sources);
  sourceColumn->setContentsMargins(0, 0, 0, 0);
  for (SourceList* list : {scans_, corrections_, gains_, limits_})
    sourceColumn->addWidget(list);
  return sources;
}

// The chart with its readout and buttons, the verdicts and refusals, then the peaks.
QWidget* ScanTool::ResultColumn() {
  auto* chartButtons = new QHBoxLayout;
  chartButtons->addWidget(readout_, 1);
  chartButtons->addWidget(reset_);
  chartButtons->addWidget(saveChart_);
  auto* peakButtons = new QHBoxLayout;
  auto* peaksOfCaption = new QLabel(tr("&Peaks of"), this);
  peaksOfCaption->setAccessibleName(tr("Peaks of"));
  peaksOfCaption->setBuddy(peaksOf_);
  peakButtons->addWidget(peaksOfCaption);
  peakButtons->addWidget(peaksOf_, 1);
  peakButtons->addWidget(copyPeaks_);
  peakButtons->addWidget(exportCsv_);
  auto* results = new QWidget(this);
  auto* resultColumn = new QVBoxLayout(results);
  resultColumn->setContentsMargins(0, 0, 0, 0);
  resultColumn->addWidget(chart_, 3);
  resultColumn->addLayout(chartButtons);
  resultColumn->addWidget(working_);
  resultColumn->addWidget(verdicts_);
  resultColumn->addWidget(refusals_);
  resultColumn->addLayout(peakButtons);
  resultColumn->addWidget(peaks_, 2);
  results->setMinimumHeight(480);
  return results;
}

ActionOutcome ScanTool::Calculate(PageFields& fields) {
  // Margin and settings are both read before deciding, so a bad margin and a bad distance each
  // show their problem in the same pass.
  const std::optional<std::optional<double>> margin = ReadOptionalNumber(fields.Entry("margin"));
  std::optional<sweeps::ScanSettings> settings = ReadSettings(fields);
  ScanRequest request;
  request.lists = {scans_->Words(), corrections_->Words(), gains_->Words(), limits_->Words()};
  request.layout.valueColumn = kFirstValueColumn + Choice(QStringLiteral("column"))->currentIndex();
  // Index 0, "as the file says", leaves frequencyExponent unset.
  if (const int unit = Choice(QStringLiteral("frequencyUnit"))->currentIndex(); unit > 0)
    request.layout.frequencyExponent = kFrequencyExponents[unit - 1];
  // A bad margin or bad distances still send the lists, so their notes appear, but nothing is
  // judged.
  request.entriesRead = settings && margin;
  if (settings) {
    // A reading below 0 V, A or W is bad data, refused with its line.
    request.layout.linearReadings = IsLinearUnit(settings->readingUnit);
    request.settings = std::move(*settings);
  }
  // An empty margin means 0 dB; a bad one also gives 0, but then no scan is judged.
  request.requiredMargin = margin ? margin->value_or(0) : 0;
  // The format is captured now so that the numbers are shown as they were when this evaluation was
  // requested.
  const ResultFormat numbers = fields.Format();
  runner_->Run([this, request = std::move(request), numbers]() mutable {
    const double requiredMargin = request.requiredMargin;
    // files_ is used from the background task; the header allows ScanFiles to serve one evaluation
    // at a time.
    auto done = std::make_shared<ScanEvaluation>(EvaluateScans(std::move(request), files_));
    return [this, done, numbers, requiredMargin] {
      // The format and margin are written only alongside the evaluation that used them.
      numbers_ = numbers;
      requiredMargin_ = requiredMargin;
      ShowEvaluation(std::move(*done));
    };
  });
  return {};
}

void ScanTool::dragEnterEvent(QDragEnterEvent* event) {
  // Any drag carrying URLs is accepted here; dropEvent decides whether they become scans.
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void ScanTool::dropEvent(QDropEvent* event) {
  // Dropped files go to the scan list only.
  if (scans_->AddDroppedFiles(*event->mimeData())) event->acceptProposedAction();
}

std::optional<sweeps::ScanSettings> ScanTool::ReadSettings(PageFields& fields) {
  sweeps::ScanSettings settings;
  settings.readingUnit = Choice(QStringLiteral("readingUnit"))->currentIndex();
  // The choice index selects from kDetectors, which has the same three entries as the choice.
  settings.detector = kDetectors[Choice(QStringLiteral("detector"))->currentIndex()];
  EntryCopy& measuredEntry = fields.Entry("measuredAt");
  EntryCopy& judgedEntry = fields.Entry("judgedAt");
  const auto measured = ReadOptionalNumber(measuredEntry);
  const auto judged = ReadOptionalNumber(judgedEntry);
  if (!measured || !judged) return std::nullopt;
  // When only one distance is given, the problem is shown under the empty one: measured 3 with
  // judged left empty marks "Judged at".
  if (measured->has_value() != judged->has_value()) {
    (measured->has_value() ? judgedEntry : measuredEntry)
        .Line()
        .ShowProblem(tr("Give both distances, or neither."));
    return std::nullopt;
  }
  // When neither distance is given, the settings keep their default distances.
  if (measured->has_value()) settings.distances = {**measured, **judged};
  return settings;
}

void ScanTool::ShowEvaluation(ScanEvaluation done) {
  const std::array<SourceList*, kScanListCount> lists{scans_, corrections_, gains_, limits_};
  for (std::size_t list = 0; list < lists.size(); ++list) {
    const std::vector<QString>& notes = done.lineNotes[list];
    // The lines as the evaluation found them; an edit since brings its own result.
    if (static_cast<int>(notes.size()) != lists[list]->Count()) continue;
    for (std::size_t line = 0; line < notes.size(); ++line)
      lists[list]->ShowProblem(static_cast<int>(line), notes[line]);
  }
  judged_ = std::move(done.judged);
  refusalTexts_ = std::move(done.refusals);
  ShowJudgement();
}

void ScanTool::ShowJudgement() {
  // The scan whose peaks are shown stays chosen by its name while it is there.
  const QString chosen = peaksOf_->currentText();
  peaksOf_->clear();
  for (const Judged& judged : judged_)
    peaksOf_->addItem(judged.name);
  peaksOf_->setCurrentIndex(std::max(0, peaksOf_->findText(chosen)));
  // The combo box is enabled only when there is more than one scan to choose from.
  peaksOf_->setEnabled(judged_.size() > 1);

  // described gathers the verdicts, refusals and peaks as the chart's accessible description.
  QStringList described = verdicts_->Show(judged_, numbers_);
  refusals_->setText(refusalTexts_.join('\n'));
  refusals_->setVisible(!refusalTexts_.isEmpty());
  if (!refusalTexts_.isEmpty()) described << refusalTexts_;

  charts::LogFrequencyChart chart;
  if (!judged_.empty()) {
    // The index is at least 0 here, because the combo box was filled from the non-empty judged_
    // and set to 0 or above.
    const Judged& shown = judged_.at(static_cast<std::size_t>(peaksOf_->currentIndex()));
    std::vector<sweeps::ScanTrace> traces;  // each scan's, in list order
    for (const Judged& judged : judged_)
      traces.push_back({judged.name.toStdString(), judged.judged.trace});
    // Every scan's trace is drawn, but the peaks and the scan shown are those of the chosen one
    // only.
    chart =
        sweeps::ScanChart(shown.scan, {}, std::move(traces), shown.judged.peaks, requiredMargin_);
    peaks_->ShowPeaks(shown.judged.peaks, numbers_);
    described << tr("Peaks of %1:").arg(shown.name) << peaks_->TabSeparatedText();
  } else {
    // With no scan, the peaks table is emptied and the chart is set to an empty default chart.
    peaks_->setRowCount(0);
  }
  chart_->SetChart(std::move(chart));
  chart_->setAccessibleDescription(described.join('\n'));
}

void ScanTool::SaveTo(QSettings& settings) const {
  ToolPage::SaveTo(settings);
  // The lists are stored under the page's key, beside what ToolPage::SaveTo writes.
  settings.beginGroup(Key());
  settings.setValue(QStringLiteral("scans"), scans_->Words());
  settings.setValue(QStringLiteral("corrections"), corrections_->Words());
  settings.setValue(QStringLiteral("gains"), gains_->Words());
  settings.setValue(QStringLiteral("limits"), limits_->Words());
  settings.endGroup();
}

void ScanTool::RestoreFrom(const QSettings& settings) {
  ToolPage::RestoreFrom(settings);
  // The settings keys are read back as "<Key>/scans" and so on, matching SaveTo's group.
  const QString group = Key() + '/';
  // A FIFO or a device left in a list would be waited on: only files and words come back.
  const auto saved = [&](const char* key) {
    return WithoutSpecialFiles(settings.value(group + key).toStringList());
  };
  scans_->SetWords(saved("scans"));
  corrections_->SetWords(saved("corrections"));
  gains_->SetWords(saved("gains"));
  limits_->SetWords(saved("limits"));
}

std::vector<QWidget*> ScanTool::FocusOrder() const {
  std::vector<QWidget*> order = ToolPage::FocusOrder();
  // The copy-all button and any widget hidden on the page, such as the empty result table, are
  // dropped from the order.
  std::erase_if(order, [this](QWidget* widget) {
    return widget == CopyAllButton() || !widget->isVisibleTo(this);
  });
  for (SourceList* list : {scans_, corrections_, gains_, limits_})
    for (QWidget* widget : list->FocusOrder())
      order.push_back(widget);
  // The result widgets follow the lists in their on-screen order, top to bottom.
  for (QWidget* widget : std::initializer_list<QWidget*>{chart_, reset_, saveChart_, peaksOf_,
                                                         copyPeaks_, exportCsv_, peaks_})
    order.push_back(widget);
  return order;
}

ToolPage* MakeScanTool() {
  return new ScanTool;
}

}  // namespace ombrix::toolbox
