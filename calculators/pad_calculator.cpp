/*
 * Works out attenuator pad or minimum-loss pad resistors from entries that depend on the kind. The
 * kind and the resistor series fix how many rows are cleared and shown, and which entries are
 * read. Entries are checked in order: attenuation, impedance, then Z2. Only after all checks pass
 * are they echoed and rounded once to double. AttenuatorRows or MinimumLossRows then fills an
 * array of values, and ShowRows writes the first rowCount of them.
 */
#include "calculators/pad_calculator.h"

#include <array>
#include <cstddef>
#include <optional>

#include "arithmetic/attenuator_pad.h"
#include "arithmetic/float_model.h"
#include "calculators/entry_reading.h"

namespace ombrix {
namespace {

// Ordered like AttenuatorRow: the four resistors first, then the four rows that exist only for
// rounded resistors.
constexpr std::array<RowName, kAllAttenuatorRowCount> kAttenuatorRowNames = {{
    {"Pi shunt resistor", "ohm"},
    {"Pi series resistor", "ohm"},
    {"T series resistor", "ohm"},
    {"T shunt resistor", "ohm"},
    {"Pi attenuation", "dB"},
    {"Pi return loss", "dB"},
    {"T attenuation", "dB"},
    {"T return loss", "dB"},
}};

constexpr std::array<RowName, kMinimumLossRowCount> kMinimumLossRowNames = {{
    {"series resistor", "ohm"},
    {"shunt resistor", "ohm"},
    {"minimum loss", "dB"},
}};

using AttenuatorRowValues = std::array<std::optional<double>, kAllAttenuatorRowCount>;

// The rows of both forms: each form's resistors, rounded to the series once, and for a series
// the attenuation and return loss they give; a form's rows are nothing where its resistors fail.
AttenuatorRowValues AttenuatorRows(ResistorSeries series, long double attenuation, long double z) {
  // Maps a pad form to the row indices its values go to, so that one loop body can fill both
  // forms.
  struct FormRows {
    PadForm form;
    int shunt;
    int series;
    int attenuation;
    int returnLoss;
  };
  AttenuatorRowValues rows;
  for (const FormRows& form :
       {FormRows{PadForm::kPiPad, kPiShuntRow, kPiSeriesRow, kPiAttenuationRow, kPiReturnLossRow},
        FormRows{PadForm::kTPad, kTShuntRow, kTSeriesRow, kTAttenuationRow, kTReturnLossRow}}) {
    // If the exact design or the rounding fails, the whole form becomes nothing and its rows stay
    // empty, which shows as "INF".
    const std::optional<PadResistors> pad = ValueOrNothing([&] {
      const PadResistors exact = PadOfAttenuation(form.form, attenuation, z);
      return PadResistors{NearestPreferredValue(series, exact.shunt),
                          NearestPreferredValue(series, exact.series)};
    });
    if (!pad) continue;
    // Returns a reference into rows, so assigning through row() fills the array.
    const auto row = [&rows](int index) -> std::optional<double>& {
      return rows[static_cast<std::size_t>(index)];
    };
    row(form.shunt) = GuardedRowValue([&] { return pad->shunt; });
    row(form.series) = GuardedRowValue([&] { return pad->series; });
    // With kExact only the resistor rows are produced, matching the four rows PadRowCount gives
    // for that series.
    if (series == ResistorSeries::kExact) continue;
    // These come from the rounded resistors, not the requested attenuation. For 6 dB in 50 ohm
    // with E24 resistors, this gives 5.9 dB.
    row(form.attenuation) = GuardedRowValue([&] { return PadAttenuation(form.form, *pad, z); });
    row(form.returnLoss) = GuardedRowValue([&] { return PadReturnLoss(form.form, *pad, z); });
  }
  return rows;
}

using MinimumLossRowValues = std::array<std::optional<double>, kMinimumLossRowCount>;

// The minimum-loss pad's rows, in the order of MinimumLossRow.
MinimumLossRowValues MinimumLossRows(long double z, long double lower) {
  // Each value is guarded separately, so one failing row does not blank the others.
  return {GuardedRowValue([&] { return MinimumLossSeries(z, lower); }),
          GuardedRowValue([&] { return MinimumLossShunt(z, lower); }),
          GuardedRowValue([&] { return MinimumLoss(z, lower); })};
}

RowName AttenuatorRowName(int row) {
  return kAttenuatorRowNames.at(static_cast<std::size_t>(row));
}

RowName MinimumLossRowName(int row) {
  return kMinimumLossRowNames.at(static_cast<std::size_t>(row));
}

}  // namespace

RowName PadRowName(PadKind kind, int row) {
  return kind == PadKind::kAttenuator ? AttenuatorRowName(row) : MinimumLossRowName(row);
}

ActionOutcome CalculatePad(PadPanel& panel) {
  const PadKind kind = panel.Kind();
  const ResistorSeries series = panel.Series();
  // A minimum-loss pad gives 3 rows, an exact attenuator 4, and a rounded attenuator 8.
  const int rowCount = PadRowCount(kind, series);
  ClearRows(panel, rowCount);
  FormatSettings.DecimalSeparator = '.';

  const bool isAttenuator = kind == PadKind::kAttenuator;
  EntryReading reading(panel.MessageBox());
  std::optional<long double> attenuation;
  // Each kind reads only its own entries; an entry that is not read stays empty and is skipped in
  // the checks and echoes.
  if (isAttenuator) attenuation = reading.Read(panel.AttenuationEntry());
  const std::optional<long double> impedance = reading.Read(panel.ImpedanceEntry());
  std::optional<long double> lower;
  if (!isAttenuator) lower = reading.Read(panel.LowerImpedanceEntry());
  if (!reading.Complete()) return reading.Failure();
  if (attenuation && !(*attenuation > 0)) {
    return RefuseEntry(panel.Status(), panel.AttenuationEntry(), "Attenuation >0 required");
  }
  if (!(*impedance > 0)) {
    return RefuseEntry(panel.Status(), panel.ImpedanceEntry(), "Impedance >0 required");
  }
  // Z2 must be strictly between 0 and Z. For example, 75 to 50 passes, while Z 50 with Z2 75 is
  // refused.
  if (lower && !(*lower > 0 && *lower < *impedance)) {
    return RefuseEntry(panel.Status(), panel.LowerImpedanceEntry(), "Z2 >0 and <Z required");
  }
  panel.Status().SetText("");
  if (attenuation) EchoEntry(panel.AttenuationEntry(), *attenuation);
  EchoEntry(panel.ImpedanceEntry(), *impedance);
  if (lower) EchoEntry(panel.LowerImpedanceEntry(), *lower);

  const double z = RoundToDouble(*impedance);
  // A value that was not read becomes 0, and only the function that uses it is called.
  const double a = attenuation ? RoundToDouble(*attenuation) : 0;
  const double z2 = lower ? RoundToDouble(*lower) : 0;
  if (isAttenuator) {
    ShowRows(panel, AttenuatorRows(series, a, z), rowCount, AttenuatorRowName);
  } else {
    ShowRows(panel, MinimumLossRows(z, z2), rowCount, MinimumLossRowName);
  }
  return {};
}

}  // namespace ombrix
