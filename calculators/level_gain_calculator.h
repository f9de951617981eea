// The gain stage calculator's action: a level in one of the 18 units after a stage of a gain
// in dB (a loss as a negative gain), shown in all 18 units at the reference impedance.
//
//   dBm "-70", gain "30", impedance "75":  row dBm "-40.0 dBm", row dBuv "68.8 dBuv"
#pragma once

#include "calculators/action_outcome.h"
#include "calculators/level_rows.h"
#include "entry/entry_field.h"

namespace ombrix {

class LevelGainPanel : public LevelRowsPanel {
 public:
  virtual int SelectedUnit() const = 0;  // a LevelUnit
  virtual TextField& ValueEntry() = 0;
  virtual TextField& GainEntry() = 0;       // dB
  virtual TextField& ImpedanceEntry() = 0;  // as the level converter's: 0 stands for 50
  virtual PlainMessageBox& MessageBox() = 0;
};

ActionOutcome CalculateLevelAfterGain(LevelGainPanel& panel);

}  // namespace ombrix
