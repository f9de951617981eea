// The gain calculator's action: the magnitude of Vout / Vin as a plain number, and as a
// voltage gain (20·log10) and a power gain (10·log10) in dB, all in extended precision.
//
//   Vin "2", Vout "1": linear "0.5", voltage "-6.0 dB", power "-3.0 dB"
//   Vin "1", Vout "0": linear "0", then log10(0) raises EZeroDivide out of the action
//
// Floating-point failures of the computation leave the action as the exceptions they are;
// what was written stays.
#pragma once

#include <optional>

#include "arithmetic/number_text.h"
#include "calculators/action_outcome.h"
#include "calculators/result_rows.h"
#include "entry/entry_field.h"

namespace ombrix {

// The gain calculator's results, in the order the window shows them.
enum GainResult : int { kLinearGain, kVoltageGain, kPowerGain };
inline constexpr int kGainResultCount = 3;

class GainPanel : public ResultPanel {
 public:
  virtual ~GainPanel() = default;

  virtual TextField& InputVoltage() = 0;   // "Vin[V]"
  virtual TextField& OutputVoltage() = 0;  // "Vout[V]"
  virtual TextField& LinearGain() = 0;
  virtual TextField& VoltageGain() = 0;
  virtual TextField& PowerGain() = 0;
  virtual PlainMessageBox& MessageBox() = 0;
};

ActionOutcome CalculateGain(GainPanel& panel);

}  // namespace ombrix
