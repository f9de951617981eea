// The load calculator's action: the reflection of a load R + jX ohms on a line of Z0 ohms,
// as |Γ|, its angle, VSWR, return loss, mismatch loss and reflected and transmitted power.
//
//   R "50", X "50", Z0 "50":  rows "4.472E-1", "63.4 deg", "2.6", "7.0 dB", ...
//   R "-1":                   status "Resistance >=0 required", rows empty
//
// An entry beyond the double range fails when it is stored as a double: the EOverflow
// leaves the action as the exception it is.
#pragma once

#include <optional>

#include "arithmetic/load_reflection.h"
#include "arithmetic/number_text.h"
#include "calculators/action_outcome.h"
#include "calculators/result_rows.h"
#include "entry/entry_field.h"

namespace ombrix {

class LoadPanel : public ResultPanel {
 public:
  virtual ~LoadPanel() = default;

  virtual TextField& Resistance() = 0;     // R in ohms
  virtual TextField& Reactance() = 0;      // X in ohms
  virtual TextField& LineImpedance() = 0;  // Z0 in ohms
  virtual TextField& Status() = 0;         // why an entry was refused
  virtual TextField& Result(int row) = 0;  // a LoadRow
  virtual PlainMessageBox& MessageBox() = 0;
};

// {"reflection coefficient magnitude", ""}, {"reflection coefficient angle", "deg"}, ...
RowName LoadRowName(int row);

ActionOutcome CalculateLoad(LoadPanel& panel);

}  // namespace ombrix
