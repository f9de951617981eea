// The table of an emission scan's points, as `ombrix scan` writes it in its table formats and
// the toolbox exports it: the columns frequency [Hz], reading [UNIT], correction [dB],
// level [dB] and per limit NAME [dB] and NAME margin [dB]; a limit that does not apply at a
// point leaves its cells empty, a value that could not be computed is "INF", and the level of a
// linear reading of 0, −∞, is "-INF" and its margins, +∞, "+INF".
//
//   csv at 6 digits:  "frequency [Hz],reading [dBuV],correction [dB],level [dB],A [dB],..."
//                     "150000,40.0000,10.0000,50.0000,66.0000,16.0000"
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "arithmetic/number_text.h"
#include "arithmetic/si_prefix.h"
#include "sweeps/emission_scan.h"
#include "sweeps/table_fields.h"

namespace ombrix::sweeps {

std::vector<std::string> ScanTableHeaders(const std::string& readingUnit,
                                          const std::vector<std::string>& limitNames);

// A number of the scan appended to `text`: "-INF" or "+INF" for an infinity, "INF" where it
// could not be computed, else its text in `numbers`.
void AppendScanNumber(std::string& text, const ResultFormat& numbers,
                      const std::optional<double>& value);

// The texts of a point's cells in column order, each handed on as it is made, with `digits`
// significant digits (1 to 17) but for the frequency, which is written whole: "150000", or
// with SI prefixes "150 kHz". Safe to use from several threads at once.
class ScanPointCells {
 public:
  explicit ScanPointCells(int digits, UnitPrefixes prefixes = UnitPrefixes::kNone);

  template <typename Take>
  void ForEach(const ScanPoint& point, Take take) const {
    std::string cell;
    if (prefixes_ == UnitPrefixes::kSi) {
      cell = SiWholeText(point.frequency, "Hz");
    } else {
      AppendPlainNumberText(cell, point.frequency);
    }
    take(cell);
    for (const std::optional<double>& value :
         {std::optional<double>(point.reading), point.correction, point.level})
      TakeNumber(value, cell, take);
    for (std::size_t i = 0; i < point.limits.size(); ++i) {
      if (!point.limits[i]) {
        cell.clear();
        take(cell);
        take(cell);
        continue;
      }
      TakeNumber(point.limits[i], cell, take);
      TakeNumber(point.margins[i], cell, take);
    }
  }

  const ResultFormat& Numbers() const { return numbers_; }

  // AppendScanNumber in these cells' numbers.
  void AppendNumber(std::string& text, const std::optional<double>& value) const;

 private:
  template <typename Take>
  void TakeNumber(const std::optional<double>& value, std::string& cell, Take& take) const {
    cell.clear();
    AppendNumber(cell, value);
    take(cell);
  }

  ResultFormat numbers_;
  UnitPrefixes prefixes_;
};

// The rows of the table in tsv or csv (table_fields.h); the headers are text cells.
class ScanTableRows {
 public:
  ScanTableRows(TableSyntax syntax, const std::vector<std::string>& headers, int digits);

  const std::string& HeaderRow() const { return header_; }
  // Appends the point's row to `text`; safe to call from several threads at once.
  void AppendRow(const ScanPoint& point, std::string& text) const;

 private:
  TableSyntax syntax_;
  std::string header_;
  ScanPointCells cells_;
};

}  // namespace ombrix::sweeps
