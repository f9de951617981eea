// A test fixture that creates the main window as the program does, under the program's
// title and with its report of unguarded failures, and removes it again afterwards; and a
// user's drag of a splitter.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QPoint>

#include <gtest/gtest.h>

#include "toolkit/application.h"
#include "toolkit/splitter.h"
#include "toolkit/style_manager.h"
#include "window/unguarded_failures.h"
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
    ReportUnguardedFailures(toolkit::Application::Instance());
    UiFontSize = 0;
    toolkit::Application::Instance().CreateForm(Form1);
    return *Form1;
  }

  QString title_ = toolkit::Application::Instance().Title();
  TForm1& form_ = CreateMainWindow();
};

// Presses the mouse on the splitter, moves it by `offset` and releases it there.
inline void DragSplitter(toolkit::Splitter& splitter, QPoint offset) {
  const QPoint start(1, 1);
  QMouseEvent press(QEvent::MouseButtonPress, start, splitter.mapToGlobal(start), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QMouseEvent move(QEvent::MouseMove, start + offset, splitter.mapToGlobal(start + offset),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, start + offset,
                      splitter.mapToGlobal(start + offset), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(&splitter, &press);
  QApplication::sendEvent(&splitter, &move);
  QApplication::sendEvent(&splitter, &release);
}

}  // namespace ombrix
