// The legend under a chart's plot: an entry for each named line, with a piece of the line,
// and one for the markers, laid out in rows no wider than the plot and centred under it.
//
//   const LegendRows rows = LayLegend(chart, pens, metrics, scale, plot.width());
//   DrawLegend(painter, rows, metrics, scale, plot.center().x(), top);
#pragma once

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QString>
#include <optional>
#include <vector>

#include "charts/chart_description.h"

namespace ombrix::charts {

struct LegendEntry {
  QString text;
  std::optional<QPen> pen;  // none: the markers' entry
  double width;
};

using LegendRows = std::vector<std::vector<LegendEntry>>;

// The entries of the chart's lines, drawn with `pens`, and of its markers, in rows no wider
// than `width`; text measured by `metrics`, sizes scaled by `scale`.
LegendRows LayLegend(const LogFrequencyChart& chart, const std::vector<QPen>& pens,
                     const QFontMetricsF& metrics, double scale, double width);

// Draws the rows, each centred on `centre`, the first at `top`, in the painter's font.
void DrawLegend(QPainter& painter, const LegendRows& rows, const QFontMetricsF& metrics,
                double scale, double centre, double top);

}  // namespace ombrix::charts
