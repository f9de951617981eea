#include "sweeps/sweep_table.h"

#include <algorithm>

namespace ombrix::sweeps {

std::vector<SweepColumn> SweepColumns(const std::vector<Parameter>& parameters) {
  std::vector<SweepColumn> columns;
  for (const Parameter parameter : parameters) {
    const std::string name = ParameterName(parameter);
    for (const Quantity quantity : QuantitiesOf(parameter))
      columns.push_back({name + ' ' + std::string(NameOf(quantity).column), quantity});
  }
  return columns;
}

void AppendSweepCell(std::string& text, const ResultFormat& numbers, Quantity quantity,
                     const std::optional<double>& value) {
  if (!value && (quantity == Quantity::kDegrees || quantity == Quantity::kGroupDelay)) return;
  numbers.AppendResultOrInf(text, value);
}

std::string SweepCsvHeader(const std::vector<SweepColumn>& columns) {
  std::string row(kFrequencyColumn);
  for (const SweepColumn& column : columns)
    row += ',' + column.header;
  return row += "\r\n";
}

void AppendSweepCsvRow(std::string& text, const std::vector<SweepColumn>& columns,
                       const ResultFormat& numbers, const SweepPoint& point) {
  AppendPlainNumberText(text, point.frequency);
  for (std::size_t i = 0; i < columns.size(); ++i) {
    text += ',';
    AppendSweepCell(text, numbers, columns[i].quantity, point.values[i]);
  }
  text += "\r\n";
}

std::size_t NearestFrequencyIndex(std::span<const long double> frequencies, long double frequency) {
  const auto above = std::ranges::lower_bound(frequencies, frequency);
  if (above == frequencies.begin()) return 0;
  const auto index = static_cast<std::size_t>(above - frequencies.begin());
  if (above == frequencies.end()) return index - 1;
  return frequency - frequencies[index - 1] <= *above - frequency ? index - 1 : index;
}

}  // namespace ombrix::sweeps
