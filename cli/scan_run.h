// What `ombrix scan` runs once its words are read: the files read, the scan evaluated and
// judged point by point, and the points, peaks and verdicts written.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "arithmetic/level_units.h"
#include "arithmetic/si_prefix.h"
#include "cli/output_channel.h"
#include "cli/output_formats.h"
#include "sweeps/emission_files.h"
#include "sweeps/emission_sources.h"

namespace ombrix::cli {

struct ScanRequest {
  std::string context;  // "ombrix scan: ", which begins a message
  std::string file;     // "-": standard input
  LevelUnit unit = kDbuV;
  long double impedance = 50;
  sweeps::ScanLayout layout;                      // linearReadings where the unit is linear
  std::vector<sweeps::CorrectionSource> factors;  // a constant in dB, or a file
  std::optional<sweeps::CorrectionSource> gain;   // the same, subtracted
  std::optional<std::pair<long double, long double>> distances;
  std::vector<std::string> limits;  // a built-in name, or a file
  double requiredMargin = 0;
  sweeps::Detector detector = sweeps::Detector::kPeak;
  std::size_t peaks = 10;
  double peakWidthPercent = 1;
  std::optional<std::string> plot;  // a picture's path, .svg or .png
  bool partialAccepted = false;     // points no limit judges leave the status as it is
  int digits = 6;
  OutputFormat format = OutputFormat::kText;
  UnitPrefixes prefixes = UnitPrefixes::kSi;  // of the text output
};

// The exit status: 3 where a point has no level (a linear reading of 0 has one, −∞), else 1
// where a limit is exceeded, 5 where some points no limit's range holds (unless that partial
// judgement is accepted), 4 where a limit is met by less than the required margin, 0 where
// all pass; 2 for a scan that cannot be judged as asked, 65 and 66 for a file refused (a negative
// reading in a linear unit among them), 74 where the picture cannot be written.
int RunScan(const ScanRequest& request, int input, OutputChannel& out, OutputChannel& err);

}  // namespace ombrix::cli
