/*
 * Works out thermal noise and, when a noise figure is given, its three forms, the noise floor and
 * the sensitivity. The figure form and the signal-to-noise choice fix how many rows are cleared,
 * read and shown. The entries are read and then checked: bandwidth, then temperature, then figure.
 * Only after all checks pass are the entries echoed and rounded once to double into NoiseEntries.
 * NoiseRowValue then computes each row from that struct, and each row is guarded on its own.
 */
#include "calculators/noise_calculator.h"

#include <array>
#include <cstddef>
#include <optional>

#include "arithmetic/float_model.h"
#include "arithmetic/scaled_units.h"
#include "arithmetic/thermal_noise.h"
#include "calculators/entry_reading.h"

namespace ombrix {
namespace {

// Indexed by NoiseRow. The noise factor's unit is empty, so RowText writes no blank after its
// number.
constexpr std::array<RowName, kAllNoiseRowCount> kRowNames = {{
    {"thermal noise", "dBm"},
    {"thermal noise", "W"},
    {"noise figure", "dB"},
    {"noise factor", ""},
    {"noise temperature", "K"},
    {"noise floor", "dBm"},
    {"sensitivity", "dBm"},
}};

// Why a noise figure in its form cannot be: below 0 dB, a factor below 1 or a temperature
// below 0 K; nothing where it can.
const char* FigureRefusal(NoiseFigureForm form, long double figure) {
  // A factor of 0.8 or a figure of -1 dB is refused, while 0 dB and a factor of 1 pass. kNone is
  // never refused because no figure is read for it.
  switch (form) {
    case NoiseFigureForm::kDecibels:
      return figure >= 0 ? nullptr : "Noise figure >=0 required";
    case NoiseFigureForm::kFactor:
      return figure >= 1 ? nullptr : "Noise factor >=1 required";
    case NoiseFigureForm::kTemperature:
      return figure >= 0 ? nullptr : "Noise temperature >=0 required";
    case NoiseFigureForm::kNone:
      break;
  }
  return nullptr;
}

// The noise factor of the figure in its form.
long double NoiseFactor(NoiseFigureForm form, long double figure) {
  // A factor passes through unchanged. With kNone the figure stored in NoiseEntries is 0.
  switch (form) {
    case NoiseFigureForm::kDecibels:
      return NoiseFactorOfFigure(figure);
    case NoiseFigureForm::kTemperature:
      return NoiseFactorOfTemperature(figure);
    case NoiseFigureForm::kFactor:
    case NoiseFigureForm::kNone:
      break;
  }
  return figure;
}

// The value of each row, from the entries stored as doubles: the bandwidth in its unit, the
// temperature, the figure in its form and the signal-to-noise ratio.
struct NoiseEntries {
  // The figure and signalToNoise hold 0 when their entries were not read. The rows shown for such
  // input never use them.
  int bandwidthUnit;
  double bandwidth;
  double temperature;
  NoiseFigureForm form;
  double figure;
  double signalToNoise;
};

long double Hertz(const NoiseEntries& e) {
  // bandwidthUnit indexes kFrequencyUnits, and at() throws for an index outside it.
  return InBaseUnit(e.bandwidth, kFrequencyUnits.at(static_cast<std::size_t>(e.bandwidthUnit)));
}

long double ThermalNoise(const NoiseEntries& e) {
  return ThermalNoisePower(e.temperature, Hertz(e));
}

long double NoiseTemperature(const NoiseEntries& e) {
  // A temperature entry is already the noise temperature; every other form goes through the noise
  // factor.
  if (e.form == NoiseFigureForm::kTemperature) return e.figure;
  return NoiseTemperatureOfFactor(NoiseFactor(e.form, e.figure));
}

// The noise floor in dBm of the receiver fed by a source at the temperature entered.
long double NoiseFloor(const NoiseEntries& e) {
  return PowerInDbm(NoiseFloorPower(e.temperature, NoiseTemperature(e), Hertz(e)));
}

long double FigureDb(const NoiseEntries& e) {
  if (e.form == NoiseFigureForm::kDecibels) return e.figure;
  return NoiseFigureOfFactor(NoiseFactor(e.form, e.figure));
}

// Any row past kNoiseFloorRow falls to the default, which is the sensitivity. For example, a
// -111.0 dBm floor plus an SNR of 10 gives -101.0 dBm.
long double NoiseRowValue(int row, const NoiseEntries& e) {
  switch (row) {
    case kThermalNoiseDbmRow:
      return PowerInDbm(ThermalNoise(e));
    case kThermalNoiseWattRow:
      return ThermalNoise(e);
    case kNoiseFigureRow:
      return FigureDb(e);
    case kNoiseFactorRow:
      return NoiseFactor(e.form, e.figure);
    case kNoiseTemperatureRow:
      return NoiseTemperature(e);
    case kNoiseFloorRow:
      return NoiseFloor(e);
    default:
      return Add(NoiseFloor(e), e.signalToNoise);
  }
}

}  // namespace

RowName NoiseRowName(int row) {
  return kRowNames.at(static_cast<std::size_t>(row));
}

ActionOutcome CalculateNoise(NoisePanel& panel) {
  const NoiseFigureForm form = panel.FigureForm();
  // No figure gives 2 rows, a figure alone gives 6, and a figure with signal-to-noise gives 7.
  const int rowCount = NoiseRowCount(form, panel.HasSignalToNoise());
  ClearRows(panel, rowCount);
  FormatSettings.DecimalSeparator = '.';

  EntryReading reading(panel.MessageBox());
  const std::optional<long double> bandwidth = reading.Read(panel.BandwidthEntry());
  const std::optional<long double> temperature = reading.Read(panel.TemperatureEntry());
  std::optional<long double> figure;
  if (form != NoiseFigureForm::kNone) figure = reading.Read(panel.FigureEntry());
  std::optional<long double> signalToNoise;
  // The count exceeds kSensitivityRow only when both a figure and a signal-to-noise ratio are
  // given, so the SNR is read in that case only.
  if (rowCount > kSensitivityRow) signalToNoise = reading.Read(panel.SignalToNoiseEntry());
  if (!reading.Complete()) return reading.Failure();
  // Written as !(x > 0) so that a NaN is refused as well.
  if (!(*bandwidth > 0)) {
    return RefuseEntry(panel.Status(), panel.BandwidthEntry(), "Bandwidth >0 required");
  }
  if (!(*temperature > 0)) {
    return RefuseEntry(panel.Status(), panel.TemperatureEntry(), "Temperature >0 required");
  }
  // The figure is checked only when it was read.
  if (const char* why = figure ? FigureRefusal(form, *figure) : nullptr) {
    return RefuseEntry(panel.Status(), panel.FigureEntry(), why);
  }
  // The status is cleared only after every check has passed.
  panel.Status().SetText("");
  EchoEntry(panel.BandwidthEntry(), *bandwidth);
  EchoEntry(panel.TemperatureEntry(), *temperature);
  if (figure) EchoEntry(panel.FigureEntry(), *figure);
  if (signalToNoise) EchoEntry(panel.SignalToNoiseEntry(), *signalToNoise);

  const NoiseEntries entries{panel.BandwidthUnit(),
                             RoundToDouble(*bandwidth),
                             RoundToDouble(*temperature),
                             form,
                             figure ? RoundToDouble(*figure) : 0,
                             signalToNoise ? RoundToDouble(*signalToNoise) : 0};
  // Rows at rowCount and beyond stay empty, and ShowRows never writes them.
  std::array<std::optional<double>, kAllNoiseRowCount> rows;
  for (int row = 0; row < rowCount; ++row) {
    // Each row is guarded separately, so a failing row shows "INF" without blanking the others.
    rows[static_cast<std::size_t>(row)] =
        GuardedRowValue([&] { return NoiseRowValue(row, entries); });
  }
  ShowRows(panel, rows, rowCount, NoiseRowName);
  return {};
}

}  // namespace ombrix
