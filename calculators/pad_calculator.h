// The pad calculator's action: the resistors of a symmetric Pi and T attenuator of A dB in Z
// ohms, perhaps rounded to a series of preferred values with the attenuation and return loss
// the rounded resistors give; or the minimum-loss pad that matches Z to a lower Z2.
//
//   "6" dB in "50":           "150.5 ohm", "37.4 ohm", "16.6 ohm", "66.9 ohm"
//   "6" dB in "50", E24:      "150.0 ohm", "36.0 ohm", "16.0 ohm", "68.0 ohm", "5.9 dB", ...
//   "75" to "50":             "43.3 ohm", "86.6 ohm", "5.7 dB"
//   "0" dB:                   status "Attenuation >0 required", rows empty
#pragma once

#include "arithmetic/number_text.h"
#include "arithmetic/preferred_values.h"
#include "calculators/action_outcome.h"
#include "calculators/result_rows.h"
#include "entry/entry_field.h"

namespace ombrix {

enum class PadKind { kAttenuator, kMinimumLoss };

enum AttenuatorRow : int {
  kPiShuntRow,
  kPiSeriesRow,
  kTSeriesRow,
  kTShuntRow,
  kPiAttenuationRow,  // the rows from here on for resistors rounded to a series
  kPiReturnLossRow,
  kTAttenuationRow,
  kTReturnLossRow,
};
inline constexpr int kAllAttenuatorRowCount = 8;

enum MinimumLossRow : int { kMinimumLossSeriesRow, kMinimumLossShuntRow, kMinimumLossRow };
inline constexpr int kMinimumLossRowCount = 3;

constexpr int PadRowCount(PadKind kind, ResistorSeries series) {
  if (kind == PadKind::kMinimumLoss) return kMinimumLossRowCount;
  return series == ResistorSeries::kExact ? kPiAttenuationRow : kAllAttenuatorRowCount;
}

class PadPanel : public ResultPanel {
 public:
  virtual ~PadPanel() = default;

  virtual PadKind Kind() const = 0;
  virtual ResistorSeries Series() const = 0;     // an attenuator's resistors rounded, or kExact
  virtual TextField& AttenuationEntry() = 0;     // dB, read for an attenuator
  virtual TextField& ImpedanceEntry() = 0;       // Z in ohms
  virtual TextField& LowerImpedanceEntry() = 0;  // Z2 in ohms, read for a minimum-loss pad
  virtual TextField& Status() = 0;               // why an entry was refused
  virtual TextField& Result(int row) = 0;        // below PadRowCount
  virtual PlainMessageBox& MessageBox() = 0;
};

// {"Pi shunt resistor", "ohm"}, ..., {"T return loss", "dB"} for an attenuator;
// {"series resistor", "ohm"}, {"shunt resistor", "ohm"}, {"minimum loss", "dB"} for a
// minimum-loss pad.
RowName PadRowName(PadKind kind, int row);

ActionOutcome CalculatePad(PadPanel& panel);

}  // namespace ombrix
