/*
 * Computes the reflection rows of a load: the entries are read and AcceptLoad checks them, then
 * the echoed numbers are rounded to doubles. Each row's value comes from GuardedLoadValue and is
 * formatted with the panel's format, then handed back through ResultValue.
 */
#include "calculators/load_calculator.h"

#include <array>
#include <cstddef>

#include "arithmetic/float_model.h"
#include "calculators/entry_reading.h"

namespace ombrix {
namespace {

constexpr std::array<RowName, kLoadRowCount> kRowNames = {{
    {"reflection coefficient magnitude", ""},
    {"reflection coefficient angle", "deg"},
    {"VSWR", ""},
    {"return loss", "dB"},
    {"mismatch loss", "dB"},
    {"reflected power", "%"},
    {"transmitted power", "%"},
}};

// A passive load and a line impedance above zero; an accepted entry clears the status.
bool AcceptLoad(LoadPanel& panel, long double resistance, long double lineImpedance) {
  // The negated comparisons refuse NaN too; a resistance of exactly 0 passes, but a line impedance
  // of 0 does not. The reactance is not checked, so either sign is taken.
  if (!(resistance >= 0)) {
    panel.Status().SetText("Resistance >=0 required");
    return false;
  }
  if (!(lineImpedance > 0)) {
    panel.Status().SetText("Impedance >0 required");
    return false;
  }
  panel.Status().SetText("");
  return true;
}

}  // namespace

RowName LoadRowName(int row) {
  return kRowNames.at(static_cast<std::size_t>(row));
}

ActionOutcome CalculateLoad(LoadPanel& panel) {
  // Rows are emptied first, so a refused or failed action leaves no earlier results behind.
  for (int row = 0; row < kLoadRowCount; ++row)
    panel.Result(row).SetText("");
  FormatSettings.DecimalSeparator = '.';

  EntryReading reading(panel.MessageBox());
  const std::optional<long double> resistance = reading.Read(panel.Resistance());
  const std::optional<long double> reactance = reading.Read(panel.Reactance());
  const std::optional<long double> lineImpedance = reading.Read(panel.LineImpedance());
  if (!reading.Complete()) return reading.Failure();
  if (!AcceptLoad(panel, *resistance, *lineImpedance)) return {ActionOutcome::Ending::kRefused, {}};
  EchoEntry(panel.Resistance(), *resistance);
  EchoEntry(panel.Reactance(), *reactance);
  EchoEntry(panel.LineImpedance(), *lineImpedance);

  const double r = RoundToDouble(*resistance);
  const double x = RoundToDouble(*reactance);
  const double z0 = RoundToDouble(*lineImpedance);
  const ResultFormat format = panel.Format();
  for (int row = 0; row < kLoadRowCount; ++row) {
    // An empty optional reaches RowText and ResultValue alike, so the row's text and its number
    // stay in step.
    const std::optional<double> value = GuardedLoadValue(row, r, x, z0);
    panel.Result(row).SetText(RowText(format, value, LoadRowName(row).unit));
    panel.ResultValue(row, value);
  }
  return {};
}

}  // namespace ombrix
