#include "sweeps/scan_table.h"

#include <cmath>

#include "sweeps/table_fields.h"

namespace ombrix::sweeps {

std::vector<std::string> ScanTableHeaders(const std::string& readingUnit,
                                          const std::vector<std::string>& limitNames) {
  std::vector<std::string> headers = {"frequency [Hz]", "reading [" + readingUnit + "]",
                                      "correction [dB]", "level [dB]"};
  for (const std::string& name : limitNames) {
    headers.push_back(name + " [dB]");
    headers.push_back(name + " margin [dB]");
  }
  return headers;
}

void AppendScanNumber(std::string& text, const ResultFormat& numbers,
                      const std::optional<double>& value) {
  if (value && std::isinf(*value)) {
    text += *value < 0 ? "-INF" : "+INF";
  } else {
    numbers.AppendResultOrInf(text, value);
  }
}

ScanPointCells::ScanPointCells(int digits)
    : numbers_(ResultFormat::WithSignificantDigits(digits).value()) {}

void ScanPointCells::AppendNumber(std::string& text, const std::optional<double>& value) const {
  AppendScanNumber(text, numbers_, value);
}

ScanTableRows::ScanTableRows(ScanTableSyntax syntax, const std::vector<std::string>& headers,
                             int digits)
    : separator_(syntax == ScanTableSyntax::kCsv ? ',' : '\t'),
      rowEnd_(syntax == ScanTableSyntax::kCsv ? "\r\n" : "\n"),
      cells_(digits) {
  for (std::size_t i = 0; i < headers.size(); ++i) {
    if (i > 0) header_ += separator_;
    const std::string cell = TextCell(headers[i]);
    header_ += syntax == ScanTableSyntax::kCsv ? CsvField(cell) : TsvField(cell);
  }
  header_ += rowEnd_;
}

void ScanTableRows::AppendRow(const ScanPoint& point, std::string& text) const {
  bool first = true;
  cells_.ForEach(point, [&](const std::string& cell) {
    if (!first) text += separator_;
    first = false;
    text += cell;  // numbers need no field escapes
  });
  text += rowEnd_;
}

}  // namespace ombrix::sweeps
