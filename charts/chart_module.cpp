/*
 * An exception from drawing becomes an error message like any other failure. The message goes into
 * the caller's buffer, cut to fit with its terminating zero, and nothing is written when errorSize
 * is zero.
 */
#include "charts/chart_module.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <optional>
#include <string>

#include "charts/chart_file.h"

extern "C" __attribute__((visibility("default"))) int ombrix_write_chart_1(
    const ombrix::charts::LogFrequencyChart* chart, const char* path, char* error,
    std::size_t errorSize) {
  std::optional<std::string> failure;
  try {
    failure = ombrix::charts::WriteChartFile(*chart, path);
  } catch (const std::exception& exception) {
    failure = std::string(path) + ": cannot draw the chart: " + exception.what();
  }
  if (!failure) return 0;
  if (errorSize > 0) {
    const std::size_t length = std::min(failure->size(), errorSize - 1);
    std::memcpy(error, failure->data(), length);
    error[length] = '\0';
  }
  return 1;
}
