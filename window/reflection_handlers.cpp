// The reflection calculator's handlers: Calculate and the input list, over Edit8, the status
// line Label10 and the result fields "Label2_0" to "Label2_3".
#include <vector>

#include "arithmetic/level_units.h"
#include "calculators/reflection_calculator.h"
#include "window/form_fields.h"
#include "window/unit1.h"

namespace ombrix {
namespace {

class FormReflectionPanel : public ReflectionPanel {
 public:
  explicit FormReflectionPanel(TForm1& form)
      : form_(form),
        entry_(*form.Edit8),
        status_(*form.Label10),
        results_(NumberedFields(form, kReflectionResultPrefix, ReflectionOutputNames.Count())) {}

  int SelectedInputKind() const override { return form_.ListBox2->ItemIndex(); }
  TextField& Entry() override { return entry_; }
  TextField& Status() override { return status_; }
  TextField& Result(int row) override { return results_.at(static_cast<std::size_t>(row)); }
  PlainMessageBox& MessageBox() override { return messageBox_; }

 private:
  TForm1& form_;
  EditField entry_;
  ControlTextField<toolkit::Label> status_;
  std::vector<EditField> results_;
  ApplicationMessageBox messageBox_;
};

}  // namespace

void TForm1::Button3Click() {
  FormReflectionPanel panel(*this);
  CalculateReflection(panel);
}

void TForm1::ListBox2Click() {
  FormReflectionPanel panel(*this);
  SelectReflectionInput(panel);
}

}  // namespace ombrix
