/*
 * Sums levels entered in mixed units: every entry is read first, then the rows are filled from
 * LevelSumRows at the impedance ReferenceImpedance derives from the impedance entry.
 */
#include "calculators/level_sum_calculator.h"

#include <cmath>
#include <optional>
#include <vector>

#include "arithmetic/float_model.h"
#include "arithmetic/level_sum.h"
#include "arithmetic/level_units.h"
#include "calculators/entry_reading.h"

namespace ombrix {

ActionOutcome CalculateLevelSum(LevelSumPanel& panel) {
  ResetLevelRows(panel);
  FormatSettings.DecimalSeparator = '.';

  EntryReading reading(panel.MessageBox());
  const std::optional<long double> impedance = reading.Read(panel.ImpedanceEntry());
  std::vector<std::optional<long double>> entries;
  for (int index = 0; index < panel.LevelCount(); ++index)
    entries.push_back(reading.Read(panel.LevelEntry(index)));
  // All entries are read before any check; the dereferences below assume Complete() holds only
  // when every Read gave a value.
  if (!reading.Complete()) return reading.Failure();
  if (entries.empty()) {
    panel.Status().SetText("No level to add");
    return {ActionOutcome::Ending::kRefused, {}};
  }
  panel.Status().SetText("");

  const double referenceImpedance = ReferenceImpedance(*impedance);
  EchoEntry(panel.ImpedanceEntry(), referenceImpedance);
  std::vector<UnitLevel> levels;
  for (int index = 0; index < panel.LevelCount(); ++index) {
    const int unit = panel.LevelUnit(index);
    long double value = *entries[static_cast<std::size_t>(index)];
    // Linear units lose their sign, so an entry of -2 mW counts as 2 mW and is echoed as 2.
    if (IsLinearUnit(unit)) value = std::fabs(value);
    EchoEntry(panel.LevelEntry(index), value);
    levels.push_back({unit, RoundToDouble(value)});
  }
  ShowLevelRows(panel, LevelSumRows(levels, referenceImpedance));
  return {};
}

}  // namespace ombrix
