// The quantities a sweep gives of each parameter per frequency, one row of a table each: the
// text of its column and its JSON member, its unit, whether a reflection or a transmission
// shows it, how it is found from the parameter's values at a point and how the chart shows it.
// The tables, JSON objects, chart traces and result rows of a sweep all read it, in the
// table's order, and find a quantity's column by its key; a new quantity is a new row.
//
//   RowOf(Quantity::kVswr).column == "VSWR"    S21 shows magnitude, dB, angle and group delay
//   RowOf(Quantity::kDecibels).chartAxisTitle == "|S| [dB]"
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "arithmetic/parameter_quantities.h"

namespace ombrix::sweeps {

// Sij with i and j counted from 0: the wave out of port `to` for a wave into port `from`.
struct Parameter {
  int to;
  int from;

  bool IsReflection() const { return to == from; }
  friend bool operator==(const Parameter&, const Parameter&) = default;
};

// The key of each row, in the table's order.
enum class Quantity {
  kMagnitude,
  kDecibels,
  kDegrees,
  kVswr,
  kReturnLoss,
  kMismatchLoss,
  kResistance,
  kReactance,
  kGroupDelay,
};

// What a parameter's quantities are found from at one point.
struct ParameterResults {
  ParameterValues values;            // |S|, dB and angle
  ReflectionValues match;            // a reflection's; all none for a transmission
  std::optional<double> groupDelay;  // a transmission's, where it and its neighbours have angles
};

struct QuantityRow {
  Quantity key;
  std::string_view column;     // after the parameter's name: "magnitude", "[dB]", "R [ohm]"
  std::string_view member;     // a JSON member: "magnitude", "dB", "R"
  std::string_view unit = {};  // "dB", "deg", "ohm", "s"; empty for a ratio
  // Written with an SI prefix where a person reads it ("2.2 kohm", "28.5 ps"); a level in dB,
  // an angle and a ratio never are.
  bool prefixed = false;
  bool ofReflections = false;
  bool ofTransmissions = false;
  // A value a point may well lack (an angle of 0, a group delay without neighbours) is an empty
  // cell; any other is "INF", as a calculator shows a value it cannot compute.
  bool emptyWithoutValue = false;
  std::optional<double> (*value)(const ParameterResults& results) = nullptr;
  std::string_view chartChoice = {};  // as the chart's list names it: "|S| in dB"
  // The chart's value axis: "|S| [dB]", "VSWR"; empty for a quantity the chart does not show.
  std::string_view chartAxisTitle = {};
};

std::span<const QuantityRow> QuantityTable();
const QuantityRow& RowOf(Quantity quantity);

// The keys of the rows a reflection or a transmission shows, in the table's order.
std::span<const Quantity> QuantitiesOf(Parameter parameter);

// The keys of the rows the chart can show, in the table's order, which is its list's.
std::span<const Quantity> ChartedQuantities();

}  // namespace ombrix::sweeps
