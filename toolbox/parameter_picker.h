// The S-parameter page's choice of the parameters shown. A small network gets a matrix of
// check boxes, S11 to S44; a larger one, whose matrix would run wider than any screen (a
// 99-port file has 9,801 parameters), gets a list that fits: a field that filters it by name
// ("S2_" keeps S2_1 … S2_99) above the parameters with a check box each.
//
//   picker.SetPorts(2);   S11 S12 / S21 S22 as boxes, those in Checked() ticked
#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

namespace ombrix::toolbox {

class ParameterPicker : public QWidget {
 public:
  // Ports up to which the parameters are a matrix of boxes.
  static constexpr int kMatrixPorts = 4;

  explicit ParameterPicker(QWidget* parent = nullptr);

  // Shows the parameters of a network of `ports`, ticked where Checked() names them.
  void SetPorts(int ports);
  int Ports() const { return ports_; }
  QStringList Checked() const { return checked_; }
  void SetChecked(const QStringList& names);
  // Told after the user ticks or clears a parameter.
  void SetChangeListener(std::function<void()> listener) { changed_ = std::move(listener); }

  QCheckBox* Box(const QString& name) const;  // in the matrix; none in the list
  QLineEdit* Filter() const { return filter_; }
  QListWidget* List() const { return list_; }
  std::vector<QWidget*> FocusOrder() const;

 private:
  void ShowMatrix();
  void ShowList();
  void Toggled(const QString& name, bool on);
  void ApplyFilter();

  int ports_ = 0;
  QStringList checked_{"S11", "S21", "S12", "S22"};
  QWidget* matrix_;
  std::vector<QCheckBox*> boxes_;
  QLineEdit* filter_;
  QListWidget* list_;
  std::function<void()> changed_;
};

}  // namespace ombrix::toolbox
