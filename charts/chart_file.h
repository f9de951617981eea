// Writes a chart to a file whose name says its format (picture_file.h), in a report's layout:
// ".svg" an 800 × 450 SVG, ".png" a 1600 × 900 image drawn at twice the size of its 800 × 450
// layout, so that its text reads well in a report. The SVG's title is the chart's.
//
//   WriteChartFile(chart, "scan.svg")    nothing: written
//   WriteChartFile(chart, "scan.jpg")    "scan.jpg: a chart is written as .svg or .png"
//   WriteChartFile(chart, "no/such/folder/scan.png")
//                                        "no/such/folder/scan.png: cannot write: ..."
#pragma once

#include <optional>
#include <string>

#include "charts/chart_description.h"

namespace ombrix::charts {

// Nothing when the file is written, otherwise what went wrong, beginning with the file's name.
std::optional<std::string> WriteChartFile(const LogFrequencyChart& chart, const std::string& path);

}  // namespace ombrix::charts
