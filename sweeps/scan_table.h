// The table of an emission scan's points, as `ombrix scan` writes it in its table formats and
// the toolbox exports it: the columns frequency [Hz], reading [UNIT], correction [dB],
// level [dB] and per limit NAME [dB] and NAME margin [dB]; a limit that does not apply at a
// point leaves its cells empty, a value that could not be computed is "INF".
//
//   csv at 6 digits:  "frequency [Hz],reading [dBuV],correction [dB],level [dB],A [dB],..."
//                     "150000,40.0000,10.0000,50.0000,66.0000,16.0000"
#pragma once

#include <string>
#include <vector>

#include "arithmetic/number_text.h"
#include "sweeps/emission_scan.h"

namespace ombrix::sweeps {

std::vector<std::string> ScanTableHeaders(const std::string& readingUnit,
                                          const std::vector<std::string>& limitNames);

// The texts of a point's cells in column order, each handed on as it is made, with `digits`
// significant digits (1 to 17) but for the frequency, which is written whole.
class ScanPointCells {
 public:
  explicit ScanPointCells(int digits);

  template <typename Take>
  void ForEach(const ScanPoint& point, Take take) {
    cell_.clear();
    AppendPlainNumberText(cell_, point.frequency);
    take(cell_);
    for (const std::optional<double>& value :
         {std::optional<double>(point.reading), point.correction, point.level})
      TakeNumber(value, take);
    for (std::size_t i = 0; i < point.limits.size(); ++i) {
      if (!point.limits[i]) {
        cell_.clear();
        take(cell_);
        take(cell_);
        continue;
      }
      TakeNumber(point.limits[i], take);
      TakeNumber(point.margins[i], take);
    }
  }

  const ResultFormat& Numbers() const { return numbers_; }

 private:
  template <typename Take>
  void TakeNumber(const std::optional<double>& value, Take& take) {
    cell_.clear();
    numbers_.AppendResultOrInf(cell_, value);
    take(cell_);
  }

  ResultFormat numbers_;
  std::string cell_;
};

enum class ScanTableSyntax { kTsv, kCsv };

// The rows of the table in tsv (a tab between cells, "\n" after each row) or csv (RFC 4180,
// "\r\n" after each row); the headers are text cells (table_fields.h).
class ScanTableRows {
 public:
  ScanTableRows(ScanTableSyntax syntax, const std::vector<std::string>& headers, int digits);

  const std::string& HeaderRow() const { return header_; }
  // The point's row; valid until the next call.
  const std::string& Row(const ScanPoint& point);

 private:
  char separator_;
  std::string rowEnd_;
  std::string header_;
  ScanPointCells cells_;
  std::string row_;
};

}  // namespace ombrix::sweeps
