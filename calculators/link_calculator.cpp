/*
 * Computes a free-space link: frequency and distance are converted to hertz and metres through the
 * unit tables, the gains pass through as dBi, and LinkRows fills the rows. Without a transmitter,
 * only kLinkRowCountWithoutPower rows are cleared and shown.
 */
#include "calculators/link_calculator.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>

#include "arithmetic/float_model.h"
#include "arithmetic/level_units.h"
#include "arithmetic/radiated_power.h"
#include "arithmetic/scaled_units.h"
#include "calculators/entry_reading.h"

namespace ombrix {
namespace {

constexpr std::array<RowName, kLinkRowCount> kRowNames = {{
    {"free-space path loss", "dB"},
    {"received power", "dBm"},
    {"received power", "W"},
}};

}  // namespace

// Throws std::out_of_range for a row outside the table, as std::array::at does.
RowName LinkRowName(int row) {
  return kRowNames.at(static_cast<std::size_t>(row));
}

ActionOutcome CalculateLink(LinkPanel& panel) {
  const bool withTransmitter = panel.WithTransmitter();
  const int rowCount = withTransmitter ? kLinkRowCount : kLinkRowCountWithoutPower;
  ClearRows(panel, rowCount);
  FormatSettings.DecimalSeparator = '.';

  EntryReading reading(panel.MessageBox());
  const std::optional<long double> frequency = reading.Read(panel.FrequencyEntry());
  const std::optional<long double> distance = reading.Read(panel.DistanceEntry());
  const std::optional<long double> transmitGain = reading.Read(panel.TransmitGainEntry());
  const std::optional<long double> receiveGain = reading.Read(panel.ReceiveGainEntry());
  // The power entry is read only with a transmitter, so without one it is neither checked nor
  // echoed and stays empty.
  std::optional<long double> power =
      withTransmitter ? reading.Read(panel.PowerEntry()) : std::nullopt;
  if (!reading.Complete()) return reading.Failure();
  // Written as a negated comparison so that a NaN entry is refused as well as zero or a negative
  // number; the frequency is checked before the distance, so only its message shows when both
  // fail.
  if (!(*frequency > 0)) {
    return RefuseEntry(panel.Status(), panel.FrequencyEntry(), "Frequency >0 required");
  }
  if (!(*distance > 0)) {
    return RefuseEntry(panel.Status(), panel.DistanceEntry(), "Distance >0 required");
  }
  panel.Status().SetText("");
  EchoEntry(panel.FrequencyEntry(), *frequency);
  EchoEntry(panel.DistanceEntry(), *distance);
  EchoEntry(panel.TransmitGainEntry(), *transmitGain);
  EchoEntry(panel.ReceiveGainEntry(), *receiveGain);

  const double hertz = RoundToDouble(
      InBaseUnit(*frequency, kFrequencyUnits.at(static_cast<std::size_t>(panel.FrequencyUnit()))));
  const double metres = RoundToDouble(
      InBaseUnit(*distance, kLengthUnits.at(static_cast<std::size_t>(panel.DistanceUnit()))));
  LinkEnds ends{std::nullopt, RoundToDouble(*transmitGain), RoundToDouble(*receiveGain)};
  if (withTransmitter) {
    const int powerUnit = panel.PowerUnit();
    // A linear power loses its sign before the echo, so "-1" W is shown and used as 1 W.
    if (IsLinearUnit(powerUnit)) power = std::fabs(*power);
    EchoEntry(panel.PowerEntry(), *power);
    const double powerNumber = RoundToDouble(*power);
    ends.transmitDbm = ValueOrNothing([&] { return PowerInDbm(powerUnit, powerNumber); });
  }
  ShowRows(panel, LinkRows(hertz, metres, ends), rowCount, LinkRowName);
  return {};
}

}  // namespace ombrix
