// A test fixture that creates the main window as the program does, under the program's
// title, and removes it again afterwards.
#pragma once

#include <gtest/gtest.h>

#include "toolkit/application.h"
#include "toolkit/style_manager.h"
#include "window/unit1.h"

namespace ombrix {

class MainWindowFixture : public testing::Test {
 protected:
  MainWindowFixture() = default;
  ~MainWindowFixture() override {
    delete Form1;
    Form1 = nullptr;
    toolkit::StyleManager::SetStyle(toolkit::kPlainStyle);
    toolkit::Application::Instance().SetTitle(title_);
  }

  static TForm1& CreateMainWindow() {
    toolkit::Application::Instance().SetTitle("Harnwick Ombrix");
    UiFontSize = 0;
    toolkit::Application::Instance().CreateForm(Form1);
    return *Form1;
  }

  QString title_ = toolkit::Application::Instance().Title();
  TForm1& form_ = CreateMainWindow();
};

}  // namespace ombrix
