// A sweep as a table: its columns under the names `ombrix sparam` gives them, each cell's text,
// the csv and tsv forms of its rows, and the point of a sweep nearest a frequency. `ombrix
// sparam` writes its tables and the toolbox's S-parameter page shows and exports its results
// through these.
//
//   columns of S21:  "S21 magnitude", "S21 [dB]", "S21 angle [deg]", "S21 group delay [s]"
//   a group delay without a value is an empty cell, a VSWR without one "INF"; every cell of a
//   point whose S could not be formed is empty
//   NearestFrequencyIndex({1e9, 2e9, 3e9}, 2.4e9) == 1
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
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
// Appends the text of the point's value `index`, under its column's quantity: as above, but
// nothing at all at a point whose S could not be formed, where "INF" would read as a value.
void AppendSweepCell(std::string& text, const ResultFormat& numbers, Quantity quantity,
                     const SweepPoint& point, std::size_t index);

// How the table's rows are written: csv, as `ombrix sparam --format csv` and the toolbox's
// export write it, with a comma between cells and CR LF after each row; tsv with a tab and LF.
struct SweepTableSyntax {
  char separator;
  std::string_view rowEnd;
};
inline constexpr SweepTableSyntax kSweepCsv{',', "\r\n"};
inline constexpr SweepTableSyntax kSweepTsv{'\t', "\n"};

// The header row, and a row per point. No header holds a separator, a quote, a backslash or a
// line break, so none is quoted or escaped.
std::string SweepHeaderRow(const std::vector<SweepColumn>& columns, SweepTableSyntax syntax);
void AppendSweepRow(std::string& text, const std::vector<SweepColumn>& columns,
                    const ResultFormat& numbers, const SweepPoint& point, SweepTableSyntax syntax);

// The index of the frequency nearest `frequency` among increasing `frequencies` (not empty);
// the lower of two equally near.
std::size_t NearestFrequencyIndex(std::span<const long double> frequencies, long double frequency);

}  // namespace ombrix::sweeps
