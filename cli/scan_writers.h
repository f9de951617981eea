// The output formats of an emission scan: a row (text, tsv, csv) or an object (json) per
// point, then in text and json the peaks and each limit's verdict. The table formats' columns
// are frequency [Hz], reading [UNIT], correction [dB], level [dB] and per limit NAME [dB] and
// NAME margin [dB]; a limit that does not apply at a point leaves its cells empty, a value that
// could not be computed is "INF". A linear reading of 0 has the level "-INF" and margins
// "+INF", and a verdict whose every margin is +∞ the worst margin "+INF". json writes every
// value that is not a finite number as null, and tells the infinities by a flag on each point,
// "zeroReading", and on each verdict, "zeroReadingsOnly" (its worst margin +∞).
//
//   json:  {"type":"point","frequency":150000,"reading":40,"correction":10,"level":50,
//           "zeroReading":false,"limits":{"cispr32-b-conducted-qp":{"limit":66,"margin":16}}}
//          {"type":"point","frequency":160000,"reading":0,"correction":10,"level":null,
//           "zeroReading":true,"limits":{"cispr32-b-conducted-qp":{"limit":65.5,"margin":null}}}
//          {"type":"verdict","limit":"cispr32-b-conducted-qp","verdict":"PASS",
//           "worstMargin":16,"zeroReadingsOnly":false,...,"judgedPoints":2,
//           "judgedFrom":150000,"judgedTo":160000}
//          {"type":"coverage","result":"COMPLETE","points":2,"judged":2,"unjudged":[]}
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "arithmetic/si_prefix.h"
#include "cli/output_channel.h"
#include "cli/output_formats.h"
#include "sweeps/scan_judgement.h"
#include "sweeps/scan_peaks.h"

namespace ombrix::cli {

using sweeps::ScanPeak;

class ScanWriter {
 public:
  virtual ~ScanWriter() = default;
  // Appends the point's row or object to `text`; called from two threads at once.
  virtual void AppendPoint(const sweeps::ScanPoint& point, std::string& text) const = 0;
  // Only text and json hold the peaks, the verdicts and the scan's coverage, which says what no
  // limit judged: INCOMPLETE, or PARTIAL where that is accepted.
  virtual void Peaks(std::span<const ScanPeak> peaks) = 0;
  virtual void Verdicts(std::span<const sweeps::LimitVerdict> verdicts,
                        const sweeps::ScanCoverage& coverage, bool partialAccepted) = 0;
};

// A writer of the points of a scan read in `readingUnit` (its name) and judged against limits
// of those names, each number with `digits` significant digits (1 to 17). A table format
// writes its header row at once. `prefixes` is for text alone, where with SI prefixes every
// frequency holds its unit, "150 kHz", under the header "frequency".
std::unique_ptr<ScanWriter> MakeScanWriter(OutputFormat format, const std::string& readingUnit,
                                           const std::vector<std::string>& limitNames, int digits,
                                           UnitPrefixes prefixes, OutputChannel& out);

}  // namespace ombrix::cli
