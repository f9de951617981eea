// The field strength calculator's action: a plane wave's field, given in one of the ten field
// units or as a receiver reading in one of the 18 level units with the antenna factor, the
// cable loss and the preamplifier gain, shown in the ten field units.
//
//   V/m "10", Z0 "376.730313668":  rows "140.0 dBuV/m", "10.0 V/m", ..., "2.654E-2 A/m", ...
//   dBuv "40" at "50", antenna factor "20", cable "2", preamplifier "10": "52.0 dBuV/m"
//   Z0 "0":                        status "Wave impedance >0 required", rows empty
#pragma once

#include <optional>

#include "arithmetic/field_strength.h"
#include "arithmetic/number_text.h"
#include "calculators/action_outcome.h"
#include "calculators/result_rows.h"
#include "entry/entry_field.h"

namespace ombrix {

enum class FieldSource { kFieldUnit, kReceiverReading };

class FieldPanel : public ResultPanel {
 public:
  virtual ~FieldPanel() = default;

  virtual FieldSource Source() const = 0;
  virtual int SelectedUnit() const = 0;  // a FieldUnit, or for a reading a LevelUnit
  virtual TextField& ValueEntry() = 0;
  virtual TextField& WaveImpedanceEntry() = 0;  // Z0 in ohms
  // Read for a receiver reading only: dB, dB, dB and the reading's impedance (0 stands for
  // 50, as in the level converter).
  virtual TextField& AntennaFactorEntry() = 0;
  virtual TextField& CableLossEntry() = 0;
  virtual TextField& PreampGainEntry() = 0;
  virtual TextField& ImpedanceEntry() = 0;
  virtual TextField& Status() = 0;          // why an entry was refused
  virtual TextField& Result(int unit) = 0;  // a FieldUnit
  virtual PlainMessageBox& MessageBox() = 0;
};

// {"electric field strength", "dBuV/m"}, ..., {"power density", "mW/cm2"}.
RowName FieldRowName(int unit);

ActionOutcome CalculateField(FieldPanel& panel);

}  // namespace ombrix
