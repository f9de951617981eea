// The toolbox window: the list of tools on the left, the chosen tool on the right, and the
// count of significant digits that every result of the window is shown with. It remembers the
// chosen tool, every entry and the digits in a settings file, and a first run starts with the
// textbook example of each tool.
#pragma once

#include <QCloseEvent>
#include <QListWidget>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QString>
#include <QWidget>
#include <vector>

#include "toolbox/tool_page.h"

namespace ombrix::toolbox {

class ToolboxWindow : public QWidget {
 public:
  // The settings are read from and written to the INI file `settingsFile`.
  explicit ToolboxWindow(QString settingsFile, QWidget* parent = nullptr);

  // Where the settings live unless a test says otherwise: the user's configuration folder.
  static QString DefaultSettingsFile();

  QListWidget* ToolList() const { return tools_; }
  QSpinBox* Digits() const { return digits_; }
  int ToolCount() const { return static_cast<int>(pages_.size()); }
  ToolPage& Page(int tool) const { return *pages_.at(static_cast<std::size_t>(tool)); }
  ToolPage& CurrentPage() const;

  void SaveSettings() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void AddTool(ToolPage* page);
  void RestoreSettings();
  void ApplyFocusOrder();

  QString settingsFile_;
  QListWidget* tools_;
  QSpinBox* digits_;
  QStackedWidget* stack_;
  std::vector<ToolPage*> pages_;
};

}  // namespace ombrix::toolbox
