// The words of a judged scan, written once for every view that shows them: `ombrix scan`'s
// text output pads them into columns, the toolbox's scan page joins them into its verdict
// lines and its peaks table. A verdict in its parts, a peak's cells under their headers, the
// note to measure again, the names of the limits and a chart's title.
//
//   a peak scan 3.2 dB over a quasi-peak limit at 150 kHz, 6 digits:
//   {"cispr32-b-conducted-qp", "FAIL", "worst margin -3.20000 dB at 150000 Hz",
//    "re-measure with QP"}, with SI prefixes "worst margin -3.20000 dB at 150 kHz"
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arithmetic/number_text.h"
#include "arithmetic/si_prefix.h"
#include "sweeps/emission_scan.h"
#include "sweeps/scan_judgement.h"
#include "sweeps/scan_peaks.h"

namespace ombrix::sweeps {

// "re-measure with QP" where a detector is named, else empty.
std::string RemeasureNote(const std::optional<Detector>& detector);

struct VerdictParts {
  std::string limit;      // the limit's name
  std::string verdict;    // "PASS", "MARGINAL" or "FAIL"
  std::string judgement;  // "worst margin -3.20000 dB at 150000 Hz" or "no level under the limit"
  std::string remeasure;  // RemeasureNote, empty where the verdict is conclusive
  // "judged 4,001 of 4,001 points, 30000000 to 1000000000 Hz"; of `points` in the scan
  std::string coverage;
};

// The worst margin as a scan's numbers are written (scan_table.h): "+INF" where every level
// is −∞. With SI prefixes the frequencies are "150 kHz" and "150 kHz to 30 MHz".
VerdictParts VerdictTexts(const LimitVerdict& verdict, std::size_t points,
                          const ResultFormat& numbers, UnitPrefixes prefixes = UnitPrefixes::kNone);

// What a scan whose points some limit holds not all of says of them: "INCOMPLETE", which no
// verdict of the judged points outweighs but a FAIL, or "PARTIAL" where that judgement is
// accepted as it is, and the points and bands judged by no limit:
//   {"INCOMPLETE", "judged by no limit: 4,000 of 4,001 points, 30242500 to 1000000000 Hz"}
struct CoverageParts {
  std::string result;
  std::string unjudged;
};
CoverageParts CoverageTexts(const ScanCoverage& coverage, bool partialAccepted,
                            UnitPrefixes prefixes = UnitPrefixes::kNone);

// A count with its thousands grouped by commas: "4,001".
std::string GroupedCount(std::size_t count);

enum PeakColumn {
  kPeakNumber,
  kPeakFrequency,
  kPeakLevel,
  kPeakLimit,
  kPeakMargin,
  kPeakNote,
  kPeakColumnCount
};

// "peak", "frequency [Hz]", "level [dB]", "limit [dB]", "margin [dB]", "note".
extern const std::array<std::string_view, kPeakColumnCount> kPeakHeaders;
// The same, but for a frequency column whose cells hold their prefixed unit: "frequency".
std::string_view PeakHeader(PeakColumn column, UnitPrefixes prefixes);

// A cell's text and, but for the note, the number it shows, for a view that sorts by it.
struct PeakCell {
  std::string text;
  std::optional<double> number;
};

// The peak's cells in column order; against the first limit, whose limit and margin are empty
// where it does not apply. The frequency is written whole: "150000", or with SI prefixes
// "150 kHz".
std::array<PeakCell, kPeakColumnCount> PeakCells(const ScanPeak& peak, const ResultFormat& numbers,
                                                 UnitPrefixes prefixes = UnitPrefixes::kNone);

// The names of the scan's limits in their order, as the headers and verdicts name them.
std::vector<std::string> LimitNames(const ScanSettings& settings);

// "scan.csv, other.csv against A, B"; only the scans' names where there are no limits.
std::string ScanChartTitle(const std::vector<std::string>& scans,
                           const std::vector<std::string>& limits);

}  // namespace ombrix::sweeps
