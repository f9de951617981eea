// The text fields through which the calculators' actions read and write a tool page:
//   - an entry is read from a copy of what the user typed, which the action may normalise and
//     echo without moving the user's cursor or rewriting the field under the keystrokes;
//   - a result is written into its row of the result table;
//   - a status is written into a label;
//   - a message ("Out of range: 2e4932") is shown under the entry that was read last.
#pragma once

#include <QLabel>
#include <QString>
#include <string>
#include <utility>

#include "entry/entry_field.h"
#include "toolbox/entry_line.h"
#include "toolbox/result_table.h"

namespace ombrix::toolbox {

class EntryReadOrder;

// The user's text of an entry line, as it was when the action began.
class EntryCopy : public TextField {
 public:
  EntryCopy(EntryLine& line, EntryReadOrder& reads);

  std::string Text() const override;
  void SetText(std::string text) override { text_ = std::move(text); }
  EntryLine& Line() const { return line_; }

 private:
  EntryLine& line_;
  EntryReadOrder& reads_;
  std::string text_;
};

// Remembers which entry an action read last, and shows a message of the entry's reading
// (the only messages the actions show) under it.
class EntryReadOrder : public PlainMessageBox {
 public:
  void Read(const EntryCopy& entry) { last_ = &entry; }
  void Show(const std::string& message) override;

 private:
  const EntryCopy* last_ = nullptr;
};

class ResultRowField : public TextField {
 public:
  ResultRowField(ResultTable& table, int row) : table_(table), row_(row) {}

  std::string Text() const override;
  void SetText(std::string text) override { table_.SetText(row_, QString::fromStdString(text)); }

 private:
  ResultTable& table_;
  int row_;
};

class LabelField : public TextField {
 public:
  explicit LabelField(QLabel& label) : label_(label) {}

  std::string Text() const override { return label_.text().toStdString(); }
  void SetText(std::string text) override { label_.setText(QString::fromStdString(text)); }

 private:
  QLabel& label_;
};

// Why the text of an entry is not a number, given its parse code: "Not a number: "x" at
// character 3 does not fit."
QString NotANumberReason(const std::string& text, int code);

}  // namespace ombrix::toolbox
