/*
 * Builds the read-only table of a scan's peaks. The constructor labels the columns with the sweeps
 * headings and sorts by peak number. ShowPeaks fills one row per peak: NumberItem cells for every
 * column before the note, which sort by their parsed value, and a plain text cell for the note.
 * TabSeparatedText reads the header and the cells in their current sorted order. keyPressEvent
 * puts that text on the clipboard when the copy key is pressed. Sorting is off while rows are
 * written and on again afterwards.
 */
#include "toolbox/peaks_table.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "sweeps/scan_texts.h"

namespace ombrix::toolbox {
namespace {

// A cell that sorts by its number where it has one, before the cells without.
class NumberItem : public QTableWidgetItem {
 public:
  NumberItem(const std::string& text, std::optional<double> value)
      : QTableWidgetItem(QString::fromStdString(text)),
        value_(value.value_or(std::numeric_limits<double>::infinity())) {
    setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The cell is read-only by its flags as well as by the table's edit triggers.
    setFlags(flags() & ~Qt::ItemIsEditable);
  }

  bool operator<(const QTableWidgetItem& other) const override {
    // Values are compared only when both cells are NumberItems; any other pairing falls back to
    // the base class's text order.
    if (const auto* number = dynamic_cast<const NumberItem*>(&other))
      return value_ < number->value_;
    return QTableWidgetItem::operator<(other);
  }

 private:
  double value_;
};

// A column's header as the page's headings are written: "Level [dB]".
QString Capitalized(std::string_view header) {
  QString text = QString::fromUtf8(header.data(), static_cast<qsizetype>(header.size()));
  // Only the first character is raised: "level [dB]" becomes "Level [dB]", and an empty heading
  // stays empty.
  if (!text.isEmpty()) text[0] = text[0].toUpper();
  return text;
}

}  // namespace

PeaksTable::PeaksTable(QWidget* parent) : QTableWidget(0, kColumnCount, parent) {
  QStringList headers;
  for (int column = 0; column < kColumnCount; ++column)
    headers << Capitalized(
        sweeps::PeakHeader(static_cast<sweeps::PeakColumn>(column), UnitPrefixes::kSi));
  setHorizontalHeaderLabels(headers);
  setAccessibleName(tr("Peaks"));
  verticalHeader()->hide();
  // The corner button, which selects every cell, is found as a button child and given a name a
  // screen reader can speak.
  if (auto* corner = findChild<QAbstractButton*>())
    corner->setAccessibleName(tr("Select all peaks"));
  horizontalHeader()->setStretchLastSection(true);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSortingEnabled(true);
  sortByColumn(kNumber, Qt::AscendingOrder);
}

void PeaksTable::ShowPeaks(std::span<const sweeps::ScanPeak> peaks, const ResultFormat& numbers) {
  setSortingEnabled(false);
  setRowCount(static_cast<int>(peaks.size()));
  for (int row = 0; row < rowCount(); ++row) {
    const auto cells =
        sweeps::PeakCells(peaks[static_cast<std::size_t>(row)], numbers, UnitPrefixes::kSi);
    // Every column before kNote holds a number cell; the note is the one text column.
    for (int column = 0; column < kNote; ++column) {
      const sweeps::PeakCell& cell = cells[static_cast<std::size_t>(column)];
      setItem(row, column, new NumberItem(cell.text, cell.number));
    }
    auto* note = new QTableWidgetItem(QString::fromStdString(cells[kNote].text));
    note->setFlags(note->flags() & ~Qt::ItemIsEditable);
    setItem(row, kNote, note);
  }
  setSortingEnabled(true);
  resizeColumnsToContents();
}

QString PeaksTable::TabSeparatedText() const {
  QString text;
  for (int column = 0; column < columnCount(); ++column)
    text += (column > 0 ? "\t" : "") + horizontalHeaderItem(column)->text();
  text += '\n';
  for (int row = 0; row < rowCount(); ++row) {
    for (int column = 0; column < columnCount(); ++column)
      text += (column > 0 ? "\t" : "") + item(row, column)->text();
    text += '\n';
  }
  return text;
}

void PeaksTable::keyPressEvent(QKeyEvent* event) {
  // The whole table is copied, whatever is selected, and the event is not passed on, so the base
  // class's own copy does not run.
  if (event->matches(QKeySequence::Copy)) {
    QApplication::clipboard()->setText(TabSeparatedText());
    return;
  }
  QTableWidget::keyPressEvent(event);
}

}  // namespace ombrix::toolbox
