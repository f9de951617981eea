// The wavelength calculator's action: from a frequency or a wavelength, on a line of a
// velocity factor or in a medium of a relative permittivity, the wave's frequency, wavelength,
// half and quarter wavelength and period.
//
//   "2.4" GHz, velocity factor "1":  rows "2.4E9 Hz", "1.249E-1 m", ..., "4.167E-10 s"
//   "3" m, relative permittivity "4": "5.0E7 Hz" (half the speed of light over 3 m)
//   velocity factor "1.2":            status "Velocity factor >0 and <=1 required", rows empty
#pragma once

#include "arithmetic/wavelength.h"
#include "calculators/action_outcome.h"
#include "calculators/result_rows.h"
#include "entry/entry_field.h"

namespace ombrix {

enum class WaveGiven { kFrequency, kWavelength };
enum class VelocityGiven { kVelocityFactor, kRelativePermittivity };

class WavePanel : public ResultPanel {
 public:
  virtual ~WavePanel() = default;

  virtual WaveGiven Given() const = 0;
  virtual int SelectedUnit() const = 0;  // a FrequencyUnit, or for a wavelength a LengthUnit
  virtual VelocityGiven Velocity() const = 0;
  virtual TextField& ValueEntry() = 0;
  virtual TextField& VelocityEntry() = 0;  // the velocity factor or the relative permittivity
  virtual TextField& Status() = 0;         // why an entry was refused
  virtual TextField& Result(int row) = 0;  // a WaveRow
  virtual PlainMessageBox& MessageBox() = 0;
};

// {"frequency", "Hz"}, {"wavelength", "m"}, ..., {"period", "s"}.
RowName WaveRowName(int row);

ActionOutcome CalculateWave(WavePanel& panel);

}  // namespace ombrix
