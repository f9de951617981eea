// A scan evaluated and judged whole, for a view that shows it at once rather than writing it
// as it goes: each point's level as a chart's trace, each limit's verdict and the peaks.
//
//   a scan at 61 dBuV from 0.15 to 0.5 MHz against cispr32-b-conducted-qp (66 to 56 dB),
//   required margin 3 dB:  MARGINAL, worst margin 0 dB at the top of the range
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "charts/chart_description.h"
#include "sweeps/scan_judgement.h"
#include "sweeps/scan_peaks.h"

namespace ombrix::sweeps {

struct JudgedScan {
  std::vector<charts::ChartPoint> trace;  // each point's TracePoint (scan_chart.h)
  std::vector<LimitVerdict> verdicts;
  ScanCoverage coverage;
  std::vector<ScanPeak> peaks;
  std::size_t pointsWithoutLevel = 0;
  std::string firstFailure;  // why the first point without a level has none
};

JudgedScan JudgeScan(const EmissionScan& scan, double requiredMargin, std::size_t peakCount,
                     double peakWidthPercent);

}  // namespace ombrix::sweeps
