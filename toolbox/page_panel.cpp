/*
 * Builds the per-action view of a tool page: each entry line is copied at the start and tied to
 * the shared read order, and one field is made per result row. Entry looks a copy up by key and
 * throws std::out_of_range for an unknown key.
 */
#include "toolbox/page_panel.h"

#include <stdexcept>

namespace ombrix::toolbox {

PageFields::PageFields(ToolPage& page, const std::vector<EntryLine*>& entries, int digits)
    : page_(page),
      status_(*page.Status()),
      format_(ResultFormat::WithSignificantDigits(digits).value_or(ResultFormat())) {
  for (EntryLine* line : entries)
    entries_.emplace_back(*line, reads_);
  results_.reserve(static_cast<std::size_t>(page.Results().RowCount()));
  for (int row = 0; row < page.Results().RowCount(); ++row)
    results_.emplace_back(page.Results(), row);
}

EntryCopy& PageFields::Entry(const QString& key) {
  for (EntryCopy& entry : entries_)
    if (entry.Line().Key() == key) return entry;
  throw std::out_of_range("the tool has no entry " + key.toStdString());
}

}  // namespace ombrix::toolbox
