// A toolbox window over a settings file of its own in a temporary folder, and the user's
// hands: keystrokes into its fields, lists and shortcuts.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include <gtest/gtest.h>

#include "toolbox/toolbox_window.h"

namespace ombrix::toolbox {

class ToolboxFixture : public testing::Test {
 protected:
  ToolboxFixture() { Open(); }

  // A window over the same settings file, as the next run of the program finds it, shown and
  // active so that its shortcuts and the keyboard focus work.
  void Open() {
    window_.reset();
    window_ = std::make_unique<ToolboxWindow>(settings_.filePath("toolbox.ini"));
    window_->show();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }

  // Ctrl+1 … Ctrl+9 on the window; a tool further down the list with the arrow keys in it.
  ToolPage& ChooseTool(int tool) {
    constexpr int kShortcutCount = 9;
    if (tool < kShortcutCount) {
      QTest::keyClick(window_.get(), static_cast<Qt::Key>(Qt::Key_1 + tool), Qt::ControlModifier);
    } else {
      QListWidget* tools = window_->ToolList();
      QTest::keyClick(tools, Qt::Key_Home);
      for (int step = 0; step < tools->count() && window_->CurrentTool() != tool; ++step)
        QTest::keyClick(tools, Qt::Key_Down);
    }
    return window_->CurrentPage();
  }

  // Selects the field's text and types `text` over it.
  static void Type(QLineEdit* field, const QString& text) {
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
      QTest::keyClick(field, Qt::Key_Delete);
    else
      QTest::keyClicks(field, text);
  }
  static void Type(ToolPage& page, const QString& entry, const QString& text) {
    Type(page.Entry(entry).Field(), text);
  }

  // Moves to `index` in the list with the arrow keys, which pass over its separators.
  static void Choose(QComboBox* list, int index) {
    QTest::keyClick(list, Qt::Key_Home);
    while (list->currentIndex() < index) {
      const int before = list->currentIndex();
      QTest::keyClick(list, Qt::Key_Down);
      ASSERT_NE(list->currentIndex(), before) << "the list ends before " << index;
    }
    ASSERT_EQ(list->currentIndex(), index);
  }

  QTemporaryDir settings_;
  std::unique_ptr<ToolboxWindow> window_;
};

}  // namespace ombrix::toolbox
