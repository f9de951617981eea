/*
 * Wraps DrawChart as the paint callback for WritePictureFile in the report layout, passing the
 * chart's title along as the picture's title.
 */
#include "charts/chart_file.h"

#include "charts/chart_painter.h"
#include "charts/picture_file.h"

namespace ombrix::charts {

std::optional<std::string> WriteChartFile(const LogFrequencyChart& chart, const std::string& path) {
  const auto paint = [&chart](QPainter& painter, const QRectF& bounds) {
    DrawChart(painter, bounds, chart);
  };
  return WritePictureFile(path, kReportLayout, paint, {QString::fromStdString(chart.title)});
}

}  // namespace ombrix::charts
