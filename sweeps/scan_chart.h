// The chart of judged scans, as `ombrix scan --plot` writes it and the toolbox shows it: each
// scan's level trace under its name, then the limits of the scan judged over its range, each
// with its margin line dashed (a limit of 66 dB with a required margin of 6 dB: a dashed line
// at 60), and its peaks numbered.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "charts/chart_description.h"
#include "sweeps/emission_scan.h"
#include "sweeps/scan_peaks.h"

namespace ombrix::sweeps {

// A point of the level trace: its frequency and level, NaN (a gap) where it has no level or the
// level is −∞ (a linear reading of 0), which no axis reaches.
charts::ChartPoint TracePoint(const ScanPoint& point);

// A scan's level trace as the chart shows it: its name in the legend and each point's
// TracePoint.
struct ScanTrace {
  std::string name;
  std::vector<charts::ChartPoint> points;
};

// `traces` drawn in their order, the limits of `scan` and its `peaks`; `requiredMargin` the
// margin below the limits that the dashed lines show (none at 0).
charts::LogFrequencyChart ScanChart(const EmissionScan& scan, const std::string& title,
                                    std::vector<ScanTrace> traces, std::span<const ScanPeak> peaks,
                                    double requiredMargin);

}  // namespace ombrix::sweeps
