#include "calculators/reflection_calculator.h"

#include <cmath>
#include <optional>

#include "arithmetic/float_model.h"
#include "arithmetic/level_units.h"
#include "arithmetic/number_text.h"
#include "arithmetic/reflection_conversion.h"

namespace ombrix {
namespace {

// The input's range check; an accepted entry clears the status line.
bool AcceptInput(ReflectionPanel& panel, int inputKind, long double value) {
  if (inputKind == kVswrInput && !(value > 1)) {
    panel.Status().SetText("Input >1 requiered");
    return false;
  }
  panel.Status().SetText("");
  if (inputKind == kCoefficientInput && !(value > 0 && value < 1)) {
    panel.Status().SetText("Input >0 and <1 requiered");
    return false;
  }
  return true;
}

}  // namespace

ActionOutcome CalculateReflection(ReflectionPanel& panel) {
  const int inputKind = panel.SelectedInputKind();
  for (int row = 0; row < ReflectionOutputNames.Count(); ++row)
    panel.Result(row).SetText("");
  FormatSettings.DecimalSeparator = '.';

  const std::optional<ParseResult> entry = ReadEntry(panel.Entry(), panel.MessageBox());
  if (!entry) return {ActionOutcome::Ending::kOutOfRange, {}};
  if (entry->code != 0) {
    return {ActionOutcome::Ending::kNotANumber, {{&panel.Entry(), entry->code}}};
  }
  long double value = entry->value;
  if (!AcceptInput(panel, inputKind, value)) return {ActionOutcome::Ending::kRefused, {}};
  if (inputKind == kReturnLossInput)
    value = std::fabs(value);  // a loss is a loss, whatever its sign
  EchoEntry(panel.Entry(), value);

  const double entered = RoundToDouble(value);
  for (int row = 0; row < ReflectionOutputNames.Count(); ++row) {
    const std::optional<double> rowValue = GuardedReflectionValue(inputKind, row, entered);
    panel.Result(row).SetText(ReflectionRowText(row, rowValue));
    panel.ResultValue(row, rowValue);
  }
  return {};
}

void SelectReflectionInput(ReflectionPanel& panel) {
  for (int row = 0; row < ReflectionOutputNames.Count(); ++row) {
    panel.Result(row).SetText("");
    if (IsDecibelRow(row)) panel.Result(row).SetText("dB");
  }
}

}  // namespace ombrix
