/*
 * Writes a row's number in the given format with its unit, or "INF" when there is no value.
 */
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

}  // namespace ombrix
