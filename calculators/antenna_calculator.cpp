/*
 * Computes the antenna calculator's rows. It reads frequency, gain and impedance from the panel,
 * refuses a non-positive frequency or impedance with a status text, and echoes the parsed entries.
 * It then converts the frequency to hertz and fills the four rows from either a gain or an antenna
 * factor, whichever the panel says is given; AntennaRowName supplies each row's name and unit.
 */
#include "calculators/antenna_calculator.h"

#include <array>
#include <cstddef>
#include <optional>

#include "arithmetic/float_model.h"
#include "arithmetic/scaled_units.h"
#include "calculators/entry_reading.h"

namespace ombrix {
namespace {

constexpr std::array<RowName, kAntennaRowCount> kRowNames = {{
    {"antenna factor", "dB/m"},
    {"gain", "dBi"},
    {"gain", ""},
    {"effective aperture", "m2"},
}};

}  // namespace

RowName AntennaRowName(int row) {
  // at() throws for a row outside 0 to 3.
  return kRowNames.at(static_cast<std::size_t>(row));
}

ActionOutcome CalculateAntenna(AntennaPanel& panel) {
  const bool isGain = panel.Given() == AntennaGiven::kGain;
  // Cleared first, so an action that fails or is refused leaves every row empty.
  ClearRows(panel, kAntennaRowCount);
  FormatSettings.DecimalSeparator = '.';

  EntryReading reading(panel.MessageBox());
  const std::optional<long double> frequency = reading.Read(panel.FrequencyEntry());
  const std::optional<long double> gain = reading.Read(panel.GainEntry());
  const std::optional<long double> impedance = reading.Read(panel.ImpedanceEntry());
  // All three entries are read before any is checked, so the outcome can list each one that did
  // not parse.
  if (!reading.Complete()) return reading.Failure();
  // Written as a negation so that a NaN is refused too.
  if (!(*frequency > 0)) {
    return RefuseEntry(panel.Status(), panel.FrequencyEntry(), "Frequency >0 required");
  }
  if (!(*impedance > 0)) {
    return RefuseEntry(panel.Status(), panel.ImpedanceEntry(), "Impedance >0 required");
  }
  panel.Status().SetText("");
  EchoEntry(panel.FrequencyEntry(), *frequency);
  EchoEntry(panel.GainEntry(), *gain);
  EchoEntry(panel.ImpedanceEntry(), *impedance);

  const double hertz = RoundToDouble(
      InBaseUnit(*frequency, kFrequencyUnits.at(static_cast<std::size_t>(panel.FrequencyUnit()))));
  const double decibels = RoundToDouble(*gain);
  const double ohms = RoundToDouble(*impedance);
  ShowRows(panel,
           isGain ? AntennaRowsOfGain(hertz, decibels, ohms)
                  : AntennaRowsOfFactor(hertz, decibels, ohms),
           kAntennaRowCount, AntennaRowName);
  return {};
}

}  // namespace ombrix
