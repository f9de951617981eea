// Pictures for `--plot`. `ombrix` draws none itself, so that it never loads Qt: it loads the
// drawing module ombrix-plot (charts/chart_module.h) when a picture is asked for, and only
// from fixed places beside the program, never from the working folder or a path the
// environment names: the program's own folder (the build tree), then the library folder of
// an installation (/usr/bin/ombrix → /usr/lib/harnwick-ombrix/ombrix-plot.so).
//
//   if (std::optional<std::string> error = WriteChart(chart, "scan.svg"))
//     err.Write("ombrix: " + *error + "\n");    "scan.svg: cannot write: Permission denied"
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "charts/chart_description.h"

namespace ombrix::cli {

// Nothing when the chart is written to `path`; otherwise what went wrong, beginning with the
// path: the module missing or not loadable, the name's extension neither .svg nor .png, or
// the file not written (then no file is left).
std::optional<std::string> WriteChart(const charts::LogFrequencyChart& chart,
                                      const std::string& path);

// Where the module is looked for, first to last, for the program at `executable`.
std::vector<std::filesystem::path> ChartModulePlaces(const std::filesystem::path& executable);

// WriteChart with the module at the first of `places` that exists.
std::optional<std::string> WriteChartWithModuleAt(const std::vector<std::filesystem::path>& places,
                                                  const charts::LogFrequencyChart& chart,
                                                  const std::string& path);

}  // namespace ombrix::cli
