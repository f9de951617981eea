#include "calculators/mismatch_calculator.h"

#include <array>
#include <cstddef>

#include "arithmetic/float_model.h"
#include "arithmetic/reflection_conversion.h"
#include "calculators/entry_reading.h"

namespace ombrix {
namespace {

constexpr std::array<RowName, kMismatchLimitCount> kRowNames = {{
    {"largest level change", "dB"},
    {"smallest level change", "dB"},
}};

// A VSWR from 1 up, a coefficient from 0 to 1: a perfect match is a match too. An accepted
// pair clears the status.
bool AcceptMatch(MismatchPanel& panel, int inputKind, long double source, long double load) {
  if (inputKind == kVswrInput && !(source >= 1 && load >= 1)) {
    panel.Status().SetText("Input >=1 required");
    return false;
  }
  if (inputKind == kCoefficientInput && !(source >= 0 && source <= 1 && load >= 0 && load <= 1)) {
    panel.Status().SetText("Input >=0 and <=1 required");
    return false;
  }
  panel.Status().SetText("");
  return true;
}

}  // namespace

RowName MismatchRowName(int limit) {
  return kRowNames.at(static_cast<std::size_t>(limit));
}

ActionOutcome CalculateMismatch(MismatchPanel& panel) {
  const int inputKind = panel.SelectedInputKind();
  for (int limit = 0; limit < kMismatchLimitCount; ++limit)
    panel.Result(limit).SetText("");
  FormatSettings.DecimalSeparator = '.';

  EntryReading reading(panel.MessageBox());
  const std::optional<long double> source = reading.Read(panel.SourceEntry());
  const std::optional<long double> load = reading.Read(panel.LoadEntry());
  if (!reading.Complete()) return reading.Failure();
  if (!AcceptMatch(panel, inputKind, *source, *load)) return {ActionOutcome::Ending::kRefused, {}};
  EchoEntry(panel.SourceEntry(), *source);
  EchoEntry(panel.LoadEntry(), *load);

  const double sourceMatch = RoundToDouble(*source);
  const double loadMatch = RoundToDouble(*load);
  const ResultFormat format = panel.Format();
  for (int limit = 0; limit < kMismatchLimitCount; ++limit) {
    const std::optional<double> value =
        GuardedMismatchLimit(limit, inputKind, sourceMatch, loadMatch);
    panel.Result(limit).SetText(RowText(format, value, MismatchRowName(limit).unit));
    panel.ResultValue(limit, value);
  }
  return {};
}

}  // namespace ombrix
