// Draws a LogFrequencyChart with QPainter into a rectangle of any paint device (a widget, an
// SVG, an image), as an EMC report shows a scan: the title, a logarithmic frequency axis
// labelled in Hz to GHz with a line at each of 1 to 9 times every decade, a linear value axis
// in round steps, the traces, every limit solid and every margin line dashed in its limit's
// colour, the markers numbered, and the legend under the plot. Text and lines scale with the
// rectangle (an 800 × 450 rectangle has 12-pixel labels); a trace is reduced to the device's
// pixel columns (line_drawing.h). How it looks is chart_style.h, what its axes span when not
// asked chart_ranges.h, and its legend chart_legend.h.
//
//   QPainter painter(&image);
//   DrawChart(painter, QRectF(0, 0, 800, 450), chart);
//   DrawChart(painter, bounds, chart, ChartView{30e6, 100e6}): 30 to 100 MHz, the values
//                                                             there fitted
#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>
#include <optional>

#include "charts/chart_description.h"

namespace ombrix::charts {

// The part of a chart to show: the frequencies from lowest to highest (0 < lowest < highest),
// and the values where given, else from the least to the greatest value drawn between those
// frequencies; the value axis ends at round steps around them.
struct ChartView {
  double lowestFrequency;
  double highestFrequency;
  std::optional<double> leastValue = std::nullopt;
  std::optional<double> greatestValue = std::nullopt;
  bool linearFrequency = false;  // a linear frequency axis instead of the logarithmic one
};

// Where a drawing put its plot and what its axes span, to tell what lies under a pixel.
struct ChartFrame {
  QRectF plot;
  double lowestFrequency;
  double highestFrequency;
  double lowestValue;  // at the plot's bottom
  double highestValue;
  bool linearFrequency = false;

  double FrequencyAt(double x) const;
  double X(double frequency) const;
  double ValueAt(double y) const;
};

// Draws the whole chart, or the part `view` asks for.
ChartFrame DrawChart(QPainter& painter, const QRectF& bounds, const LogFrequencyChart& chart,
                     const std::optional<ChartView>& view = std::nullopt);

// The face the chart's text is set in: the application's, as the font system resolves it
// ("DejaVu Sans" offscreen on Debian).
QString ChartFace();

}  // namespace ombrix::charts
