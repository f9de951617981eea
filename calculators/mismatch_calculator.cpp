/*
 * Works out the largest and smallest level change that a source and load mismatch can cause. The
 * result rows are cleared first. Both entries are read, and each is checked against the range its
 * input kind allows. Accepted entries are echoed back, each entry is rounded once to double, and
 * each limit row gets its text and the number behind it. A failed reading or a refused entry
 * returns early and leaves every row empty.
 */
#include "calculators/mismatch_calculator.h"

#include <array>
#include <cstddef>

#include "arithmetic/float_model.h"
#include "arithmetic/reflection_conversion.h"
#include "calculators/entry_reading.h"

namespace ombrix {
namespace {

// Indexed by limit: 0 is the largest change and 1 the smallest, the same order that Result(limit)
// and GuardedMismatchLimit use.
constexpr std::array<RowName, kMismatchLimitCount> kRowNames = {{
    {"largest level change", "dB"},
    {"smallest level change", "dB"},
}};

// A VSWR from 1 up, a coefficient from 0 to 1: a perfect match is a match too.
bool IsMatch(int inputKind, long double match) {
  // VSWR 1 and 1.5 pass and 0.5 fails; a coefficient of 0 or 1 passes and 1.2 fails. A NaN fails
  // every comparison and so is refused.
  return inputKind == kVswrInput ? match >= 1 : match >= 0 && match <= 1;
}

// The source's or else the load's entry where it is no match of the kind, with the status
// saying why; an accepted pair clears the status.
const TextField* RefusedEntry(MismatchPanel& panel, int inputKind, long double source,
                              long double load) {
  // The source is checked first, so when both entries are out of range only the source entry is
  // named.
  TextField* refused = !IsMatch(inputKind, source) ? &panel.SourceEntry()
                       : !IsMatch(inputKind, load) ? &panel.LoadEntry()
                                                   : nullptr;
  if (refused == nullptr) {
    panel.Status().SetText("");
  } else {
    panel.Status().SetText(inputKind == kVswrInput ? "Input >=1 required"
                                                   : "Input >=0 and <=1 required");
  }
  return refused;
}

}  // namespace

RowName MismatchRowName(int limit) {
  // at() throws std::out_of_range for a limit outside the table.
  return kRowNames.at(static_cast<std::size_t>(limit));
}

ActionOutcome CalculateMismatch(MismatchPanel& panel) {
  const int inputKind = panel.SelectedInputKind();
  // Clearing the rows before reading means that every early return leaves them empty.
  for (int limit = 0; limit < kMismatchLimitCount; ++limit)
    panel.Result(limit).SetText("");
  // This is set before any entry is read or any row is written, so both use a point.
  FormatSettings.DecimalSeparator = '.';

  EntryReading reading(panel.MessageBox());
  const std::optional<long double> source = reading.Read(panel.SourceEntry());
  const std::optional<long double> load = reading.Read(panel.LoadEntry());
  // Both entries are read before Complete is asked. The dereferences below rely on a complete
  // reading.
  if (!reading.Complete()) return reading.Failure();
  if (const TextField* refused = RefusedEntry(panel, inputKind, *source, *load)) {
    return {ActionOutcome::Ending::kRefused, {}, refused};
  }
  // An entry is echoed only once both entries have been accepted.
  EchoEntry(panel.SourceEntry(), *source);
  EchoEntry(panel.LoadEntry(), *load);

  const double sourceMatch = RoundToDouble(*source);
  const double loadMatch = RoundToDouble(*load);
  const ResultFormat format = panel.Format();
  for (int limit = 0; limit < kMismatchLimitCount; ++limit) {
    // Where the computation fails, the value is nothing: RowText then writes "INF" and ResultValue
    // hears nothing.
    const std::optional<double> value =
        GuardedMismatchLimit(limit, inputKind, sourceMatch, loadMatch);
    panel.Result(limit).SetText(RowText(format, value, MismatchRowName(limit).unit));
    panel.ResultValue(limit, value);
  }
  return {};
}

}  // namespace ombrix
