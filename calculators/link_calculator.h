// The link calculator's action: the free-space path loss at a frequency over a distance, and
// where a transmitter's power is given the power received through the two antennas' gains.
//
//   "2.4" GHz over "100" m:                        row "80.1 dB"
//   with "20" dBm, gains "2" and "2" dBi:          rows "80.1 dB", "-56.1 dBm", "2.482E-9 W"
//   distance "-1":                                 status "Distance >0 required", rows empty
#pragma once

#include "arithmetic/path_loss.h"
#include "calculators/action_outcome.h"
#include "calculators/result_rows.h"
#include "entry/entry_field.h"

namespace ombrix {

class LinkPanel : public ResultPanel {
 public:
  virtual ~LinkPanel() = default;

  virtual int FrequencyUnit() const = 0;  // a FrequencyUnit
  virtual TextField& FrequencyEntry() = 0;
  virtual int DistanceUnit() const = 0;  // a LengthUnit
  virtual TextField& DistanceEntry() = 0;
  virtual TextField& TransmitGainEntry() = 0;  // dBi
  virtual TextField& ReceiveGainEntry() = 0;   // dBi
  // Whether the transmitter's power is read and the received power shown.
  virtual bool WithTransmitter() const = 0;
  virtual int PowerUnit() const = 0;  // kDbm, kDbW, kMilliwatt or kWatt
  virtual TextField& PowerEntry() = 0;
  virtual TextField& Status() = 0;         // why an entry was refused
  virtual TextField& Result(int row) = 0;  // a LinkRow
  virtual PlainMessageBox& MessageBox() = 0;
};

// {"free-space path loss", "dB"}, {"received power", "dBm"}, {"received power", "W"}.
RowName LinkRowName(int row);

ActionOutcome CalculateLink(LinkPanel& panel);

}  // namespace ombrix
