/*
 * Converts one entry of the selected reflection kind into every reflection quantity the panel has
 * rows for. Rows up to RowCount are cleared, and the single entry is read and range-checked. A
 * return loss is made positive before it is echoed. Each row is then computed from the value
 * rounded to double. SelectReflectionInput resets the rows when the kind changes, leaving the dB
 * and percent rows showing their unit.
 */
#include "calculators/reflection_calculator.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "arithmetic/float_model.h"
#include "arithmetic/number_text.h"
#include "arithmetic/reflection_conversion.h"
#include "calculators/entry_reading.h"

namespace ombrix {
namespace {

// Indexed by ReflectionRow; the unit comes separately from ReflectionRowUnit.
constexpr std::array<std::string_view, kAllReflectionRowCount> kRowQuantities = {
    "VSWR",          "reflection coefficient", "return loss",
    "mismatch loss", "reflected power",        "transmitted power"};

// The refusal of an entry of one of the kinds beyond the window's three, or nothing.
std::optional<std::string_view> RefusalOfAddedKind(int inputKind, long double value) {
  // All other kinds, return loss among them, get no refusal here.
  switch (inputKind) {
    case kMismatchLossInput:
      if (!(value > 0)) return "Input >0 required";
      return std::nullopt;
    case kReflectedPowerInput:
    case kTransmittedPowerInput:
      if (!(value > 0 && value < 100)) return "Input >0 and <100 required";
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

// The input's range check; an accepted entry clears the status line.
bool AcceptInput(ReflectionPanel& panel, int inputKind, long double value) {
  // VSWR is checked before the status is cleared, so a refused VSWR only overwrites the status.
  if (inputKind == kVswrInput && !(value > 1)) {
    panel.Status().SetText("Input >1 requiered");
    return false;
  }
  panel.Status().SetText("");
  // Both bounds are exclusive: 0 and 1 are refused here, although the mismatch calculator accepts
  // them.
  if (inputKind == kCoefficientInput && !(value > 0 && value < 1)) {
    panel.Status().SetText("Input >0 and <1 requiered");
    return false;
  }
  if (const std::optional<std::string_view> refusal = RefusalOfAddedKind(inputKind, value)) {
    panel.Status().SetText(std::string(*refusal));
    return false;
  }
  return true;
}

}  // namespace

RowName ReflectionRowName(int row) {
  return {kRowQuantities.at(static_cast<std::size_t>(row)), ReflectionRowUnit(row)};
}

ActionOutcome CalculateReflection(ReflectionPanel& panel) {
  const int inputKind = panel.SelectedInputKind();
  // This clears four or six rows, depending on the panel.
  for (int row = 0; row < panel.RowCount(); ++row)
    panel.Result(row).SetText("");
  FormatSettings.DecimalSeparator = '.';

  EntryReading reading(panel.MessageBox());
  const std::optional<long double> entry = reading.Read(panel.Entry());
  if (!reading.Complete()) return reading.Failure();
  long double value = *entry;
  // The refused outcome names no field, unlike the other calculators.
  if (!AcceptInput(panel, inputKind, value)) return {ActionOutcome::Ending::kRefused, {}};
  if (inputKind == kReturnLossInput)
    value = std::fabs(value);  // a loss is a loss, whatever its sign
  // The echo shows the made-positive value, so "-9.5" comes back as "9.5".
  EchoEntry(panel.Entry(), value);

  const double entered = RoundToDouble(value);
  const ResultFormat format = panel.Format();
  for (int row = 0; row < panel.RowCount(); ++row) {
    const std::optional<double> rowValue = GuardedReflectionValue(inputKind, row, entered);
    panel.Result(row).SetText(ReflectionRowText(row, rowValue, format));
    panel.ResultValue(row, rowValue);
  }
  return {};
}

void SelectReflectionInput(ReflectionPanel& panel) {
  for (int row = 0; row < panel.RowCount(); ++row) {
    panel.Result(row).SetText("");
    // dB and percent rows keep their unit as text until the next calculation writes a number.
    if (IsDecibelRow(row) || IsPercentRow(row)) panel.Result(row).SetText(ReflectionRowUnit(row));
  }
}

}  // namespace ombrix
