// The main window's controls as the calculators see them: a text field over an edit field or
// a label, and the program's plain message box.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "entry/entry_field.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "window/unit1.h"

namespace ombrix {

// Any control with Text() and SetText(QString), read and written in UTF-8.
template <typename Control>
class ControlTextField : public TextField {
 public:
  explicit ControlTextField(Control& control) : control_(control) {}

  std::string Text() const override { return control_.Text().toStdString(); }
  void SetText(std::string text) override { control_.SetText(QString::fromStdString(text)); }

 private:
  Control& control_;
};

using EditField = ControlTextField<toolkit::Edit>;

// The window's edit fields named `prefix` followed by 0 to count − 1: "Label1_0", "Label1_1" …
inline std::vector<EditField> NumberedFields(const toolkit::Form& form, const char* prefix,
                                             int count) {
  std::vector<EditField> fields;
  fields.reserve(static_cast<std::size_t>(count));
  for (int row = 0; row < count; ++row) {
    fields.emplace_back(*form.Find<toolkit::Edit>(RowControlName(prefix, row)));
  }
  return fields;
}

// "Out of range: …" and the like, under the application's title, waiting for the user.
class ApplicationMessageBox : public PlainMessageBox {
 public:
  void Show(const std::string& message) override {
    toolkit::Application::Instance().ShowMessage(QString::fromStdString(message));
  }
};

}  // namespace ombrix
