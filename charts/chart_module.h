// The entry point of the drawing module ombrix-plot, which `ombrix` loads only when it is
// asked for a picture (cli/chart_plugin.h), so that Qt is never loaded otherwise. Module and
// program are built together, so the chart passes by pointer; the entry's name carries the
// version of the chart's layout (chart_description.h), and changes with it.
//
//   char error[512];
//   if (ombrix_write_chart_1(&chart, "scan.svg", error, sizeof error) != 0) puts(error);
#pragma once

#include <cstddef>

#include "charts/chart_description.h"

extern "C" {

// Writes `chart` to `path` (charts/chart_file.h): 0 when written, otherwise 1 with the reason
// in `error`, cut to `errorSize` bytes with its terminating zero.
int ombrix_write_chart_1(const ombrix::charts::LogFrequencyChart* chart, const char* path,
                         char* error, std::size_t errorSize);

}  // extern "C"

namespace ombrix::charts {

inline constexpr char kWriteChartEntry[] = "ombrix_write_chart_1";
using WriteChartFunction = decltype(&ombrix_write_chart_1);

}  // namespace ombrix::charts
