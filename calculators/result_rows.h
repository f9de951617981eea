// What the calculators beyond the window's three share: the name and unit of each result row,
// the text of a row, and the reading of an action's entries.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arithmetic/number_text.h"
#include "calculators/action_outcome.h"
#include "entry/entry_field.h"

namespace ombrix {

// The quantity a result row shows and the unit its number is written with, the same on every
// face of a calculator: {"return loss", "dB"}, {"reflection coefficient", ""}.
struct RowName {
  std::string_view quantity;
  std::string_view unit;
};

// The number in `format`, a blank and the unit where there is one; "INF" alone where the
// computation left no value.
std::string RowText(const ResultFormat& format, const std::optional<double>& value,
                    std::string_view unit);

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

}  // namespace ombrix
