/*
 * Converts one level into all 18 units at an impedance kept in the shared Impedance variable. The
 * impedance entry is read and stored first, then the value. Not-a-number codes from both are
 * collected, and the rows are shown only when both entries parse.
 */
#include "calculators/level_converter.h"

#include <cmath>
#include <optional>

#include "arithmetic/float_model.h"
#include "arithmetic/level_conversion.h"
#include "arithmetic/level_units.h"
#include "arithmetic/number_text.h"

namespace ombrix {
namespace {

void StoreImpedance(LevelConverterPanel& panel, long double impedance) {
  // Impedance is updated as soon as its entry parses, even if the value entry then fails.
  Impedance = ReferenceImpedance(impedance);
  EchoEntry(panel.ImpedanceEntry(), Impedance);
}

// The level is handed on as a double and converted at the stored impedance.
void ShowConversions(LevelConverterPanel& panel, int fromUnit, long double value) {
  ShowLevelRows(panel, GuardedLevelRows(fromUnit, RoundToDouble(value), Impedance));
}

}  // namespace

ActionOutcome CalculateLevels(LevelConverterPanel& panel) {
  const int fromUnit = panel.SelectedUnit();
  ResetLevelRows(panel);
  FormatSettings.DecimalSeparator = '.';

  ActionOutcome outcome;
  const std::optional<ParseResult> impedance =
      ReadEntry(panel.ImpedanceEntry(), panel.MessageBox());
  // An out-of-range impedance stops the action before the value entry is read.
  if (!impedance) return {ActionOutcome::Ending::kOutOfRange, {}};
  if (impedance->code == 0) {
    StoreImpedance(panel, impedance->value);
  } else {
    outcome.unparsed.push_back({&panel.ImpedanceEntry(), impedance->code});
  }

  std::optional<ParseResult> value = ReadEntry(panel.ValueEntry(), panel.MessageBox());
  // The impedance's not-a-number record is kept in this outcome.
  if (!value) return {ActionOutcome::Ending::kOutOfRange, std::move(outcome.unparsed)};
  if (value->code == 0) {
    // Linear units lose their sign, e.g. -0.5 V is echoed as 0.5.
    if (IsLinearUnit(fromUnit)) value->value = std::fabs(value->value);
    EchoEntry(panel.ValueEntry(), value->value);
  } else {
    outcome.unparsed.push_back({&panel.ValueEntry(), value->code});
  }

  if (!outcome.unparsed.empty()) {
    outcome.ending = ActionOutcome::Ending::kNotANumber;
    return outcome;
  }
  ShowConversions(panel, fromUnit, value->value);
  return outcome;
}

void ClearLevels(LevelConverterPanel& panel) {
  panel.ValueEntry().SetText("1");
  panel.ImpedanceEntry().SetText("50");
  // The entries go back to 1 and 50; the stored Impedance is left for the next Calculate to
  // replace.
  panel.UnitLabel().SetText(LevelUnitNames.Name(panel.SelectedUnit()));
  ResetLevelRows(panel);
}

void SelectLevelUnit(LevelConverterPanel& panel) {
  panel.UnitLabel().SetText(LevelUnitNames.Name(panel.SelectedUnit()));
  ResetLevelRows(panel);
}

}  // namespace ombrix
