/*
 * Lets the user tick which S-parameters to show. Up to kMatrixPorts ports this is a grid of check
 * boxes; above that it is a filterable, wrapping list of checkable items. checked_ holds the
 * ticked names apart from both views, so a change of port count rebuilds the view from it. Toggled
 * is the only place a user's tick changes checked_ and tells the listener; SetChecked replaces it
 * from outside with signals blocked.
 */
#include "toolbox/parameter_picker.h"

#include <QGridLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "sweeps/sparameter_sweep.h"

namespace ombrix::toolbox {
namespace {

// Rows of the list in sight before it scrolls.
constexpr int kListRows = 8;

QString NameOf(int to, int from) {
  return QString::fromStdString(sweeps::ParameterName({to, from}));
}

}  // namespace

ParameterPicker::ParameterPicker(QWidget* parent)
    : QWidget(parent),
      matrix_(new QWidget(this)),
      filter_(new QLineEdit(this)),
      list_(new QListWidget(this)) {
  setAccessibleName(tr("Parameters shown"));
  new QGridLayout(matrix_);
  matrix_->layout()->setContentsMargins(0, 0, 0, 0);
  filter_->setPlaceholderText(tr("Filter parameters, such as S2_"));
  filter_->setAccessibleName(tr("Filter parameters"));
  list_->setAccessibleName(tr("Parameters shown"));
  list_->setUniformItemSizes(true);
  list_->setFlow(QListView::LeftToRight);
  list_->setWrapping(true);
  list_->setResizeMode(QListView::Adjust);
  // Lets about kListRows rows, each twice the font's height, be seen before the list scrolls.
  list_->setMaximumHeight(list_->fontMetrics().height() * 2 * kListRows);
  connect(filter_, &QLineEdit::textChanged, this, [this] { ApplyFilter(); });
  connect(list_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    Toggled(item->text(), item->checkState() == Qt::Checked);
  });
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(matrix_);
  column->addWidget(filter_);
  column->addWidget(list_);
  SetPorts(2);
}

void ParameterPicker::SetPorts(int ports) {
  // The same port count keeps the current view, its widgets and the filter.
  if (ports == ports_) return;
  ports_ = ports;
  // Exactly kMatrixPorts ports still use the grid.
  const bool matrix = ports <= kMatrixPorts;
  matrix_->setVisible(matrix);
  filter_->setVisible(!matrix);
  list_->setVisible(!matrix);
  if (matrix)
    ShowMatrix();
  else
    ShowList();
}

void ParameterPicker::SetChecked(const QStringList& names) {
  checked_ = names;
  for (QCheckBox* box : boxes_) {
    // Signals are blocked so that ticks set from outside do not go through Toggled or reach the
    // listener.
    const QSignalBlocker quiet(box);
    box->setChecked(checked_.contains(box->text()));
  }
  const QSignalBlocker quiet(list_);
  for (int row = 0; row < list_->count(); ++row) {
    QListWidgetItem* item = list_->item(row);
    item->setCheckState(checked_.contains(item->text()) ? Qt::Checked : Qt::Unchecked);
  }
}

QCheckBox* ParameterPicker::Box(const QString& name) const {
  for (QCheckBox* box : boxes_)
    if (box->text() == name) return box;
  return nullptr;
}

std::vector<QWidget*> ParameterPicker::FocusOrder() const {
  // In list mode boxes_ is empty, so focus goes to the filter and then the list.
  if (ports_ > kMatrixPorts) return {filter_, list_};
  return {boxes_.begin(), boxes_.end()};
}

void ParameterPicker::ShowMatrix() {
  for (QCheckBox* box : boxes_)
    delete box;
  boxes_.clear();
  list_->clear();
  auto* grid = static_cast<QGridLayout*>(matrix_->layout());
  for (int to = 0; to < ports_; ++to) {
    for (int from = 0; from < ports_; ++from) {
      const QString name = NameOf(to, from);
      auto* box = new QCheckBox(name, matrix_);
      // The tick is set before the toggled connection exists, so restoring it does not call
      // Toggled.
      box->setChecked(checked_.contains(name));
      box->setAccessibleName(tr("Show %1").arg(name));
      connect(box, &QCheckBox::toggled, this, [this, name](bool on) { Toggled(name, on); });
      // The row is `to` and the column is `from`: S21, {1, 0}, sits in row 1, column 0.
      grid->addWidget(box, to, from);
      boxes_.push_back(box);
    }
  }
}

void ParameterPicker::ShowList() {
  for (QCheckBox* box : boxes_)
    delete box;
  boxes_.clear();
  // Blocked while items are added and ticked, because setCheckState on an item already in the list
  // emits itemChanged.
  const QSignalBlocker quiet(list_);
  list_->clear();
  for (int to = 0; to < ports_; ++to) {
    for (int from = 0; from < ports_; ++from) {
      auto* item = new QListWidgetItem(NameOf(to, from), list_);
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
      item->setCheckState(checked_.contains(item->text()) ? Qt::Checked : Qt::Unchecked);
    }
  }
  // A filter typed earlier also applies to the newly built items.
  ApplyFilter();
}

void ParameterPicker::Toggled(const QString& name, bool on) {
  // Removing the name first keeps each name at most once; a name ticked again moves to the end.
  checked_.removeAll(name);
  if (on) checked_ << name;
  if (changed_) changed_();
}

void ParameterPicker::ApplyFilter() {
  const QString text = filter_->text().trimmed();
  // Prefix match on the trimmed text, ignoring case: "s2" keeps the names that start with S2, and
  // an empty filter shows every name.
  for (int row = 0; row < list_->count(); ++row)
    list_->setRowHidden(row, !list_->item(row)->text().startsWith(text, Qt::CaseInsensitive));
}

}  // namespace ombrix::toolbox
