// The main window's controls as the calculators see them: a text field over an edit field or
// a label, and the program's plain message box.
#pragma once

#include <QString>
#include <string>

#include "entry/entry_field.h"
#include "toolkit/application.h"

namespace ombrix {

// Any control with Text() and SetText(QString), read and written in UTF-8.
template <typename Control>
class ControlTextField : public TextField {
 public:
  explicit ControlTextField(Control& control) : control_(control) {}

  std::string Text() const override { return control_.Text().toStdString(); }
  void SetText(const std::string& text) override { control_.SetText(QString::fromStdString(text)); }

 private:
  Control& control_;
};

// "Out of range: …" and the like, under the application's title, waiting for the user.
class ApplicationMessageBox : public PlainMessageBox {
 public:
  void Show(const std::string& message) override {
    toolkit::Application::Instance().ShowMessage(QString::fromStdString(message));
  }
};

}  // namespace ombrix
