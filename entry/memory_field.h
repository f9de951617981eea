// A text field and a message box held in memory, for running the program's actions away from
// the window: the command line's fields, and the fields of the tests.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "entry/entry_field.h"

namespace ombrix {

// Keeps its text and how often it was written.
class MemoryField : public TextField {
 public:
  explicit MemoryField(std::string text = {}) : text_(std::move(text)) {}

  std::string Text() const override { return text_; }
  void SetText(std::string text) override {
    text_ = std::move(text);
    ++writes_;
  }
  int Writes() const { return writes_; }
  // Hands the text over and leaves the field empty.
  std::string TakeText() { return std::exchange(text_, {}); }

 private:
  std::string text_;
  int writes_ = 0;
};

// Keeps every message it was asked to show, in order.
class RecordingMessageBox : public PlainMessageBox {
 public:
  void Show(const std::string& message) override { messages.push_back(message); }

  std::vector<std::string> messages;
};

}  // namespace ombrix
