// The picture of a judged scan that `ombrix scan --plot` writes: the level trace, each limit
// over the scan's range with its margin line dashed, and the peaks numbered.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "charts/chart_description.h"
#include "cli/scan_writers.h"
#include "sweeps/emission_scan.h"

namespace ombrix::cli {

// `trace` holds each point's frequency and level (NaN where it has none), `requiredMargin`
// the margin below the limits that the dashed lines show (none at 0).
charts::LogFrequencyChart ScanChart(const sweeps::EmissionScan& scan, const std::string& title,
                                    std::vector<charts::ChartPoint> trace,
                                    std::span<const ScanPeak> peaks, double requiredMargin);

}  // namespace ombrix::cli
