/*
 * Collects entry parse results for the calculators and builds their failure outcomes.
 */
#include "calculators/entry_reading.h"

#include <utility>

namespace ombrix {

std::optional<long double> EntryReading::Read(TextField& field) {
  // After an out-of-range entry no further field is parsed, so only one report is shown.
  if (outOfRange_) return std::nullopt;
  const std::optional<ParseResult> entry = ReadEntry(field, messageBox_);
  if (!entry) {
    outOfRange_ = true;
    return std::nullopt;
  }
  if (entry->code != 0) {
    unparsed_.push_back({&field, entry->code});
    return std::nullopt;
  }
  return entry->value;
}

ActionOutcome EntryReading::Failure() const {
  // Out of range takes precedence, and any not-a-number entries collected before it are dropped.
  if (outOfRange_) return {ActionOutcome::Ending::kOutOfRange, {}};
  return {ActionOutcome::Ending::kNotANumber, unparsed_};
}

ActionOutcome RefuseEntry(TextField& status, const TextField& entry, std::string why) {
  status.SetText(std::move(why));
  return {ActionOutcome::Ending::kRefused, {}, &entry};
}

}  // namespace ombrix
