#include "calculators/level_converter.h"

#include <cmath>
#include <optional>
#include <string>

#include "arithmetic/float_model.h"
#include "arithmetic/level_conversion.h"
#include "arithmetic/level_units.h"
#include "arithmetic/number_text.h"

namespace ombrix {
namespace {

void ResetResults(LevelConverterPanel& panel) {
  for (int unit = 0; unit < LevelUnitNames.Count(); ++unit) {
    panel.Result(unit).SetText(LevelResultNames.Name(unit));
  }
}

void StoreImpedance(LevelConverterPanel& panel, long double impedance) {
  Impedance = ReferenceImpedance(impedance);
  EchoEntry(panel.ImpedanceEntry(), Impedance);
}

void ShowConversions(LevelConverterPanel& panel, int fromUnit, long double value) {
  const double level = RoundToDouble(value);
  const ResultFormat format = panel.Format();
  for (int unit = 0; unit < LevelUnitNames.Count(); ++unit) {
    const std::optional<double> converted = GuardedLevelValue(fromUnit, unit, level);
    panel.Result(unit).SetText(format.ResultOrInf(converted) + ' ' + LevelResultNames.Name(unit));
    panel.ResultValue(unit, converted);
  }
}

}  // namespace

ActionOutcome CalculateLevels(LevelConverterPanel& panel) {
  const int fromUnit = panel.SelectedUnit();
  ResetResults(panel);
  FormatSettings.DecimalSeparator = '.';

  ActionOutcome outcome;
  const std::optional<ParseResult> impedance =
      ReadEntry(panel.ImpedanceEntry(), panel.MessageBox());
  if (!impedance) return {ActionOutcome::Ending::kOutOfRange, {}};
  if (impedance->code == 0) {
    StoreImpedance(panel, impedance->value);
  } else {
    outcome.unparsed.push_back({&panel.ImpedanceEntry(), impedance->code});
  }

  std::optional<ParseResult> value = ReadEntry(panel.ValueEntry(), panel.MessageBox());
  if (!value) return {ActionOutcome::Ending::kOutOfRange, std::move(outcome.unparsed)};
  if (value->code == 0) {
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
  panel.UnitLabel().SetText(LevelUnitNames.Name(panel.SelectedUnit()));
  ResetResults(panel);
}

void SelectLevelUnit(LevelConverterPanel& panel) {
  panel.UnitLabel().SetText(LevelUnitNames.Name(panel.SelectedUnit()));
  ResetResults(panel);
}

}  // namespace ombrix
