/*
 * Lays out a tool's result rows in side-by-side grids, splitting the rows evenly over the columns.
 * Each row keeps its caption, number label, unit label and copy button in rows_, in the order
 * given, so a row index is the constructor's index. SetText strips the name's unit off a
 * calculator's text, and SetNumberInUnit takes the number and unit apart. Both go through
 * ShowNumber, which updates the labels, the accessible name and the copy button. SetValue stores a
 * value beside the row, and the row does not show it.
 */
#include "toolbox/result_table.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>

#include "toolbox/unit_symbols.h"

namespace ombrix::toolbox {

QString Capitalised(const QString& text) {
  return text.isEmpty() ? text : text.front().toUpper() + text.mid(1);
}

ResultTable::ResultTable(const std::vector<ResultName>& rows, int columns, QWidget* parent)
    : QWidget(parent) {
  auto* sides = new QHBoxLayout(this);
  sides->setContentsMargins(0, 0, 0, 0);
  sides->setSpacing(fontMetrics().horizontalAdvance(QStringLiteral("MMM")));
  // This rounds up: 7 rows in 2 columns give 4 per column, so the first grid gets 4 rows and the
  // second 3.
  const int perColumn = (static_cast<int>(rows.size()) + columns - 1) / columns;
  // Room for a number of 17 digits with its sign, point and exponent.
  const int numberWidth =
      fontMetrics().horizontalAdvance(QStringLiteral("-0.0000000000000000E-000"));
  QGridLayout* grid = nullptr;
  rows_.reserve(rows.size());
  for (const ResultName& name : rows) {
    const int line = static_cast<int>(rows_.size()) % perColumn;
    if (line == 0) {
      grid = new QGridLayout;
      grid->setVerticalSpacing(2);
      grid->setColumnStretch(1, 1);
      sides->addLayout(grid, 1);
    }
    const QString caption = Capitalised(name.quantity);
    const QString shownUnit = ShownUnit(name.unit);
    auto* quantity = new QLabel(caption, this);
    auto* number = new QLabel(this);
    auto* unit = new QLabel(shownUnit, this);
    auto* copy = new QToolButton(this);

    number->setTextInteractionFlags(Qt::TextSelectableByMouse);
    number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    number->setMinimumWidth(numberWidth);
    // A screen reader announces the number with its unit, and the row's name as its label.
    number->setAccessibleName(tr("No result"));
    number->setAccessibleDescription(caption);
    quantity->setBuddy(number);
    quantity->setAccessibleName(caption);
    unit->setAccessibleName(caption + tr(" unit"));
    copy->setText(tr("Copy"));
    // Rows of one quantity differ by their unit: "Copy voltage level in dBµV".
    const QString what =
        shownUnit.isEmpty() ? name.quantity : tr("%1 in %2").arg(name.quantity, shownUnit);
    copy->setAccessibleName(tr("Copy %1").arg(what));
    copy->setToolTip(tr("Copy the %1").arg(what));
    copy->setEnabled(false);
    // The number label is the context object, so the connection ends with the label; only the
    // number is copied, without its unit.
    connect(copy, &QToolButton::clicked, number,
            [number] { QApplication::clipboard()->setText(number->text()); });

    grid->addWidget(quantity, line, 0);
    grid->addWidget(number, line, 1);
    grid->addWidget(unit, line, 2);
    grid->addWidget(copy, line, 3);
    rows_.push_back({name, shownUnit, number, unit, copy, std::nullopt});
  }
}

void ResultTable::SetText(int row, const QString& text) {
  Row& shown = rows_.at(Index(row));
  QString number = text;
  // "6.990 dB" with unit "dB" loses 2 characters and is trimmed to "6.990". A reset text of "dB"
  // alone becomes empty, so the row shows nothing. Text not ending in the unit is kept whole.
  if (!shown.name.unit.isEmpty() && number.endsWith(shown.name.unit))
    number.chop(shown.name.unit.size());
  // The unit shown goes back to the name's own, undoing any earlier SetNumberInUnit.
  ShowNumber(shown, number.trimmed(), ShownUnit(shown.name.unit));
}

void ResultTable::SetNumberInUnit(int row, const QString& number, const QString& unit) {
  ShowNumber(rows_.at(Index(row)), number, unit);
}

void ResultTable::ShowNumber(Row& shown, const QString& number, const QString& unit) {
  // When both the number and the unit already match, nothing is rewritten.
  if (number == shown.number->text() && unit == shown.unit) return;
  shown.unit = unit;
  shown.unitLabel->setText(unit);
  shown.number->setText(number);
  shown.number->setAccessibleName(number.isEmpty()       ? tr("No result")
                                  : shown.unit.isEmpty() ? number
                                                         : number + ' ' + shown.unit);
  // The copy button works only while there is a number to copy.
  shown.copy->setEnabled(!number.isEmpty());
}

void ResultTable::Clear() {
  for (int row = 0; row < RowCount(); ++row) {
    // An empty text clears the number and restores the name's unit; the stored value is cleared as
    // well.
    SetText(row, {});
    SetValue(row, std::nullopt);
  }
}

std::vector<QWidget*> ResultTable::FocusOrder() const {
  std::vector<QWidget*> order;
  // Only the copy buttons take focus, because the number labels are selectable by mouse alone.
  for (const Row& row : rows_)
    order.push_back(row.copy);
  return order;
}

}  // namespace ombrix::toolbox
