/*
 * Builds one entry's widgets and lays them out in a grid. Both constructors create the caption,
 * field and problem label under the given parent, add either a fixed unit label or a unit list,
 * and hand that unit widget to Place, which wires buddies, accessible names and the problem colour
 * and fills the two grid rows. ShowProblem tints and describes the field while the entry holds no
 * number. Exactly one of unitLabel_ and units_ is set, and Unit, SetUnit, SetEnabled and
 * FocusOrder each test which.
 */
#include "toolbox/entry_line.h"

#include <QPalette>

#include "toolbox/unit_symbols.h"

namespace ombrix::toolbox {
namespace {

// The tint of a field that holds no number.
const QColor kProblemField{255, 228, 225};

}  // namespace

EntryLine::EntryLine(const EntrySpec& spec, QGridLayout& grid, int row, QWidget& parent)
    : key_(spec.key),
      caption_(new QLabel(spec.caption, &parent)),
      field_(new QLineEdit(spec.example, &parent)),
      problem_(new QLabel(&parent)) {
  unitLabel_ = new QLabel(ShownUnit(spec.unit), &parent);
  unitLabel_->setAccessibleName(spec.caption + QObject::tr(" unit"));
  Place(grid, row, unitLabel_);
}

EntryLine::EntryLine(const EntrySpec& spec, const QStringList& units, int exampleUnit,
                     QGridLayout& grid, int row, QWidget& parent)
    : key_(spec.key),
      caption_(new QLabel(spec.caption, &parent)),
      field_(new QLineEdit(spec.example, &parent)),
      problem_(new QLabel(&parent)) {
  units_ = new QComboBox(&parent);
  for (const QString& unit : units) {
    // A blank item becomes a separator, which still takes an index, so exampleUnit counts it: in
    // {"W", "", "dBm"}, dBm is at 2.
    if (unit.isEmpty())
      units_->insertSeparator(units_->count());
    else
      units_->addItem(ShownUnit(unit));
  }
  units_->setCurrentIndex(exampleUnit);
  // As many visible items as entries, so the list opens without scrolling.
  units_->setMaxVisibleItems(units_->count());
  units_->setAccessibleName(spec.caption + QObject::tr(" unit"));
  Place(grid, row, units_);
}

void EntryLine::Place(QGridLayout& grid, int row, QWidget* unit) {
  caption_->setBuddy(field_);
  caption_->setAccessibleName(caption_->text());
  field_->setAccessibleName(caption_->text());
  // Wide enough for fourteen zeros in the field's font.
  field_->setMinimumWidth(field_->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 14);
  problem_->setAccessibleName(caption_->text() + QObject::tr(" problem"));
  QPalette problemPalette = problem_->palette();
  problemPalette.setColor(QPalette::WindowText, kProblemTextColour);
  problem_->setPalette(problemPalette);
  // The line keeps its height while empty, so that the rows below do not move as one types.
  problem_->setMinimumHeight(problem_->fontMetrics().height());

  grid.addWidget(caption_, row, 0);
  grid.addWidget(field_, row, 1);
  grid.addWidget(unit, row, 2);
  // The problem line spans the field and unit columns of the next row.
  grid.addWidget(problem_, row + 1, 1, 1, 2);
}

QString EntryLine::Unit() const {
  return units_ != nullptr ? units_->currentText() : unitLabel_->text();
}

void EntryLine::SetUnit(const QString& unit) {
  if (unitLabel_ != nullptr) unitLabel_->setText(ShownUnit(unit));
}

void EntryLine::ShowProblem(const QString& why) {
  // An unchanged text returns early, leaving the palette and description untouched.
  if (why == problem_->text()) return;
  problem_->setText(why);
  field_->setAccessibleDescription(why);
  if (why.isEmpty()) {
    field_->setPalette(QPalette());  // the window's colours again
  } else {
    QPalette palette = field_->palette();
    palette.setColor(QPalette::Base, kProblemField);
    field_->setPalette(palette);
  }
  // The state is also kept as the field's dynamic "problem" property.
  field_->setProperty("problem", !why.isEmpty());
}

void EntryLine::SetEnabled(bool enabled) {
  caption_->setEnabled(enabled);
  field_->setEnabled(enabled);
  if (unitLabel_ != nullptr) unitLabel_->setEnabled(enabled);
  if (units_ != nullptr) units_->setEnabled(enabled);
}

std::vector<QWidget*> EntryLine::FocusOrder() const {
  // A fixed unit label takes no focus, so only a list follows the field.
  if (units_ != nullptr) return {field_, units_};
  return {field_};
}

}  // namespace ombrix::toolbox
