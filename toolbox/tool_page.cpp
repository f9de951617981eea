/*
 * Lays out a tool page: a title and summary, then a grid of choices and entries, the tool's
 * blocks, a status line, the results and a copy button, with side columns or a Smith chart beside
 * them. AddEntry, AddChoice and FollowEdits connect every edit to Recalculate. Recalculate first
 * runs ArrangeResults. Once SetDigits has made the page live, it then clears the old marks, status
 * and results, runs Calculate, marks unparsed entries, empties the results on any early ending and
 * runs ShowExtras. SetResults must have made a result table before any live Recalculate, or any
 * call to CopyAllText, FocusOrder or Results.
 */
#include "toolbox/tool_page.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <cassert>
#include <stdexcept>
#include <utility>

#include "arithmetic/float_model.h"
#include "toolbox/page_panel.h"
#include "toolbox/panel_fields.h"
#include "toolkit/application.h"

namespace ombrix::toolbox {
namespace {

// Line("Frequency", "2.4", "GHz") gives "Frequency\t2.4\tGHz\n"; an empty unit still leaves its
// tab.
QString Line(const QString& name, const QString& value, const QString& unit) {
  return name + '\t' + value + '\t' + unit + '\n';
}

// Each entry that is not a number says why under its field.
void MarkUnparsed(const ActionOutcome& outcome) {
  for (const UnparsedEntry& unparsed : outcome.unparsed) {
    const auto* entry = dynamic_cast<const EntryCopy*>(unparsed.field);
    assert(entry != nullptr && "the tools read their entries through EntryCopy");
    // The reason comes from the entry's text and the code that reading it returned.
    entry->Line().ShowProblem(NotANumberReason(entry->Text(), unparsed.code));
  }
}

}  // namespace

ToolPage::ToolPage(QString key, const QString& title, const QString& summary, QWidget* parent)
    : QWidget(parent),
      key_(std::move(key)),
      title_(new QLabel(title, this)),
      entryGrid_(new QGridLayout),
      blocks_(new QVBoxLayout),
      resultsSlot_(new QVBoxLayout),
      body_(new QHBoxLayout),
      status_(new QLabel(this)),
      copyAll_(new QPushButton(tr("Copy all"), this)) {
  setAccessibleName(title);
  QFont titleFont = title_->font();
  // The title is 1.3 times the page's font size, in bold.
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
  titleFont.setBold(true);
  title_->setFont(titleFont);
  title_->setAccessibleName(title);
  auto* about = new QLabel(summary, this);
  about->setWordWrap(true);
  about->setAccessibleName(tr("About this tool"));

  status_->setAccessibleName(tr("Status"));
  status_->setWordWrap(true);
  QPalette statusPalette = status_->palette();
  statusPalette.setColor(QPalette::WindowText, kProblemTextColour);
  status_->setPalette(statusPalette);

  copyAll_->setAccessibleName(tr("Copy all entries and results"));
  copyAll_->setToolTip(tr("Copy every entry and result as tab-separated text"));
  connect(copyAll_, &QPushButton::clicked, this,
          [this] { QApplication::clipboard()->setText(CopyAllText()); });

  // Column 1, the entry fields, takes the spare width; the lists of AddChoice span columns 1 and
  // 2.
  entryGrid_->setColumnStretch(1, 1);
  entryGrid_->setVerticalSpacing(1);
  auto* copyRow = new QHBoxLayout;
  copyRow->addWidget(copyAll_);
  copyRow->addStretch();

  auto* column = new QVBoxLayout;
  column->addLayout(entryGrid_);
  column->addLayout(blocks_);
  column->addWidget(status_);
  column->addLayout(resultsSlot_);
  column->addLayout(copyRow);
  column->addStretch();
  // The column's 3 parts are weighed against a side column's stretch, such as the chart's 2.
  body_->addLayout(column, 3);

  auto* page = new QVBoxLayout(this);
  page->addWidget(title_);
  page->addWidget(about);
  page->addSpacing(fontMetrics().height() / 2);
  page->addLayout(body_, 1);
}

void ToolPage::SetDigits(int digits) {
  // The first call makes the page live, and from then on every edit recalculates.
  digits_ = digits;
  live_ = true;
  Recalculate();
}

void ToolPage::Recalculate() {
  // Runs even before the page is live, so the rows follow its choices while it is built and
  // restored.
  ArrangeResults();
  if (!live_) return;
  for (EntryLine* line : Entries())
    line->ShowProblem({});
  status_->clear();
  results_->Clear();
  PageFields fields(*this, Entries(), digits_);
  ActionOutcome outcome;
  try {
    outcome = Calculate(fields);
  } catch (const FloatingPointError& failure) {
    // A number beyond what the calculation can carry, such as an entry beyond the double
    // range: said in the status line, the floating-point unit set right again.
    status_->setText(QString::fromStdString(RecoverFromUnguardedFailure(failure)));
    outcome.ending = ActionOutcome::Ending::kOutOfRange;
  }
  MarkUnparsed(outcome);  // while the fields it names still exist
  // Any ending but kCompleted empties the table, including rows the calculation had already
  // written.
  if (outcome.ending != ActionOutcome::Ending::kCompleted) results_->Clear();
  ShowExtras();
}

EntryLine& ToolPage::Entry(const QString& key) const {
  // Searches the virtual Entries, so tools that keep their own lines are covered; an unknown key
  // throws std::out_of_range.
  for (EntryLine* line : Entries())
    if (line->Key() == key) return *line;
  throw std::out_of_range("the tool has no entry " + key.toStdString());
}

// Gives nullptr for an unknown key.
QComboBox* ToolPage::Choice(const QString& key) const {
  for (const ChoiceLine& choice : choices_)
    if (choice.key == key) return choice.list;
  return nullptr;
}

QString ToolPage::CopyAllText() const {
  QString text;
  for (const ChoiceLine& choice : choices_)
    text += Line(choice.caption->text(), choice.list->currentText(), {});
  // Entries whose field is disabled are left out.
  for (const EntryLine* line : Entries())
    if (line->Field()->isEnabled()) text += Line(line->Caption(), line->Text(), line->Unit());
  for (int row = 0; row < results_->RowCount(); ++row) {
    const ResultName& name = results_->Name(row);
    text += Line(Capitalised(name.quantity), results_->Number(row), results_->UnitShown(row));
  }
  return text;
}

void ToolPage::SaveTo(QSettings& settings) const {
  settings.remove(key_);  // entries the tool no longer has
  settings.beginGroup(key_);
  // Stores choices by index, entries by text, and each unit list's index under the entry's key
  // followed by "Unit".
  for (const ChoiceLine& choice : choices_)
    settings.setValue(choice.key, choice.list->currentIndex());
  for (const EntryLine* line : Entries()) {
    settings.setValue(line->Key(), line->Text());
    if (line->Units() != nullptr)
      settings.setValue(line->Key() + QStringLiteral("Unit"), line->Units()->currentIndex());
  }
  settings.endGroup();
}

// A missing key falls back to the current value, and an index outside the list is ignored, so an
// absent or foreign setting leaves the page as it is.
void ToolPage::RestoreFrom(const QSettings& settings) {
  const QString group = key_ + '/';
  for (const ChoiceLine& choice : choices_) {
    const int index = settings.value(group + choice.key, choice.list->currentIndex()).toInt();
    if (index >= 0 && index < choice.list->count()) choice.list->setCurrentIndex(index);
  }
  for (EntryLine* line : Entries()) {
    // setText fires textChanged and so Recalculate, which computes nothing until the page is live.
    line->Field()->setText(settings.value(group + line->Key(), line->Text()).toString());
    if (QComboBox* units = line->Units()) {
      const int index =
          settings.value(group + line->Key() + QStringLiteral("Unit"), units->currentIndex())
              .toInt();
      // A separator is no unit: a file that names one keeps the unit shown.
      if (index >= 0 && index < units->count() && !units->itemText(index).isEmpty())
        units->setCurrentIndex(index);
    }
  }
}

// The order is choices, each entry's own widgets, the results, Copy all, and then Save chart where
// the page has one.
std::vector<QWidget*> ToolPage::FocusOrder() const {
  std::vector<QWidget*> order;
  for (const ChoiceLine& choice : choices_)
    order.push_back(choice.list);
  for (const EntryLine* line : Entries())
    for (QWidget* widget : line->FocusOrder())
      order.push_back(widget);
  for (QWidget* widget : results_->FocusOrder())
    order.push_back(widget);
  order.push_back(copyAll_);
  if (saveChart_ != nullptr) order.push_back(saveChart_);
  return order;
}

// Plain pointers; the page keeps ownership of its lines.
std::vector<EntryLine*> ToolPage::Entries() const {
  std::vector<EntryLine*> lines;
  for (const auto& line : entries_)
    lines.push_back(line.get());
  return lines;
}

EntryLine& ToolPage::AddEntry(const EntrySpec& spec) {
  entries_.push_back(std::make_unique<EntryLine>(spec, *entryGrid_, nextGridRow_, *this));
  // Each line takes two grid rows, as each choice does in AddChoice.
  nextGridRow_ += 2;
  FollowEdits(*entries_.back());
  return *entries_.back();
}

EntryLine& ToolPage::AddEntry(const EntrySpec& spec, const QStringList& units, int exampleUnit) {
  entries_.push_back(
      std::make_unique<EntryLine>(spec, units, exampleUnit, *entryGrid_, nextGridRow_, *this));
  nextGridRow_ += 2;
  FollowEdits(*entries_.back());
  return *entries_.back();
}

QComboBox& ToolPage::AddChoice(const QString& key, const QString& caption, const QStringList& items,
                               int example) {
  auto* label = new QLabel(caption, this);
  auto* list = new QComboBox(this);
  list->addItems(items);
  // Set before the connection below, so showing the example runs no calculation.
  list->setCurrentIndex(example);
  list->setAccessibleName(caption);
  label->setBuddy(list);
  label->setAccessibleName(caption);
  entryGrid_->addWidget(label, nextGridRow_, 0);
  entryGrid_->addWidget(list, nextGridRow_, 1, 1, 2);
  // The choice's second grid row is a half-line spacer.
  entryGrid_->setRowMinimumHeight(nextGridRow_ + 1, fontMetrics().height() / 2);
  nextGridRow_ += 2;
  choices_.push_back({key, label, list});
  connect(list, &QComboBox::currentIndexChanged, this, &ToolPage::Recalculate);
  return *list;
}

void ToolPage::AddBlock(QWidget* block, int position) {
  // A position of -1 adds the block after the others.
  blocks_->insertWidget(position, block);
}

void ToolPage::AddSideColumn(QWidget* column, int stretch) {
  body_->addWidget(column, stretch);
}

void ToolPage::SetResults(const std::vector<ResultName>& rows, int columns) {
  // A first table goes at the end of the slot; a later one takes the place of the table it
  // replaces.
  int place = -1;  // the old table's, or the end
  if (results_ != nullptr) {
    place = resultsSlot_->indexOf(results_);
    resultsSlot_->removeWidget(results_);
    results_->hide();
    results_->deleteLater();  // once the events that may still name it are done
  }
  results_ = new ResultTable(rows, columns, this);
  results_->setAccessibleName(tr("Results"));
  resultsSlot_->insertWidget(place, results_);
  // A new table brings new focusable widgets.
  FocusOrderChanged();
}

void ToolPage::PlaceResultsIn(QBoxLayout* slot) {
  // With no table made yet, only the tables SetResults makes later go to `slot`.
  if (results_ != nullptr) {
    resultsSlot_->removeWidget(results_);
    slot->addWidget(results_);
  }
  resultsSlot_ = slot;
}

void ToolPage::AddChart() {
  chart_ = new SmithChart(this);
  saveChart_ = new QPushButton(tr("Save chart…"), this);
  saveChart_->setAccessibleName(tr("Save the Smith chart as SVG or PNG"));
  connect(saveChart_, &QPushButton::clicked, this, &ToolPage::SaveChart);
  auto* column = new QVBoxLayout;
  column->addWidget(chart_, 1);
  column->addWidget(saveChart_, 0, Qt::AlignRight);
  // The chart's column takes 2 parts of the width against the entries' 3.
  body_->addLayout(column, 2);
}

void ToolPage::FollowEdits(EntryLine& line) {
  connect(line.Field(), &QLineEdit::textChanged, this, &ToolPage::Recalculate);
  if (line.Units() != nullptr)
    connect(line.Units(), &QComboBox::currentIndexChanged, this, &ToolPage::Recalculate);
}

std::optional<QString> ToolPage::AskChartFile(const QString& title, const QString& suggestedName) {
  const QString svg = tr("SVG drawing (*.svg)");
  const QString png = tr("PNG picture (*.png)");
  QString format = svg;
  QString file =
      QFileDialog::getSaveFileName(this, title, suggestedName, svg + ";;" + png, &format);
  if (file.isEmpty()) return std::nullopt;
  // A name without an extension takes the chosen filter's: "plot" with the PNG filter becomes
  // "plot.png". A name with any other extension is kept as typed.
  if (QFileInfo(file).suffix().isEmpty()) file += format == png ? ".png" : ".svg";
  return file;
}

void ToolPage::SaveChart() {
  const std::optional<QString> file =
      AskChartFile(tr("Save the Smith chart"), tr("smith-chart.svg"));
  if (!file) return;
  constexpr int kSavedSize = 600;
  // Save returns error text only on failure, and that text is shown in an error message.
  if (const std::optional<QString> error = chart_->Save(*file, kSavedSize, devicePixelRatioF())) {
    toolkit::Application::Instance().Show({toolkit::Application::Instance().Title(),
                                           tr("The chart could not be saved: %1").arg(*error),
                                           toolkit::Message::Kind::Error,
                                           toolkit::Message::Button::Ok});
  }
}

}  // namespace ombrix::toolbox
