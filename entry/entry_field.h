// Reading a number from an entry field and echoing it back: the steps every calculator
// action repeats for each field it reads.
//
//   field "1,5":     ReadEntry leaves "1.5" in the field and gives {1.5, 0}
//   field "1,5e5000": ReadEntry leaves "1.5e5000", shows "Out of range: 1.5e5000" and gives
//                     nothing, which ends the action
//   EchoEntry(field, 1000) writes "1000"
#pragma once

#include <optional>
#include <string>

#include "entry/number_entry.h"

namespace ombrix {

// A single-line text of the window that an action reads or writes: an entry field, a result
// field or a label.
class TextField {
 public:
  virtual ~TextField() = default;
  virtual std::string Text() const = 0;
  virtual void SetText(std::string text) = 0;
};

// The program's plain message box; Show returns once the user has closed it.
class PlainMessageBox {
 public:
  virtual ~PlainMessageBox() = default;
  virtual void Show(const std::string& message) = 0;
};

// Normalises the field's text and writes it back, then parses it. A floating-point failure
// while parsing resets the floating-point unit, shows "Out of range: " and the field's text,
// and gives nothing. The code of a text that is not a number is left to the caller, who has
// set the decimal separator to "." before its first field.
std::optional<ParseResult> ReadEntry(TextField& field, PlainMessageBox& messageBox);

// The field's text becomes PlainNumberText(value): "1e3" is echoed as "1000", -0 as "0".
void EchoEntry(TextField& field, long double value);

}  // namespace ombrix
