#include "calculators/result_rows.h"

namespace ombrix {

std::string RowText(const ResultFormat& format, const std::optional<double>& value,
                    std::string_view unit) {
  if (!value) return "INF";
  std::string text = format.Result(*value);
  if (!unit.empty()) {
    text += ' ';
    text += unit;
  }
  return text;
}

std::optional<long double> EntryReading::Read(TextField& field) {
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
  if (outOfRange_) return {ActionOutcome::Ending::kOutOfRange, {}};
  return {ActionOutcome::Ending::kNotANumber, unparsed_};
}

}  // namespace ombrix
