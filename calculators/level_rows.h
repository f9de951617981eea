// The 18 level rows of the level converter, which the calculators beyond it show as it does:
// the number in the panel's format, a blank and the unit's result name, "INF dBuv" where a
// conversion fails.
#pragma once

#include <optional>

#include "arithmetic/level_conversion.h"
#include "arithmetic/number_text.h"
#include "calculators/result_rows.h"
#include "entry/entry_field.h"

namespace ombrix {

class LevelRowsPanel : public ResultPanel {
 public:
  virtual ~LevelRowsPanel() = default;

  virtual TextField& Result(int unit) = 0;  // the row of each LevelUnit
};

// {"voltage level", "dBuv"}, {"current", "mA"}, {"power", "W"}: the unit's result name.
RowName LevelRowName(int unit);

// Each row shows its unit's result name alone.
void ResetLevelRows(LevelRowsPanel& panel);
void ShowLevelRows(LevelRowsPanel& panel, const LevelRowValues& values);

}  // namespace ombrix
