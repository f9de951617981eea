#include "calculators/pad_calculator.h"

#include <array>
#include <cstddef>
#include <optional>

#include "arithmetic/attenuator_pad.h"
#include "arithmetic/float_model.h"
#include "calculators/entry_reading.h"

namespace ombrix {
namespace {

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

// The entry at fault with the status saying why, or nothing with the status cleared.
const TextField* RefusedEntry(PadPanel& panel, std::optional<long double> attenuation,
                              long double impedance, std::optional<long double> lower) {
  if (attenuation && !(*attenuation > 0)) {
    panel.Status().SetText("Attenuation >0 required");
    return &panel.AttenuationEntry();
  }
  if (!(impedance > 0)) {
    panel.Status().SetText("Impedance >0 required");
    return &panel.ImpedanceEntry();
  }
  if (lower && !(*lower > 0 && *lower < impedance)) {
    panel.Status().SetText("Z2 >0 and <Z required");
    return &panel.LowerImpedanceEntry();
  }
  panel.Status().SetText("");
  return nullptr;
}

long double AttenuatorRowValue(int row, ResistorSeries series, long double attenuation,
                               long double z) {
  const PadForm form = row == kTSeriesRow || row == kTShuntRow || row >= kTAttenuationRow
                           ? PadForm::kTPad
                           : PadForm::kPiPad;
  const PadResistors exact = PadOfAttenuation(form, attenuation, z);
  const PadResistors pad{NearestPreferredValue(series, exact.shunt),
                         NearestPreferredValue(series, exact.series)};
  switch (row) {
    case kPiShuntRow:
    case kTShuntRow:
      return pad.shunt;
    case kPiSeriesRow:
    case kTSeriesRow:
      return pad.series;
    case kPiAttenuationRow:
    case kTAttenuationRow:
      return PadAttenuation(form, pad, z);
    default:
      return PadReturnLoss(form, pad, z);
  }
}

long double MinimumLossRowValue(int row, long double z, long double lower) {
  switch (row) {
    case kMinimumLossSeriesRow:
      return MinimumLossSeries(z, lower);
    case kMinimumLossShuntRow:
      return MinimumLossShunt(z, lower);
    default:
      return MinimumLoss(z, lower);
  }
}

}  // namespace

RowName PadRowName(PadKind kind, int row) {
  const auto index = static_cast<std::size_t>(row);
  return kind == PadKind::kAttenuator ? kAttenuatorRowNames.at(index)
                                      : kMinimumLossRowNames.at(index);
}

ActionOutcome CalculatePad(PadPanel& panel) {
  const PadKind kind = panel.Kind();
  const ResistorSeries series = panel.Series();
  const int rowCount = PadRowCount(kind, series);
  for (int row = 0; row < rowCount; ++row)
    panel.Result(row).SetText("");
  FormatSettings.DecimalSeparator = '.';

  const bool isAttenuator = kind == PadKind::kAttenuator;
  EntryReading reading(panel.MessageBox());
  std::optional<long double> attenuation;
  if (isAttenuator) attenuation = reading.Read(panel.AttenuationEntry());
  const std::optional<long double> impedance = reading.Read(panel.ImpedanceEntry());
  std::optional<long double> lower;
  if (!isAttenuator) lower = reading.Read(panel.LowerImpedanceEntry());
  if (!reading.Complete()) return reading.Failure();
  if (const TextField* refused = RefusedEntry(panel, attenuation, *impedance, lower)) {
    return {ActionOutcome::Ending::kRefused, {}, refused};
  }
  if (attenuation) EchoEntry(panel.AttenuationEntry(), *attenuation);
  EchoEntry(panel.ImpedanceEntry(), *impedance);
  if (lower) EchoEntry(panel.LowerImpedanceEntry(), *lower);

  const double z = RoundToDouble(*impedance);
  const double a = attenuation ? RoundToDouble(*attenuation) : 0;
  const double z2 = lower ? RoundToDouble(*lower) : 0;
  const ResultFormat format = panel.Format();
  for (int row = 0; row < rowCount; ++row) {
    const std::optional<double> value = GuardedRowValue([&] {
      return isAttenuator ? AttenuatorRowValue(row, series, a, z) : MinimumLossRowValue(row, z, z2);
    });
    panel.Result(row).SetText(RowText(format, value, PadRowName(kind, row).unit));
    panel.ResultValue(row, value);
  }
  return {};
}

}  // namespace ombrix
