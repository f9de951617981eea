// The reflection calculator's actions: Calculate checks the entry against the range its kind
// allows and shows VSWR, reflection coefficient, return loss and mismatch loss, and on panels
// with six rows the reflected and transmitted power; selecting an input kind resets the rows.
//
//   kind VSWR, entry "2":   rows "2.0 ", "3.333E-1 ", "9.5 dB", "5.115E-1 dB"
//   kind VSWR, entry "1.5", six rows: ..., "4.0 %", "96.0 %"
//   kind VSWR, entry "1":   status "Input >1 requiered", rows empty
//   the kinds past the window's three: mismatch loss above 0 dB, reflected and transmitted
//   power above 0 and below 100 %
//
// A finite entry beyond the double range fails when it is handed on as a double: the
// EOverflow leaves the action as the exception it is.
#pragma once

#include <optional>

#include "arithmetic/number_text.h"
#include "arithmetic/reflection_conversion.h"
#include "calculators/action_outcome.h"
#include "calculators/result_rows.h"
#include "entry/entry_field.h"

namespace ombrix {

class ReflectionPanel : public ResultPanel {
 public:
  virtual ~ReflectionPanel() = default;

  virtual int SelectedInputKind() const = 0;  // a ReflectionInput
  virtual TextField& Entry() = 0;
  virtual TextField& Status() = 0;         // the red status line of the input checks
  virtual TextField& Result(int row) = 0;  // a ReflectionRow below RowCount
  // The window shows the first four rows; the two power rows follow where a panel has them.
  virtual int RowCount() const { return kReflectionRowCount; }
  virtual PlainMessageBox& MessageBox() = 0;
};

// The quantity each of the six rows shows and its unit: {"return loss", "dB"}.
RowName ReflectionRowName(int row);

ActionOutcome CalculateReflection(ReflectionPanel& panel);
void SelectReflectionInput(ReflectionPanel& panel);

}  // namespace ombrix
