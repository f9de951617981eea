#include "calculators/noise_calculator.h"

#include <array>
#include <cstddef>
#include <optional>

#include "arithmetic/float_model.h"
#include "arithmetic/thermal_noise.h"
#include "calculators/entry_reading.h"

namespace ombrix {
namespace {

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

// The entry at fault with the status saying why, or nothing with the status cleared.
const TextField* RefusedEntry(NoisePanel& panel, long double bandwidth, long double temperature,
                              std::optional<long double> figure) {
  struct Check {
    TextField& entry;
    const char* refusal;
  };
  const Check checks[] = {
      {panel.BandwidthEntry(), bandwidth > 0 ? nullptr : "Bandwidth >0 required"},
      {panel.TemperatureEntry(), temperature > 0 ? nullptr : "Temperature >0 required"},
      {panel.FigureEntry(), figure ? FigureRefusal(panel.FigureForm(), *figure) : nullptr},
  };
  for (const Check& check : checks) {
    if (check.refusal != nullptr) {
      panel.Status().SetText(check.refusal);
      return &check.entry;
    }
  }
  panel.Status().SetText("");
  return nullptr;
}

// The noise factor of the figure in its form.
long double NoiseFactor(NoiseFigureForm form, long double figure) {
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
  int bandwidthUnit;
  double bandwidth;
  double temperature;
  NoiseFigureForm form;
  double figure;
  double signalToNoise;
};

long double ThermalNoise(const NoiseEntries& e) {
  const long double hertz =
      Mul(e.bandwidth, kFrequencyUnits.at(static_cast<std::size_t>(e.bandwidthUnit)).hertz);
  return ThermalNoisePower(e.temperature, hertz);
}

long double FigureDb(const NoiseEntries& e) {
  if (e.form == NoiseFigureForm::kDecibels) return e.figure;
  return NoiseFigureOfFactor(NoiseFactor(e.form, e.figure));
}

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
      if (e.form == NoiseFigureForm::kTemperature) return e.figure;
      return NoiseTemperatureOfFactor(NoiseFactor(e.form, e.figure));
    case kNoiseFloorRow:
      return Add(PowerInDbm(ThermalNoise(e)), FigureDb(e));
    default:
      return Add(Add(PowerInDbm(ThermalNoise(e)), FigureDb(e)), e.signalToNoise);
  }
}

}  // namespace

RowName NoiseRowName(int row) {
  return kRowNames.at(static_cast<std::size_t>(row));
}

ActionOutcome CalculateNoise(NoisePanel& panel) {
  const NoiseFigureForm form = panel.FigureForm();
  const int rowCount = NoiseRowCount(form, panel.HasSignalToNoise());
  for (int row = 0; row < rowCount; ++row)
    panel.Result(row).SetText("");
  FormatSettings.DecimalSeparator = '.';

  EntryReading reading(panel.MessageBox());
  const std::optional<long double> bandwidth = reading.Read(panel.BandwidthEntry());
  const std::optional<long double> temperature = reading.Read(panel.TemperatureEntry());
  std::optional<long double> figure;
  if (form != NoiseFigureForm::kNone) figure = reading.Read(panel.FigureEntry());
  std::optional<long double> signalToNoise;
  if (rowCount > kSensitivityRow) signalToNoise = reading.Read(panel.SignalToNoiseEntry());
  if (!reading.Complete()) return reading.Failure();
  if (const TextField* refused = RefusedEntry(panel, *bandwidth, *temperature, figure)) {
    return {ActionOutcome::Ending::kRefused, {}, refused};
  }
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
  const ResultFormat format = panel.Format();
  for (int row = 0; row < rowCount; ++row) {
    const std::optional<double> value =
        GuardedRowValue([&] { return NoiseRowValue(row, entries); });
    panel.Result(row).SetText(RowText(format, value, NoiseRowName(row).unit));
    panel.ResultValue(row, value);
  }
  return {};
}

}  // namespace ombrix
