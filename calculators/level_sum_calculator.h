// The level sum calculator's action: the total power of uncorrelated signals, each given in
// any of the 18 units, shown in all 18 units at the reference impedance.
//
//   "0" dBm and "0" dBm at "50":  row dBm "3.0 dBm", row mW "2.0 mW"
//   no level:                     status "No level to add", rows reset
#pragma once

#include "calculators/action_outcome.h"
#include "calculators/level_rows.h"
#include "entry/entry_field.h"

namespace ombrix {

class LevelSumPanel : public LevelRowsPanel {
 public:
  virtual int LevelCount() const = 0;
  virtual int LevelUnit(int index) const = 0;  // a LevelUnit
  virtual TextField& LevelEntry(int index) = 0;
  virtual TextField& ImpedanceEntry() = 0;  // as the level converter's: 0 stands for 50
  virtual TextField& Status() = 0;          // why the levels were refused
  virtual PlainMessageBox& MessageBox() = 0;
};

ActionOutcome CalculateLevelSum(LevelSumPanel& panel);

}  // namespace ombrix
