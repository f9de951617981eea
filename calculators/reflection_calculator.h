// The reflection calculator's actions: Calculate checks the entry against the range its kind
// allows and shows VSWR, reflection coefficient, return loss and mismatch loss; selecting
// an input kind resets the result rows.
//
//   kind VSWR, entry "2":   rows "2.0 ", "3.333E-1 ", "9.5 dB", "5.115E-1 dB"
//   kind VSWR, entry "1":   status "Input >1 requiered", rows empty
//
// A finite entry beyond the double range fails when it is handed on as a double: the
// EOverflow leaves the action as the exception it is.
#pragma once

#include <optional>

#include "calculators/action_outcome.h"
#include "entry/entry_field.h"

namespace ombrix {

class ReflectionPanel {
 public:
  virtual ~ReflectionPanel() = default;

  virtual int SelectedInputKind() const = 0;  // a ReflectionInput
  virtual TextField& Entry() = 0;
  virtual TextField& Status() = 0;         // the red status line of the input checks
  virtual TextField& Result(int row) = 0;  // a ReflectionRow
  virtual PlainMessageBox& MessageBox() = 0;

  // Hears the number behind each result text as the text is written: none where the text
  // reads "INF". Panels that keep only texts, like the window's, ignore it.
  virtual void ResultValue(int /*row*/, std::optional<long double> /*value*/) {}
};

ActionOutcome CalculateReflection(ReflectionPanel& panel);
void SelectReflectionInput(ReflectionPanel& panel);

}  // namespace ombrix
