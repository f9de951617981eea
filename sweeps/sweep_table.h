// A sweep as a table: its columns under the names `ombrix sparam` gives them, each found by its
// parameter and quantity, each cell's text, the csv and tsv forms of its rows, and the point of
// a sweep nearest a frequency. `ombrix sparam` writes its tables and the toolbox's S-parameter
// page shows, charts and exports its results through these.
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
#include "arithmetic/si_prefix.h"
#include "sweeps/sparameter_sweep.h"
#include "sweeps/table_fields.h"

namespace ombrix::sweeps {

inline constexpr char kFrequencyColumn[] = "frequency [Hz]";
// The header of a frequency column whose cells hold their prefixed unit: "150 kHz".
inline constexpr char kPrefixedFrequencyColumn[] = "frequency";

struct SweepColumn {
  Parameter parameter;
  Quantity quantity;
  std::string header;  // "S11 return loss [dB]": the parameter's name and the quantity's column
};

// Each parameter's quantities in the order of QuantitiesOf, as a SweepPoint holds them.
std::vector<SweepColumn> SweepColumns(const std::vector<Parameter>& parameters);

// Where the parameter's quantity lies among the columns, and so among a point's values; none
// where the columns do not hold it. The search begins at `from`, which may be anywhere up to
// the parameter's first column: a walk over many parameters in order passes on where the last
// one's columns were found.
std::optional<std::size_t> FindColumn(std::span<const SweepColumn> columns, Parameter parameter,
                                      Quantity quantity, std::size_t from = 0);

// Appends a value's text: none is "INF", or nothing for a quantity that is empty without a
// value (QuantityRow::emptyWithoutValue).
void AppendSweepCell(std::string& text, const ResultFormat& numbers, Quantity quantity,
                     const std::optional<double>& value);
// Appends the text of the point's value `index`, under its column's quantity: as above, but
// nothing at all at a point whose S could not be formed, where "INF" would read as a value.
void AppendSweepCell(std::string& text, const ResultFormat& numbers, Quantity quantity,
                     const SweepPoint& point, std::size_t index);

// For a view whose cells hold prefixed units: a column of a prefixed quantity (the quantity
// table's: R, X and the group delay) drops the unit from its header, "S21 group delay", and
// writes it in each cell at the count of significant digits of `numbers` (4 in the window's
// formats, as their E-notation shows), "1.00000 ns", "2.20000 kohm"; any other column, and a
// cell without a value, is as above.
std::string PrefixedColumnHeader(const SweepColumn& column);
// The cell's number and prefixed unit apart, "1.00000" and "ns"; none where the cell is as
// above.
std::optional<SiParts> PrefixedCellParts(const ResultFormat& numbers, Quantity quantity,
                                         const SweepPoint& point, std::size_t index,
                                         UnitSpelling spelling = UnitSpelling::kAscii);
void AppendPrefixedSweepCell(std::string& text, const ResultFormat& numbers, Quantity quantity,
                             const SweepPoint& point, std::size_t index);

// The header row, and a row per point, in csv as `ombrix sparam --format csv` and the
// toolbox's export write it, or in tsv. No header holds a separator, a quote, a backslash or a
// line break, so none is quoted or escaped.
std::string SweepHeaderRow(const std::vector<SweepColumn>& columns, TableSyntax syntax);
void AppendSweepRow(std::string& text, const std::vector<SweepColumn>& columns,
                    const ResultFormat& numbers, const SweepPoint& point, TableSyntax syntax);

// The index of the frequency nearest `frequency` among increasing `frequencies` (not empty);
// the lower of two equally near.
std::size_t NearestFrequencyIndex(std::span<const long double> frequencies, long double frequency);

}  // namespace ombrix::sweeps
