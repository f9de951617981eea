// The level converter's actions: Calculate shows one level in all 18 units at the reference
// impedance, Clear restores the entries, selecting a unit resets the results.
//
//   unit "dBm", value "-10", impedance "50": result 0 reads "97.0 dBuv", result 11 "7.071E-2 V"
//   impedance "-75": Impedance becomes 75 and the impedance entry reads "75"
//
// A floating-point failure outside the conversions (an entry beyond the double range when it
// is stored as a double) leaves the action as the exception it is; what was written stays.
#pragma once

#include "calculators/action_outcome.h"
#include "calculators/level_rows.h"
#include "entry/entry_field.h"

namespace ombrix {

// The result rows, their format and the numbers behind them are the level rows'; the window's
// panels keep the window's format and ignore the numbers.
class LevelConverterPanel : public LevelRowsPanel {
 public:
  virtual int SelectedUnit() const = 0;       // the unit list, 0 to 17
  virtual TextField& ValueEntry() = 0;        // the level to convert
  virtual TextField& ImpedanceEntry() = 0;    // "Z [Ohm]"
  virtual TextField& UnitLabel() = 0;         // the unit's name beside the value entry
  virtual PlainMessageBox& MessageBox() = 0;  // the "Out of range: " report
};

ActionOutcome CalculateLevels(LevelConverterPanel& panel);
void ClearLevels(LevelConverterPanel& panel);
void SelectLevelUnit(LevelConverterPanel& panel);

}  // namespace ombrix
