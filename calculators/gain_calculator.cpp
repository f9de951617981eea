#include "calculators/gain_calculator.h"

#include <cmath>
#include <optional>

#include "arithmetic/float_model.h"
#include "arithmetic/number_text.h"

namespace ombrix {

ActionOutcome CalculateGain(GainPanel& panel) {
  panel.LinearGain().SetText("[1]");
  panel.VoltageGain().SetText("dB");
  panel.PowerGain().SetText("dB");
  FormatSettings.DecimalSeparator = '.';

  const std::optional<ParseResult> vin = ReadEntry(panel.InputVoltage(), panel.MessageBox());
  if (!vin) return {ActionOutcome::Ending::kOutOfRange, {}};
  const std::optional<ParseResult> vout = ReadEntry(panel.OutputVoltage(), panel.MessageBox());
  if (!vout) return {ActionOutcome::Ending::kOutOfRange, {}};

  ActionOutcome outcome;
  if (vin->code != 0) outcome.unparsed.push_back({&panel.InputVoltage(), vin->code});
  if (vout->code != 0) outcome.unparsed.push_back({&panel.OutputVoltage(), vout->code});
  if (!outcome.unparsed.empty()) {
    outcome.ending = ActionOutcome::Ending::kNotANumber;
    return outcome;
  }
  if (vin->value == 0) return {ActionOutcome::Ending::kZeroInput, {}};

  const ResultFormat format = panel.Format();
  const long double gain = std::fabs(Div(vout->value, vin->value));
  panel.LinearGain().SetText(format.Plain(gain));
  panel.ResultValue(kLinearGain, gain);
  const long double voltageGain = Mul(20, Log10(gain));
  panel.VoltageGain().SetText(format.Result(voltageGain) + " dB");
  panel.ResultValue(kVoltageGain, voltageGain);
  const long double powerGain = Mul(10, Log10(gain));
  panel.PowerGain().SetText(format.Result(powerGain) + " dB");
  panel.ResultValue(kPowerGain, powerGain);
  return outcome;
}

}  // namespace ombrix
