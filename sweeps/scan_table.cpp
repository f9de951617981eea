/*
 * Writes the scan table: headers with two columns per limit, numbers with infinities spelled out,
 * and rows whose cells ScanPointCells makes and the syntax joins.
 */
#include "sweeps/scan_table.h"

#include <cmath>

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
  // Infinities are caught before ResultFormat, so a level of −∞ and a margin of +∞ read "-INF" and
  // "+INF", not the "INF" of a value that could not be computed.
  if (value && std::isinf(*value)) {
    text += *value < 0 ? "-INF" : "+INF";
  } else {
    numbers.AppendResultOrInf(text, value);
  }
}

ScanPointCells::ScanPointCells(int digits, UnitPrefixes prefixes)
    : numbers_(ResultFormat::WithSignificantDigits(digits).value()), prefixes_(prefixes) {}

void ScanPointCells::AppendNumber(std::string& text, const std::optional<double>& value) const {
  AppendScanNumber(text, numbers_, value);
}

ScanTableRows::ScanTableRows(TableSyntax syntax, const std::vector<std::string>& headers,
                             int digits)
    : syntax_(syntax), cells_(digits) {
  for (std::size_t i = 0; i < headers.size(); ++i) {
    // Header cells pass through the syntax's field escapes once, here; the row cells are numbers
    // and go in as they are.
    if (i > 0) header_ += syntax_.separator;
    header_ += syntax_.field(TextCell(headers[i]));
  }
  header_ += syntax_.rowEnd;
}

void ScanTableRows::AppendRow(const ScanPoint& point, std::string& text) const {
  bool first = true;
  cells_.ForEach(point, [&](const std::string& cell) {
    if (!first) text += syntax_.separator;
    first = false;
    text += cell;  // numbers need no field escapes
  });
  text += syntax_.rowEnd;
}

}  // namespace ombrix::sweeps
