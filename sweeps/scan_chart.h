// The chart of a judged scan, as `ombrix scan --plot` writes it and the toolbox shows it: the
// level trace, each limit over the scan's range with its margin line dashed (a limit of 66 dB
// with a required margin of 6 dB: a dashed line at 60), and the peaks numbered.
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

// `trace` holds each point's TracePoint, `requiredMargin`
// the margin below the limits that the dashed lines show (none at 0).
charts::LogFrequencyChart ScanChart(const EmissionScan& scan, const std::string& title,
                                    std::vector<charts::ChartPoint> trace,
                                    std::span<const ScanPeak> peaks, double requiredMargin);

}  // namespace ombrix::sweeps
