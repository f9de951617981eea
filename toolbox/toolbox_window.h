// The toolbox window: the list of tools on the left, the chosen tool on the right, and the
// count of significant digits that every result of the window is shown with. It remembers the
// chosen tool, every entry and the digits in a settings file, and a first run starts with the
// textbook example of each tool. A tool's page is built when it is first shown or asked for,
// so that the window opens with the chosen tool's page alone.
#pragma once

#include <QCloseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QStackedWidget>
#include <QString>
#include <QWidget>
#include <vector>

#include "toolbox/tool_list.h"
#include "toolbox/tool_page.h"

namespace ombrix::toolbox {

class ToolboxWindow : public QWidget {
 public:
  // The settings are read from and written to the INI file `settingsFile`.
  explicit ToolboxWindow(QString settingsFile, QWidget* parent = nullptr);

  // Where the settings live unless a test says otherwise: the user's configuration folder.
  static QString DefaultSettingsFile();

  QListWidget* ToolList() const { return tools_->List(); }
  QLineEdit* ToolFilter() const { return tools_->Filter(); }
  QSpinBox* Digits() const { return digits_; }
  int CurrentTool() const { return tools_->CurrentTool(); }
  void ChooseTool(int tool) { tools_->ChooseTool(tool); }
  // The page of `tool`, built with its settings and the digits if it has not been yet.
  ToolPage& Page(int tool);
  ToolPage& CurrentPage() { return Page(CurrentTool()); }

  void SaveSettings() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateShortcuts();
  void ShowTool(int tool);
  void ApplyFocusOrder();

  QString settingsFile_;
  GroupedToolList* tools_;
  QSpinBox* digits_;
  QStackedWidget* stack_;
  std::vector<ToolPage*> pages_;  // by tool; none until built
};

}  // namespace ombrix::toolbox
