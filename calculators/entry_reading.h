// Reading the entries of an action one after another, the way every calculator but the level
// converter does.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calculators/action_outcome.h"
#include "entry/entry_field.h"

namespace ombrix {

// Reads an action's entries in turn with ReadEntry: an entry beyond the extended range ends
// the reading (its report shown, no later entry read), entries that are not numbers are
// collected.
class EntryReading {
 public:
  explicit EntryReading(PlainMessageBox& messageBox) : messageBox_(messageBox) {}

  // The field's number; nothing where it is not one or where the reading has ended.
  std::optional<long double> Read(TextField& field);

  // Every entry read so far was a number.
  bool Complete() const { return !outOfRange_ && unparsed_.empty(); }
  // How the action ends where the reading is not complete: out of range, or not a number
  // with the fields in the order they were read.
  ActionOutcome Failure() const;

 private:
  PlainMessageBox& messageBox_;
  bool outOfRange_ = false;
  std::vector<UnparsedEntry> unparsed_;
};

// How an action ends that refuses `entry`, a number outside the range its kind allows: the
// status says why ("Frequency >0 required").
ActionOutcome RefuseEntry(TextField& status, const TextField& entry, std::string why);

}  // namespace ombrix
