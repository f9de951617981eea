// The EIRP calculator's action: a transmitter's power through a loss to an antenna of a gain,
// as EIRP and ERP in dBm and W, and where a distance is given the field and power density
// there.
//
//   "30" dBm, gain "0", loss "0", at "3" m:  rows "30.0 dBm", ..., "1.8 V/m", "125.2 dBuV/m", ...
//   distance "0":                             status "Distance >0 required", rows empty
#pragma once

#include "arithmetic/radiated_power.h"
#include "calculators/action_outcome.h"
#include "calculators/result_rows.h"
#include "entry/entry_field.h"

namespace ombrix {

class EirpPanel : public ResultPanel {
 public:
  virtual ~EirpPanel() = default;

  virtual int PowerUnit() const = 0;  // kDbm, kDbW, kMilliwatt or kWatt
  virtual TextField& PowerEntry() = 0;
  virtual TextField& GainEntry() = 0;  // the antenna's, in dBi
  virtual TextField& LossEntry() = 0;  // between transmitter and antenna, in dB
  // Whether the distance is read and the rows of the field there shown.
  virtual bool AtDistance() const = 0;
  virtual int DistanceUnit() const = 0;  // a LengthUnit
  virtual TextField& DistanceEntry() = 0;
  virtual TextField& Status() = 0;         // why an entry was refused
  virtual TextField& Result(int row) = 0;  // an EirpRow
  virtual PlainMessageBox& MessageBox() = 0;
};

// {"EIRP", "dBm"}, ..., {"ERP", "W"}, {"electric field", "V/m"}, ..., {"power density", "W/m2"}.
RowName EirpRowName(int row);

ActionOutcome CalculateEirp(EirpPanel& panel);

}  // namespace ombrix
