/*
 * Turns the field entries into the ten field rows. CalculateField blanks the rows and reads the
 * wave impedance, the value and, for a receiver reading only, the four ReadingEntries. It refuses
 * a non-positive Z0, then echoes the entries and computes the rows. A receiver reading is first
 * converted to dBuV/m by FieldOfReceiverReading, then passed to GuardedFieldRows as if it had been
 * entered in that unit.
 */
#include "calculators/field_calculator.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "arithmetic/float_model.h"
#include "arithmetic/level_conversion.h"
#include "arithmetic/level_units.h"
#include "calculators/entry_reading.h"

namespace ombrix {
namespace {

constexpr std::array<RowName, kFieldUnitCount> kRowNames = {{
    {"electric field strength", "dBuV/m"},
    {"electric field strength", "V/m"},
    {"magnetic field strength", "dBuA/m"},
    {"magnetic field strength", "A/m"},
    {"magnetic flux density", "dBpT"},
    {"magnetic flux density", "T"},
    {"power density", "dBW/m2"},
    {"power density", "W/m2"},
    {"power density", "dBm/m2"},
    {"power density", "mW/cm2"},
}};

// The entries a receiver reading adds to the value and the wave impedance.
struct ReadingEntries {
  // All four stay empty unless the source is a receiver reading, and they are only dereferenced on
  // that path.
  std::optional<long double> antennaFactor;
  std::optional<long double> cableLoss;
  std::optional<long double> preampGain;
  std::optional<long double> impedance;
};

ReadingEntries ReadReadingEntries(FieldPanel& panel, EntryReading& reading) {
  ReadingEntries entries;
  entries.antennaFactor = reading.Read(panel.AntennaFactorEntry());
  entries.cableLoss = reading.Read(panel.CableLossEntry());
  entries.preampGain = reading.Read(panel.PreampGainEntry());
  entries.impedance = reading.Read(panel.ImpedanceEntry());
  return entries;
}

void EchoReadingEntries(FieldPanel& panel, const ReadingEntries& entries) {
  EchoEntry(panel.AntennaFactorEntry(), *entries.antennaFactor);
  EchoEntry(panel.CableLossEntry(), *entries.cableLoss);
  EchoEntry(panel.PreampGainEntry(), *entries.preampGain);
  // The impedance is echoed as its reference value, so an entry of 0 reads back as 50.
  EchoEntry(panel.ImpedanceEntry(), ReferenceImpedance(*entries.impedance));
}

// The field in dBuV/m that the reading stands for, or nothing where its conversion fails.
std::optional<long double> FieldOfReceiverReading(const FieldPanel& panel, long double value,
                                                  const ReadingEntries& entries) {
  const double impedance = ReferenceImpedance(*entries.impedance);
  const double reading = RoundToDouble(value);
  const double antennaFactor = RoundToDouble(*entries.antennaFactor);
  const double cableLoss = RoundToDouble(*entries.cableLoss);
  const double preampGain = RoundToDouble(*entries.preampGain);
  return ValueOrNothing([&] {
    // The reading is first converted from its selected level unit to dBuV at the reference
    // impedance. FieldOfReading then applies the antenna factor, the cable loss and the
    // preamplifier gain.
    return FieldOfReading(ExtendedLevelValue(panel.SelectedUnit(), kDbuV, reading, impedance),
                          antennaFactor, cableLoss, preampGain);
  });
}

}  // namespace

RowName FieldRowName(int unit) {
  return kRowNames.at(static_cast<std::size_t>(unit));
}

ActionOutcome CalculateField(FieldPanel& panel) {
  const bool isReading = panel.Source() == FieldSource::kReceiverReading;
  // Rows are blanked to empty text rather than to unit names.
  for (int unit = 0; unit < kFieldUnitCount; ++unit)
    panel.Result(unit).SetText("");
  FormatSettings.DecimalSeparator = '.';

  EntryReading reading(panel.MessageBox());
  const std::optional<long double> waveImpedance = reading.Read(panel.WaveImpedanceEntry());
  std::optional<long double> value = reading.Read(panel.ValueEntry());
  // The read order sets the order of not-a-number reports: wave impedance, value, then the reading
  // entries.
  const ReadingEntries entries = isReading ? ReadReadingEntries(panel, reading) : ReadingEntries{};
  if (!reading.Complete()) return reading.Failure();
  // A NaN Z0 would also fail here; this outcome carries no entry, only the status text.
  if (!(*waveImpedance > 0)) {
    panel.Status().SetText("Wave impedance >0 required");
    return {ActionOutcome::Ending::kRefused, {}};
  }
  panel.Status().SetText("");
  EchoEntry(panel.WaveImpedanceEntry(), *waveImpedance);
  // A different test drops the sign for each source: level units for a reading, field units
  // otherwise.
  const bool isLinear =
      isReading ? IsLinearUnit(panel.SelectedUnit()) : IsLinearFieldUnit(panel.SelectedUnit());
  if (isLinear) value = std::fabs(*value);
  EchoEntry(panel.ValueEntry(), *value);
  if (isReading) EchoReadingEntries(panel, entries);

  const double z0 = RoundToDouble(*waveImpedance);
  FieldRowValues rows;
  if (isReading) {
    const std::optional<long double> field = FieldOfReceiverReading(panel, *value, entries);
    // If the reading's conversion fails, rows keeps its default and every row is shown without a
    // value.
    if (field) rows = GuardedFieldRows(kDbuVPerMeter, *field, z0);
  } else {
    rows = GuardedFieldRows(panel.SelectedUnit(), RoundToDouble(*value), z0);
  }
  const ResultFormat format = panel.Format();
  for (int unit = 0; unit < kFieldUnitCount; ++unit) {
    const std::optional<double>& row = rows[static_cast<std::size_t>(unit)];
    panel.Result(unit).SetText(RowText(format, row, FieldRowName(unit).unit));
    panel.ResultValue(unit, row);
  }
  return {};
}

}  // namespace ombrix
