// The noise calculator's action: the thermal noise k·T·B of a bandwidth at a temperature and,
// given a noise figure in dB, as a noise factor or as a noise temperature, all three forms of
// it, the noise floor k·(T + Te)·B of the receiver fed by a source at the temperature entered
// (thermal noise + NF at 290 K) and, given a signal-to-noise ratio, the sensitivity (noise
// floor + SNR).
//
//   "1" MHz at "290" K:  rows "-114.0 dBm", "4.004E-15 W"
//   NF "3" dB, SNR "10": rows ..., "3.0 dB", "2.0", "288.6 K", "-111.0 dBm", "-101.0 dBm"
//   bandwidth "0":       status "Bandwidth >0 required", rows empty
#pragma once

#include "arithmetic/number_text.h"
#include "calculators/action_outcome.h"
#include "calculators/result_rows.h"
#include "entry/entry_field.h"

namespace ombrix {

enum class NoiseFigureForm { kNone, kDecibels, kFactor, kTemperature };

enum NoiseRow : int {
  kThermalNoiseDbmRow,
  kThermalNoiseWattRow,
  kNoiseFigureRow,  // the rows from here on need a noise figure
  kNoiseFactorRow,
  kNoiseTemperatureRow,
  kNoiseFloorRow,
  kSensitivityRow,  // needs a signal-to-noise ratio too
};
inline constexpr int kAllNoiseRowCount = 7;

// The rows the entries give: the thermal noise alone, with the noise figure's, or all.
constexpr int NoiseRowCount(NoiseFigureForm form, bool hasSignalToNoise) {
  if (form == NoiseFigureForm::kNone) return kNoiseFigureRow;
  return hasSignalToNoise ? kAllNoiseRowCount : kSensitivityRow;
}

class NoisePanel : public ResultPanel {
 public:
  virtual ~NoisePanel() = default;

  virtual int BandwidthUnit() const = 0;  // a FrequencyUnit
  virtual TextField& BandwidthEntry() = 0;
  virtual TextField& TemperatureEntry() = 0;  // K
  virtual NoiseFigureForm FigureForm() const = 0;
  virtual TextField& FigureEntry() = 0;  // read unless the form is kNone
  virtual bool HasSignalToNoise() const = 0;
  virtual TextField& SignalToNoiseEntry() = 0;  // dB, read with a noise figure only
  virtual TextField& Status() = 0;              // why an entry was refused
  virtual TextField& Result(int row) = 0;       // a NoiseRow below NoiseRowCount
  virtual PlainMessageBox& MessageBox() = 0;
};

// {"thermal noise", "dBm"}, {"thermal noise", "W"}, {"noise figure", "dB"}, ...
RowName NoiseRowName(int row);

ActionOutcome CalculateNoise(NoisePanel& panel);

}  // namespace ombrix
