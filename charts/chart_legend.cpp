/*
 * Builds the legend in two passes: LayLegend measures each entry and packs the entries greedily
 * into rows, and DrawLegend centres each row and draws every entry's sample and text. DrawLegend
 * reuses the widths LayLegend measured, so both must be given the same metrics and scale.
 */
#include "charts/chart_legend.h"

#include "charts/chart_style.h"

namespace ombrix::charts {
namespace {

// pens[k] belongs to chart.lines[k], and a line with an empty name gets no entry. An entry's width
// is its sample, one average character of gap, then its text.
std::vector<LegendEntry> LegendEntries(const LogFrequencyChart& chart,
                                       const std::vector<QPen>& pens, const QFontMetricsF& metrics,
                                       double scale) {
  std::vector<LegendEntry> entries;
  const double sampleWidth = kLegendSample * scale + metrics.averageCharWidth();
  for (std::size_t k = 0; k < chart.lines.size(); ++k) {
    const QString text = ChartText(chart.lines[k].name);
    if (!text.isEmpty())
      entries.push_back({text, pens[k], sampleWidth + metrics.horizontalAdvance(text)});
  }
  // The markers get an entry only when there are some and they are named, with the triangle's
  // width as the sample.
  if (!chart.markers.empty() && !chart.markersName.empty()) {
    const QString text = ChartText(chart.markersName);
    entries.push_back(
        {text, std::nullopt,
         kMarkerWidth * scale + metrics.averageCharWidth() + metrics.horizontalAdvance(text)});
  }
  return entries;
}

// The entry's piece of line, or the markers' triangle, at `x`; where its text begins.
double DrawSample(QPainter& painter, const LegendEntry& entry, double scale, double x,
                  double middle) {
  if (entry.pen) {
    painter.setPen(*entry.pen);
    painter.drawLine(QPointF(x, middle), QPointF(x + kLegendSample * scale, middle));
    return x + kLegendSample * scale;
  }
  painter.setPen(QPen(kPaper, 0.8 * scale));
  painter.setBrush(kMarker);
  painter.drawPolygon(MarkerShape(
      QPointF(x + kMarkerWidth * scale / 2, middle + kMarkerHeight * scale / 2), scale));
  painter.setBrush(Qt::NoBrush);
  return x + kMarkerWidth * scale;
}

}  // namespace

LegendRows LayLegend(const LogFrequencyChart& chart, const std::vector<QPen>& pens,
                     const QFontMetricsF& metrics, double scale, double width) {
  LegendRows rows;
  double used = 0;
  for (const LegendEntry& entry : LegendEntries(chart, pens, metrics, scale)) {
    if (rows.empty() || used + kLegendSpacing * scale + entry.width > width) {
      rows.emplace_back();
      // Starting at minus one spacing cancels the spacing added with a row's first entry, so only
      // gaps between entries count. An entry wider than the row still gets a row to itself.
      used = -kLegendSpacing * scale;
    }
    rows.back().push_back(entry);
    used += kLegendSpacing * scale + entry.width;
  }
  return rows;
}

void DrawLegend(QPainter& painter, const LegendRows& rows, const QFontMetricsF& metrics,
                double scale, double centre, double top) {
  const double line = metrics.height();
  for (const std::vector<LegendEntry>& row : rows) {
    // Summed as in LayLegend, so the row centres on `centre`.
    double rowWidth = -kLegendSpacing * scale;
    for (const LegendEntry& entry : row)
      rowWidth += kLegendSpacing * scale + entry.width;
    double x = centre - rowWidth / 2;
    const double middle = top + line / 2;
    for (const LegendEntry& entry : row) {
      // The text starts one average character after the sample, within the width LayLegend
      // measured.
      const double textLeft =
          DrawSample(painter, entry, scale, x, middle) + metrics.averageCharWidth();
      painter.setPen(kText);
      painter.drawText(QRectF(textLeft, top, x + entry.width - textLeft, line),
                       Qt::AlignLeft | Qt::AlignVCenter, entry.text);
      x += entry.width + kLegendSpacing * scale;
    }
    top += line;
  }
}

}  // namespace ombrix::charts
