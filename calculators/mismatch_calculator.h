// The mismatch uncertainty calculator's action: from the match of a source and a load, both
// given as VSWR or both as reflection coefficients, the largest and the smallest change of
// a level their mismatch can cause.
//
//   VSWR "1.5" and "2":  rows "5.606E-1 dB" and "-5.993E-1 dB"
//   VSWR "0.5":          status "Input >=1 required", rows empty
#pragma once

#include <optional>

#include "arithmetic/mismatch_uncertainty.h"
#include "arithmetic/number_text.h"
#include "calculators/action_outcome.h"
#include "calculators/result_rows.h"
#include "entry/entry_field.h"

namespace ombrix {

class MismatchPanel : public ResultPanel {
 public:
  virtual ~MismatchPanel() = default;

  virtual int SelectedInputKind() const = 0;  // kVswrInput or kCoefficientInput
  virtual TextField& SourceEntry() = 0;
  virtual TextField& LoadEntry() = 0;
  virtual TextField& Status() = 0;           // why an entry was refused
  virtual TextField& Result(int limit) = 0;  // a MismatchLimit
  virtual PlainMessageBox& MessageBox() = 0;
};

// {"largest level change", "dB"} and {"smallest level change", "dB"}.
RowName MismatchRowName(int limit);

ActionOutcome CalculateMismatch(MismatchPanel& panel);

}  // namespace ombrix
