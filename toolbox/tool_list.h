// The toolbox's list of tools: each tool under its group's heading, and above the list a field
// that keeps the tools whose name contains its text. Headings cannot be chosen, and a heading
// whose tools are all filtered away is hidden with them.
//
//   typing "LOSS" keeps "Path loss" under "Fields and EMC" and "Gain or loss" under "Levels
//   and gain"; Enter or Down then chooses "Gain or loss", the first left, and Escape empties
//   the field
#pragma once

#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>
#include <utility>

namespace ombrix::toolbox {

class GroupedToolList : public QWidget {
 public:
  // Lists every tool of the table of tools; `shortcutCount` tools have a shortcut Ctrl+N.
  GroupedToolList(int shortcutCount, QWidget* parent = nullptr);

  QLineEdit* Filter() const { return filter_; }
  QListWidget* List() const { return list_; }

  int CurrentTool() const;  // -1 until a tool is chosen
  void ChooseTool(int tool);
  // Whom to tell when the user or the program chooses another tool.
  void SetChoiceListener(std::function<void(int)> listener) { listener_ = std::move(listener); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ApplyFilter(const QString& text);
  // Chooses the first tool the filter left, and moves the keyboard focus to the list.
  void ChooseFirstShown();

  QLineEdit* filter_;
  QListWidget* list_;
  std::function<void(int)> listener_;
};

}  // namespace ombrix::toolbox
