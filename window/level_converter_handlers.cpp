// The level converter's handlers: Calculate, Clear and the unit list, over the window's
// controls and the result fields "Label1_0" to "Label1_17".
#include <vector>

#include "arithmetic/level_units.h"
#include "calculators/level_converter.h"
#include "window/form_fields.h"
#include "window/unit1.h"

namespace ombrix {
namespace {

// Presents the level converter's inputs, unit label, unit list and result edits through the
// LevelConverterPanel interface used by the level handlers.
class FormLevelConverterPanel : public LevelConverterPanel {
 public:
  explicit FormLevelConverterPanel(TForm1& form)
      : form_(form),
        value_(*form.Edit1),
        impedance_(*form.Edit2),
        unitLabel_(*form.Label2),
        results_(NumberedFields(form, kLevelResultPrefix, LevelResultNames.Count())) {}

  // This is the list's current row, or -1 while no unit is selected.
  int SelectedUnit() const override { return form_.ListBox1->ItemIndex(); }
  TextField& ValueEntry() override { return value_; }
  TextField& ImpedanceEntry() override { return impedance_; }
  TextField& UnitLabel() override { return unitLabel_; }
  // at() throws std::out_of_range for a unit outside 0 to count − 1.
  TextField& Result(int unit) override { return results_.at(static_cast<std::size_t>(unit)); }
  PlainMessageBox& MessageBox() override { return messageBox_; }

 private:
  TForm1& form_;
  EditField value_;
  EditField impedance_;
  ControlTextField<toolkit::Label> unitLabel_;
  std::vector<EditField> results_;
  ApplicationMessageBox messageBox_;
};

}  // namespace

void TForm1::Button1Click() {
  // Each handler builds a fresh panel, so the field lookups are repeated on every click.
  FormLevelConverterPanel panel(*this);
  CalculateLevels(panel);
}

void TForm1::Button2Click() {
  FormLevelConverterPanel panel(*this);
  ClearLevels(panel);
}

void TForm1::ListBox1Click() {
  FormLevelConverterPanel panel(*this);
  SelectLevelUnit(panel);
}

}  // namespace ombrix
