// What a chart over a logarithmic frequency axis shows, as plain data without Qt, so that the
// command line can fill it and hand it to the drawing module it loads (cli/chart_plugin.h):
//
//   LogFrequencyChart chart;
//   chart.title = "radiated emission, 3 m";
//   chart.valueAxisTitle = "level [dBuV/m]";
//   chart.lines.push_back({"level", LineRole::kTrace, scanPoints});
//   chart.lines.push_back({"CISPR 32 B", LineRole::kLimit, {{30e6, 40}, {230e6, 40},
//                                                           {230e6, 47}, {1e9, 47}}});
//   chart.lines.push_back({"CISPR 32 B − 6 dB", LineRole::kMarginLine, {...}});
//   chart.markers.push_back({1, 96.1e6, 37.8});
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ombrix::charts {

// A frequency in Hz and a value in dB units; a NaN value leaves a gap in its line.
struct ChartPoint {
  double frequency;
  double value;
};

// A trace is a measurement, drawn thin and point to point (decimated per pixel column when it
// has more points than the chart has columns). A limit is drawn solid and a margin line (a
// limit lowered by the required margin) dashed; the n-th margin line takes the colour of the
// n-th limit.
enum class LineRole { kTrace, kLimit, kMarginLine };

// A limit's or margin line's points are its breakpoints by increasing frequency: a frequency
// written twice is a vertical step, and a straight segment between breakpoints is exact,
// since the limits run linearly in dB over log10(frequency), as the axis does.
// A trace's own look, for a chart whose traces must be told apart by what they are: its colour
// by red, green and blue (0 to 255), and whether it is dashed.
struct TraceLook {
  int red;
  int green;
  int blue;
  bool dashed;
};

struct ChartLine {
  ChartLine(std::string lineName, LineRole lineRole, std::vector<ChartPoint> linePoints,
            std::optional<TraceLook> traceLook = std::nullopt)
      : name(std::move(lineName)), role(lineRole), points(std::move(linePoints)), look(traceLook) {}

  std::string name;  // in the legend
  LineRole role;
  std::vector<ChartPoint> points;
  // None: the n-th trace takes the n-th of the traces' colours, drawn solid.
  std::optional<TraceLook> look;
};

// A numbered point, such as a peak of the smallest margin, drawn with its number above it.
struct ChartMarker {
  int number;
  double frequency;
  double value;
};

struct LogFrequencyChart {
  std::string title;
  std::string valueAxisTitle;  // "level [dBuV/m]"
  std::vector<ChartLine> lines;
  std::vector<ChartMarker> markers;
  std::string markersName;  // the markers' legend entry ("peaks"); none when empty
};

// The picture's format, told by the file name's extension in either case: ".svg" or ".png".
enum class ChartFormat { kSvg, kPng };

inline std::optional<ChartFormat> ChartFormatOf(std::string_view path) {
  const auto endsWith = [path](std::string_view extension) {
    if (path.size() <= extension.size()) return false;
    for (std::size_t k = 0; k < extension.size(); ++k) {
      char c = path[path.size() - extension.size() + k];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != extension[k]) return false;
    }
    return true;
  };
  if (endsWith(".svg")) return ChartFormat::kSvg;
  if (endsWith(".png")) return ChartFormat::kPng;
  return std::nullopt;
}

}  // namespace ombrix::charts
