/*
 * Reads the transmitter entries, refuses a non-positive distance, and shows EIRP and ERP rows,
 * plus the field rows when a distance is given. Entries are echoed in long double, then narrowed
 * to doubles. The row values come from EirpRows, or stay empty if the EIRP computation fails.
 */
#include "calculators/eirp_calculator.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>

#include "arithmetic/float_model.h"
#include "arithmetic/level_units.h"
#include "arithmetic/scaled_units.h"
#include "calculators/entry_reading.h"

namespace ombrix {
namespace {

constexpr std::array<RowName, kEirpRowCount> kRowNames = {{
    {"EIRP", "dBm"},
    {"EIRP", "dBW"},
    {"EIRP", "W"},
    {"ERP", "dBm"},
    {"ERP", "W"},
    {"electric field", "V/m"},
    {"electric field", "dBuV/m"},
    {"power density", "W/m2"},
}};

}  // namespace

RowName EirpRowName(int row) {
  return kRowNames.at(static_cast<std::size_t>(row));
}

ActionOutcome CalculateEirp(EirpPanel& panel) {
  const bool atDistance = panel.AtDistance();
  // Without a distance, only the leading rows are cleared and shown.
  const int rowCount = atDistance ? kEirpRowCount : kEirpRowCountWithoutDistance;
  ClearRows(panel, rowCount);
  FormatSettings.DecimalSeparator = '.';

  EntryReading reading(panel.MessageBox());
  std::optional<long double> power = reading.Read(panel.PowerEntry());
  const std::optional<long double> gain = reading.Read(panel.GainEntry());
  const std::optional<long double> loss = reading.Read(panel.LossEntry());
  const std::optional<long double> distance =
      atDistance ? reading.Read(panel.DistanceEntry()) : std::nullopt;
  if (!reading.Complete()) return reading.Failure();
  // A NaN distance would also fail this test; the outcome points at the distance entry.
  if (atDistance && !(*distance > 0)) {
    return RefuseEntry(panel.Status(), panel.DistanceEntry(), "Distance >0 required");
  }
  panel.Status().SetText("");
  const int powerUnit = panel.PowerUnit();
  // Only linear power units lose their sign, e.g. -2 W becomes 2 W, while a negative dBm level
  // stays as entered.
  if (IsLinearUnit(powerUnit)) power = std::fabs(*power);
  EchoEntry(panel.PowerEntry(), *power);
  EchoEntry(panel.GainEntry(), *gain);
  EchoEntry(panel.LossEntry(), *loss);
  std::optional<long double> metres;
  if (atDistance) {
    EchoEntry(panel.DistanceEntry(), *distance);
    // The distance is converted to the base length unit listed in kLengthUnits before the field
    // rows use it.
    metres = RoundToDouble(
        InBaseUnit(*distance, kLengthUnits.at(static_cast<std::size_t>(panel.DistanceUnit()))));
  }

  const double powerNumber = RoundToDouble(*power);
  const double gainDbi = RoundToDouble(*gain);
  const double lossDb = RoundToDouble(*loss);
  const std::optional<long double> eirp =
      ValueOrNothing([&] { return Eirp(PowerInDbm(powerUnit, powerNumber), lossDb, gainDbi); });
  // When eirp failed, EirpRowValues{} shows every row without a value.
  ShowRows(panel, eirp ? EirpRows(*eirp, metres) : EirpRowValues{}, rowCount, EirpRowName);
  return {};
}

}  // namespace ombrix
