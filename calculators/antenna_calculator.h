// The antenna factor calculator's action: an antenna's gain or its antenna factor at a
// frequency, for a load of an impedance, as the antenna factor, the gain in dBi and linear,
// and the effective aperture.
//
//   "100" MHz, gain "0" dBi, "50" ohms:  rows "10.2 dB/m", "0 dBi", "1.0", "7.152E-1 m2"
//   impedance "0":                        status "Impedance >0 required", rows empty
#pragma once

#include "arithmetic/antenna_factor.h"
#include "calculators/action_outcome.h"
#include "calculators/result_rows.h"
#include "entry/entry_field.h"

namespace ombrix {

enum class AntennaGiven { kGain, kAntennaFactor };

class AntennaPanel : public ResultPanel {
 public:
  virtual ~AntennaPanel() = default;

  virtual int FrequencyUnit() const = 0;  // a FrequencyUnit
  virtual AntennaGiven Given() const = 0;
  virtual TextField& FrequencyEntry() = 0;
  virtual TextField& GainEntry() = 0;       // the gain in dBi, or the antenna factor in dB/m
  virtual TextField& ImpedanceEntry() = 0;  // the load's, in ohms
  virtual TextField& Status() = 0;          // why an entry was refused
  virtual TextField& Result(int row) = 0;   // an AntennaRow
  virtual PlainMessageBox& MessageBox() = 0;
};

// {"antenna factor", "dB/m"}, {"gain", "dBi"}, {"gain", ""}, {"effective aperture", "m2"}.
RowName AntennaRowName(int row);

ActionOutcome CalculateAntenna(AntennaPanel& panel);

}  // namespace ombrix
