/*
 * Works out a wave's frequency, wavelength, its half and quarter, and its period from one given
 * value and a velocity entry. Rows are cleared, both entries are read and checked, and then both
 * are echoed. The given value is converted to its base unit and rounded once. The velocity entry
 * becomes a velocity according to its kind. WaveRowsOfFrequency or WaveRowsOfWavelength fills all
 * five rows in one call.
 */
#include "calculators/wave_calculator.h"

#include <array>
#include <cstddef>
#include <optional>

#include "arithmetic/float_model.h"
#include "arithmetic/scaled_units.h"
#include "calculators/entry_reading.h"

namespace ombrix {
namespace {

// Indexed by WaveRow, in the order that the WaveRowsOf functions fill their arrays.
constexpr std::array<RowName, kWaveRowCount> kRowNames = {{
    {"frequency", "Hz"},
    {"wavelength", "m"},
    {"half wavelength", "m"},
    {"quarter wavelength", "m"},
    {"period", "s"},
}};

bool IsVelocityAccepted(VelocityGiven given, long double value) {
  // A factor must be in (0, 1] and a permittivity at least 1. A factor of 1.2 is refused, and a
  // permittivity of 4 passes.
  return given == VelocityGiven::kVelocityFactor ? value > 0 && value <= 1 : value >= 1;
}

}  // namespace

RowName WaveRowName(int row) {
  return kRowNames.at(static_cast<std::size_t>(row));
}

ActionOutcome CalculateWave(WavePanel& panel) {
  const bool isFrequency = panel.Given() == WaveGiven::kFrequency;
  const VelocityGiven velocityGiven = panel.Velocity();
  ClearRows(panel, kWaveRowCount);
  FormatSettings.DecimalSeparator = '.';

  EntryReading reading(panel.MessageBox());
  const std::optional<long double> value = reading.Read(panel.ValueEntry());
  const std::optional<long double> velocityEntry = reading.Read(panel.VelocityEntry());
  if (!reading.Complete()) return reading.Failure();
  // Written as !(x > 0) so that a NaN is refused as well.
  if (!(*value > 0)) {
    return RefuseEntry(panel.Status(), panel.ValueEntry(),
                       isFrequency ? "Frequency >0 required" : "Wavelength >0 required");
  }
  if (!IsVelocityAccepted(velocityGiven, *velocityEntry)) {
    return RefuseEntry(panel.Status(), panel.VelocityEntry(),
                       velocityGiven == VelocityGiven::kVelocityFactor
                           ? "Velocity factor >0 and <=1 required"
                           : "Relative permittivity >=1 required");
  }
  panel.Status().SetText("");
  EchoEntry(panel.ValueEntry(), *value);
  EchoEntry(panel.VelocityEntry(), *velocityEntry);

  // The same index picks from kFrequencyUnits or kLengthUnits depending on what was given; at()
  // throws for an index outside the chosen table.
  const auto unit = static_cast<std::size_t>(panel.SelectedUnit());
  const double given = RoundToDouble(
      InBaseUnit(*value, isFrequency ? kFrequencyUnits.at(unit) : kLengthUnits.at(unit)));
  const double velocityNumber = RoundToDouble(*velocityEntry);
  const long double velocity = velocityGiven == VelocityGiven::kVelocityFactor
                                   ? VelocityOfFactor(velocityNumber)
                                   : VelocityInMedium(velocityNumber);
  // All five rows are shown, since their count does not depend on the inputs.
  ShowRows(
      panel,
      isFrequency ? WaveRowsOfFrequency(given, velocity) : WaveRowsOfWavelength(given, velocity),
      kWaveRowCount, WaveRowName);
  return {};
}

}  // namespace ombrix
