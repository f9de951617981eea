// The gain calculator's handler: Calculate over Edit3 to Edit7.
#include "calculators/gain_calculator.h"
#include "window/form_fields.h"
#include "window/unit1.h"

namespace ombrix {
namespace {

// Presents the window's five gain edits and the application message box through the GainPanel
// interface that CalculateGain reads and writes.
class FormGainPanel : public GainPanel {
 public:
  // Each field refers to its edit rather than copying it, so the panel must not outlive the form.
  explicit FormGainPanel(TForm1& form)
      : inputVoltage_(*form.Edit3),
        outputVoltage_(*form.Edit4),
        linearGain_(*form.Edit5),
        voltageGain_(*form.Edit6),
        powerGain_(*form.Edit7) {}

  TextField& InputVoltage() override { return inputVoltage_; }
  TextField& OutputVoltage() override { return outputVoltage_; }
  TextField& LinearGain() override { return linearGain_; }
  TextField& VoltageGain() override { return voltageGain_; }
  TextField& PowerGain() override { return powerGain_; }
  // Errors from the calculation go through this box as a message the user must dismiss.
  PlainMessageBox& MessageBox() override { return messageBox_; }

 private:
  EditField inputVoltage_;
  EditField outputVoltage_;
  EditField linearGain_;
  EditField voltageGain_;
  EditField powerGain_;
  ApplicationMessageBox messageBox_;
};

}  // namespace

void TForm1::CalculateClick() {
  // A new panel is built on each click, so the calculation sees the edits' current text and
  // nothing is kept between clicks.
  FormGainPanel panel(*this);
  CalculateGain(panel);
}

}  // namespace ombrix
