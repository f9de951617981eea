/*
 * Computes the gain results in long double directly from the two voltages. The unit placeholders
 * are written first, so a later floating-point exception leaves them in place.
 */
#include "calculators/gain_calculator.h"

#include <cmath>
#include <optional>

#include "arithmetic/float_model.h"
#include "arithmetic/number_text.h"
#include "calculators/entry_reading.h"

namespace ombrix {

ActionOutcome CalculateGain(GainPanel& panel) {
  panel.LinearGain().SetText("[1]");
  panel.VoltageGain().SetText("dB");
  panel.PowerGain().SetText("dB");
  FormatSettings.DecimalSeparator = '.';

  EntryReading reading(panel.MessageBox());
  const std::optional<long double> vin = reading.Read(panel.InputVoltage());
  const std::optional<long double> vout = reading.Read(panel.OutputVoltage());
  if (!reading.Complete()) return reading.Failure();
  // A zero Vin ends the action before the division.
  if (*vin == 0) return {ActionOutcome::Ending::kZeroInput, {}};

  const ResultFormat format = panel.Format();
  // The sign is dropped, so Vin 2 and Vout -1 still give 0.5, about -6.02 dB voltage gain and
  // -3.01 dB power gain.
  const long double gain = std::fabs(Div(*vout, *vin));
  panel.LinearGain().SetText(format.Plain(gain));
  panel.ResultValue(kLinearGain, gain);
  const long double voltageGain = Mul(20, Log10(gain));
  panel.VoltageGain().SetText(format.Result(voltageGain) + " dB");
  panel.ResultValue(kVoltageGain, voltageGain);
  const long double powerGain = Mul(10, Log10(gain));
  panel.PowerGain().SetText(format.Result(powerGain) + " dB");
  panel.ResultValue(kPowerGain, powerGain);
  return {};
}

}  // namespace ombrix
