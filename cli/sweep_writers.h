// The output formats of a sweep: a row (text, tsv, csv) or an object (json) per frequency,
// then in text and json the summary. Text is an aligned table under the same headers as the
// table formats; json writes {"type": "point", "frequency": ..., "S11": {...}} per frequency
// and {"type": "summary", ...} per summary line, a number that has no value as null.
//
//   csv header of S21 alone: frequency [Hz],S21 magnitude,S21 [dB],S21 angle [deg],
//                            S21 group delay [s]
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "arithmetic/si_prefix.h"
#include "cli/output_channel.h"
#include "cli/output_formats.h"
#include "sweeps/sparameter_sweep.h"
#include "sweeps/sweep_summary.h"

namespace ombrix::cli {

class SweepWriter {
 public:
  virtual ~SweepWriter() = default;
  // Appends the point's row or object to `text`; called from two threads at once.
  virtual void AppendPoint(const sweeps::SweepPoint& point, std::string& text) const = 0;
  // Only text and json hold a summary.
  virtual void Summary(std::span<const sweeps::SummaryLine> lines) = 0;
};

// A writer of the quantities of `parameters`, each number with `digits` significant digits
// (1 to 17). A table format writes its header row at once. `prefixes` is for text alone: the
// other formats write every number bare in its base unit.
std::unique_ptr<SweepWriter> MakeSweepWriter(OutputFormat format,
                                             const std::vector<sweeps::Parameter>& parameters,
                                             int digits, UnitPrefixes prefixes, OutputChannel& out);

}  // namespace ombrix::cli
