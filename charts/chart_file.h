// Writes a chart to a file whose name says its format: ".svg" an 800 × 450 SVG, ".png" a
// 1600 × 900 image drawn at twice the size of its 800 × 450 layout, so that its text reads
// well in a report. The file appears whole or not at all: the picture is written beside it
// under another name and renamed when complete. Works without a display.
//
//   WriteChartFile(chart, "scan.svg")    nothing: written
//   WriteChartFile(chart, "scan.jpg")    "scan.jpg: a chart is written as .svg or .png"
//   WriteChartFile(chart, "no/such/folder/scan.png")
//                                        "no/such/folder/scan.png: cannot write: ..."
#pragma once

#include <QSize>
#include <optional>
#include <string>

#include "charts/chart_description.h"

namespace ombrix::charts {

inline constexpr QSize kChartFileLayout{800, 450};
inline constexpr int kPngPixelRatio = 2;

// Nothing when the file is written, otherwise what went wrong, beginning with the file's name.
std::optional<std::string> WriteChartFile(const LogFrequencyChart& chart, const std::string& path);

}  // namespace ombrix::charts
