/*
 * Shows a level after a gain stage in all 18 units. The impedance entry is used locally rather
 * than stored in the shared Impedance.
 */
#include "calculators/level_gain_calculator.h"

#include <cmath>
#include <optional>

#include "arithmetic/float_model.h"
#include "arithmetic/level_gain.h"
#include "arithmetic/level_units.h"
#include "calculators/entry_reading.h"

namespace ombrix {

ActionOutcome CalculateLevelAfterGain(LevelGainPanel& panel) {
  const int unit = panel.SelectedUnit();
  ResetLevelRows(panel);
  FormatSettings.DecimalSeparator = '.';

  EntryReading reading(panel.MessageBox());
  const std::optional<long double> impedance = reading.Read(panel.ImpedanceEntry());
  std::optional<long double> value = reading.Read(panel.ValueEntry());
  const std::optional<long double> gain = reading.Read(panel.GainEntry());
  if (!reading.Complete()) return reading.Failure();

  // 0 maps to 50 here, and the mapped value is what the entry shows afterwards.
  const double referenceImpedance = ReferenceImpedance(*impedance);
  EchoEntry(panel.ImpedanceEntry(), referenceImpedance);
  if (IsLinearUnit(unit)) value = std::fabs(*value);
  EchoEntry(panel.ValueEntry(), *value);
  EchoEntry(panel.GainEntry(), *gain);

  // The value and gain are narrowed to doubles; e.g. -70 dBm with a 30 dB gain at 75 ohms gives
  // -40 dBm.
  ShowLevelRows(panel, LevelAfterGainRows(unit, RoundToDouble(*value), RoundToDouble(*gain),
                                          referenceImpedance));
  return {};
}

}  // namespace ombrix
