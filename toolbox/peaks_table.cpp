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

namespace ombrix::toolbox {
namespace {

// A cell that sorts by its number where it has one, before the cells without.
class NumberItem : public QTableWidgetItem {
 public:
  NumberItem(const std::string& text, std::optional<double> value)
      : QTableWidgetItem(QString::fromStdString(text)),
        value_(value.value_or(std::numeric_limits<double>::infinity())) {
    setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFlags(flags() & ~Qt::ItemIsEditable);
  }

  bool operator<(const QTableWidgetItem& other) const override {
    if (const auto* number = dynamic_cast<const NumberItem*>(&other))
      return value_ < number->value_;
    return QTableWidgetItem::operator<(other);
  }

 private:
  double value_;
};

}  // namespace

PeaksTable::PeaksTable(QWidget* parent) : QTableWidget(0, kColumnCount, parent) {
  setHorizontalHeaderLabels({tr("Peak"), tr("Frequency [Hz]"), tr("Level [dB]"), tr("Limit [dB]"),
                             tr("Margin [dB]"), tr("Note")});
  setAccessibleName(tr("Peaks"));
  verticalHeader()->hide();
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
    const sweeps::ScanPeak& peak = peaks[static_cast<std::size_t>(row)];
    const sweeps::ScanPoint& point = peak.point;
    const bool limited = !point.limits.empty() && point.limits.front();
    const std::optional<double> limit = limited ? point.limits.front() : std::nullopt;
    const std::optional<double> margin = limited ? point.margins.front() : std::nullopt;
    setItem(row, kNumber, new NumberItem(std::to_string(peak.number), peak.number));
    setItem(row, kFrequency,
            new NumberItem(PlainNumberText(point.frequency), static_cast<double>(point.frequency)));
    setItem(row, kLevel, new NumberItem(numbers.ResultOrInf(point.level), point.level));
    setItem(row, kLimit, new NumberItem(limited ? numbers.Result(*limit) : std::string(), limit));
    setItem(row, kMargin,
            new NumberItem(limited ? numbers.ResultOrInf(margin) : std::string(), margin));
    auto* note = new QTableWidgetItem(
        peak.remeasureWith
            ? tr("re-measure with %1")
                  .arg(QString::fromUtf8(sweeps::DetectorName(*peak.remeasureWith).data()))
            : QString());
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
  if (event->matches(QKeySequence::Copy)) {
    QApplication::clipboard()->setText(TabSeparatedText());
    return;
  }
  QTableWidget::keyPressEvent(event);
}

}  // namespace ombrix::toolbox
