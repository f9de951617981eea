/*
 * Holds the quantity table as one constexpr array. Each row pairs a Quantity key with its column
 * text, JSON member, unit, the kinds of parameter that show it, and a function that reads its
 * value from a ParameterResults. A compile-time check keeps each row at its key's index, so RowOf
 * can index the array directly. From the same rows, the lists of keys shown by a reflection, a
 * transmission and the chart are derived, each in the table's order. The public functions return
 * views of these static arrays, so the views stay valid for the whole program.
 */
#include "sweeps/sweep_quantities.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace ombrix::sweeps {
namespace {

// The rows' order is the order of Quantity and the order in which tables, JSON and charts list
// them, so a new row must go at its key's place. Magnitude, return loss, mismatch loss, R and X
// have no chartAxisTitle and so stay out of the chart's list.
constexpr std::array kRows{
    QuantityRow{.key = Quantity::kMagnitude,
                .column = "magnitude",
                .member = "magnitude",
                .ofReflections = true,
                .ofTransmissions = true,
                .value = [](const ParameterResults& results) { return results.values.magnitude; }},
    QuantityRow{.key = Quantity::kDecibels,
                .column = "[dB]",
                .member = "dB",
                .unit = "dB",
                .ofReflections = true,
                .ofTransmissions = true,
                .value = [](const ParameterResults& results) { return results.values.decibels; },
                .chartChoice = "|S| in dB",
                .chartAxisTitle = "|S| [dB]"},
    QuantityRow{.key = Quantity::kDegrees,
                .column = "angle [deg]",
                .member = "angle",
                .unit = "deg",
                .ofReflections = true,
                .ofTransmissions = true,
                .emptyWithoutValue = true,
                .value = [](const ParameterResults& results) { return results.values.degrees; },
                .chartChoice = "Angle",
                .chartAxisTitle = "angle [deg]"},
    QuantityRow{.key = Quantity::kVswr,
                .column = "VSWR",
                .member = "VSWR",
                .ofReflections = true,
                .value = [](const ParameterResults& results) { return results.match.vswr; },
                .chartChoice = "VSWR",
                .chartAxisTitle = "VSWR"},
    QuantityRow{.key = Quantity::kReturnLoss,
                .column = "return loss [dB]",
                .member = "return loss",
                .unit = "dB",
                .ofReflections = true,
                .value = [](const ParameterResults& results) { return results.match.returnLoss; }},
    QuantityRow{
        .key = Quantity::kMismatchLoss,
        .column = "mismatch loss [dB]",
        .member = "mismatch loss",
        .unit = "dB",
        .ofReflections = true,
        .value = [](const ParameterResults& results) { return results.match.mismatchLoss; }},
    QuantityRow{.key = Quantity::kResistance,
                .column = "R [ohm]",
                .member = "R",
                .unit = "ohm",
                .prefixed = true,
                .ofReflections = true,
                .value = [](const ParameterResults& results) { return results.match.resistance; }},
    QuantityRow{.key = Quantity::kReactance,
                .column = "X [ohm]",
                .member = "X",
                .unit = "ohm",
                .prefixed = true,
                .ofReflections = true,
                .value = [](const ParameterResults& results) { return results.match.reactance; }},
    QuantityRow{.key = Quantity::kGroupDelay,
                .column = "group delay [s]",
                .member = "group delay",
                .unit = "s",
                .prefixed = true,
                .ofTransmissions = true,
                .emptyWithoutValue = true,
                .value = [](const ParameterResults& results) { return results.groupDelay; },
                .chartChoice = "Group delay",
                .chartAxisTitle = "group delay [s]"},
};

// RowOf finds a row at its key's place.
constexpr bool EachRowAtItsKey() {
  // Any row out of place returns false and stops the build at the static_assert below, instead of
  // letting RowOf hand back another quantity's row.
  for (std::size_t i = 0; i < kRows.size(); ++i)
    if (static_cast<std::size_t>(kRows[i].key) != i) return false;
  return true;
}
static_assert(EachRowAtItsKey(), "the rows must follow the order of Quantity");

// The keys of the rows that `kept` keeps, in the table's order.
template <bool (*kept)(const QuantityRow&)>
constexpr std::size_t CountOfRows() {
  // The count is taken first because it sets the size of the std::array in KeysOfRows, which must
  // be a constant expression.
  std::size_t count = 0;
  for (const QuantityRow& row : kRows)
    if (kept(row)) ++count;
  return count;
}

template <bool (*kept)(const QuantityRow&)>
constexpr auto KeysOfRows() {
  // OfReflections keeps magnitude through reactance, 8 keys, while OfTransmissions keeps
  // magnitude, dB, angle and group delay, 4 keys; next ends at exactly the array's size, since
  // both passes use the same predicate.
  std::array<Quantity, CountOfRows<kept>()> keys{};
  std::size_t next = 0;
  for (const QuantityRow& row : kRows)
    if (kept(row)) keys[next++] = row.key;
  return keys;
}

constexpr bool OfReflections(const QuantityRow& row) {
  return row.ofReflections;
}
constexpr bool OfTransmissions(const QuantityRow& row) {
  return row.ofTransmissions;
}
// Only the axis title decides whether a row is charted; chartChoice is not consulted.
constexpr bool Charted(const QuantityRow& row) {
  return !row.chartAxisTitle.empty();
}

constexpr auto kReflectionQuantities = KeysOfRows<OfReflections>();
constexpr auto kTransmissionQuantities = KeysOfRows<OfTransmissions>();
constexpr auto kChartedQuantities = KeysOfRows<Charted>();

}  // namespace

std::span<const QuantityRow> QuantityTable() {
  return kRows;
}

const QuantityRow& RowOf(Quantity quantity) {
  // at() throws std::out_of_range for a value outside the enum's range rather than reading past
  // the array.
  return kRows.at(static_cast<std::size_t>(quantity));
}

std::span<const Quantity> QuantitiesOf(Parameter parameter) {
  // A reflection is a parameter with to equal to from, so S22 gets the 8 reflection keys and S21
  // the 4 transmission keys.
  if (parameter.IsReflection()) return kReflectionQuantities;
  return kTransmissionQuantities;
}

std::span<const Quantity> ChartedQuantities() {
  return kChartedQuantities;
}

}  // namespace ombrix::sweeps
