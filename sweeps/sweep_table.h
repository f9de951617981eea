// A sweep as a table: its columns under the names `ombrix sparam` gives them, each cell's text,
// the csv form of its rows, and the point of a sweep nearest a frequency. The toolbox's
// S-parameter page shows and exports its results through these.
//
//   columns of S21:  "S21 magnitude", "S21 [dB]", "S21 angle [deg]", "S21 group delay [s]"
//   a group delay without a value is an empty cell, a VSWR without one "INF"
//   NearestFrequencyIndex({1e9, 2e9, 3e9}, 2.4e9) == 1
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "arithmetic/number_text.h"
#include "sweeps/sparameter_sweep.h"

namespace ombrix::sweeps {

inline constexpr char kFrequencyColumn[] = "frequency [Hz]";

struct SweepColumn {
  std::string header;  // "S11 return loss [dB]"
  Quantity quantity;
};

// Each parameter's quantities in the order of QuantitiesOf, as a SweepPoint holds them.
std::vector<SweepColumn> SweepColumns(const std::vector<Parameter>& parameters);

// Appends a value's text: none is "INF", as a calculator shows a value it cannot compute, but
// nothing for an angle or a group delay, which a point may have none of.
void AppendSweepCell(std::string& text, const ResultFormat& numbers, Quantity quantity,
                     const std::optional<double>& value);

// The csv that `ombrix sparam --format csv` writes: the header row, then a row per point, each
// ended by CR LF. No header holds a comma, a quote or a line break, so none is quoted.
std::string SweepCsvHeader(const std::vector<SweepColumn>& columns);
void AppendSweepCsvRow(std::string& text, const std::vector<SweepColumn>& columns,
                       const ResultFormat& numbers, const SweepPoint& point);

// The index of the frequency nearest `frequency` among increasing `frequencies` (not empty);
// the lower of two equally near.
std::size_t NearestFrequencyIndex(std::span<const long double> frequencies, long double frequency);

}  // namespace ombrix::sweeps
