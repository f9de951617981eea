/*
 * Lays out and writes the sweep's table. SweepColumns builds one column per parameter and
 * quantity, in the same order as a SweepPoint's values, so column i reads values[i]. A missing
 * value is written as an empty cell where its row allows one and through WriteResultOrInf
 * otherwise; prefixed quantities can instead be written with an SI prefix on their unit. A point
 * whose S could not be formed keeps its frequency but gets empty cells. NearestFrequencyIndex maps
 * a frequency to the nearest entry of a sorted list.
 */
#include "sweeps/sweep_table.h"

#include <algorithm>
#include <array>

namespace ombrix::sweeps {

std::vector<SweepColumn> SweepColumns(const std::vector<Parameter>& parameters) {
  std::vector<SweepColumn> columns;
  for (const Parameter parameter : parameters) {
    const std::string name = ParameterName(parameter);
    for (const Quantity quantity : QuantitiesOf(parameter))
      columns.push_back({parameter, quantity, name + ' ' + std::string(RowOf(quantity).column)});
  }
  return columns;
}

std::optional<std::size_t> FindColumn(std::span<const SweepColumn> columns, Parameter parameter,
                                      Quantity quantity, std::size_t from) {
  const auto found =
      std::find_if(columns.begin() + static_cast<std::ptrdiff_t>(std::min(from, columns.size())),
                   columns.end(), [&](const SweepColumn& column) {
                     return column.parameter == parameter && column.quantity == quantity;
                   });
  if (found == columns.end()) return std::nullopt;
  return static_cast<std::size_t>(found - columns.begin());
}

namespace {

char* WriteSweepCell(char* out, const ResultFormat& numbers, Quantity quantity,
                     const std::optional<double>& value) {
  // A missing angle or group delay leaves the cell empty, while a missing VSWR goes to
  // WriteResultOrInf.
  if (!value && RowOf(quantity).emptyWithoutValue) return out;
  return numbers.WriteResultOrInf(out, value);
}

}  // namespace

void AppendSweepCell(std::string& text, const ResultFormat& numbers, Quantity quantity,
                     const std::optional<double>& value) {
  std::array<char, kNumberTextRoom> written;
  text.append(written.data(), WriteSweepCell(written.data(), numbers, quantity, value));
}

void AppendSweepCell(std::string& text, const ResultFormat& numbers, Quantity quantity,
                     const SweepPoint& point, std::size_t index) {
  // A failed point appends nothing, so every one of its cells is empty whatever its values hold.
  if (point.failure.empty()) AppendSweepCell(text, numbers, quantity, point.values[index]);
}

std::string PrefixedColumnHeader(const SweepColumn& column) {
  const QuantityRow& row = RowOf(column.quantity);
  if (!row.prefixed) return column.header;
  const std::string unitSuffix = " [" + std::string(row.unit) + "]";
  std::string header = column.header;
  // "S21 group delay [s]" becomes "S21 group delay", because each cell then carries its own
  // prefixed unit, such as "28.5 ps".
  if (header.ends_with(unitSuffix)) header.resize(header.size() - unitSuffix.size());
  return header;
}

std::optional<SiParts> PrefixedCellParts(const ResultFormat& numbers, Quantity quantity,
                                         const SweepPoint& point, std::size_t index,
                                         UnitSpelling spelling) {
  constexpr int kWindowFormatDigits = 4;
  const std::optional<double>& value = point.values[index];
  const QuantityRow& row = RowOf(quantity);
  if (!row.prefixed || !value || !point.failure.empty()) return std::nullopt;
  const int digits = numbers.SignificantDigits();
  // A format with 0 significant digits falls back to 4 digits for the prefixed number.
  return SiPartsOf(*value, row.unit, digits == 0 ? kWindowFormatDigits : digits, spelling);
}

void AppendPrefixedSweepCell(std::string& text, const ResultFormat& numbers, Quantity quantity,
                             const SweepPoint& point, std::size_t index) {
  if (const std::optional<SiParts> parts = PrefixedCellParts(numbers, quantity, point, index)) {
    text += parts->number + ' ' + parts->unit;
  } else {
    AppendSweepCell(text, numbers, quantity, point, index);
  }
}

std::string SweepHeaderRow(const std::vector<SweepColumn>& columns, TableSyntax syntax) {
  std::string row(kFrequencyColumn);
  for (const SweepColumn& column : columns) {
    row += syntax.separator;
    row += column.header;
  }
  return row += syntax.rowEnd;
}

// The row is written straight into `text`, grown once by as much as its cells can take.
void AppendSweepRow(std::string& text, const std::vector<SweepColumn>& columns,
                    const ResultFormat& numbers, const SweepPoint& point, TableSyntax syntax) {
  const std::size_t start = text.size();
  // Room is reserved for the frequency and for each cell at kLongestNumberText plus a separator,
  // with kNumberTextRoom spare and the row end. The writers must stay within this room, and the
  // string is cut back to what was written at the end.
  text.resize(start + (1 + columns.size()) * (kLongestNumberText + 1) + kNumberTextRoom +
              syntax.rowEnd.size());
  char* out = WritePlainNumberText(text.data() + start, point.frequency);
  const bool formed = point.failure.empty();
  for (std::size_t i = 0; i < columns.size(); ++i) {
    *out++ = syntax.separator;
    if (formed) out = WriteSweepCell(out, numbers, columns[i].quantity, point.values[i]);
  }
  out = std::copy(syntax.rowEnd.begin(), syntax.rowEnd.end(), out);
  text.resize(static_cast<std::size_t>(out - text.data()));
}

std::size_t NearestFrequencyIndex(std::span<const long double> frequencies, long double frequency) {
  // The frequencies must be sorted ascending for lower_bound. A frequency below the first entry
  // gives 0, and one above the last entry gives the last index.
  const auto above = std::ranges::lower_bound(frequencies, frequency);
  if (above == frequencies.begin()) return 0;
  const auto index = static_cast<std::size_t>(above - frequencies.begin());
  if (above == frequencies.end()) return index - 1;
  // A tie goes to the lower point: with frequencies 1 and 2, the frequency 1.5 gives index 0.
  return frequency - frequencies[index - 1] <= *above - frequency ? index - 1 : index;
}

}  // namespace ombrix::sweeps
