// Draws a LogFrequencyChart with QPainter into a rectangle of any paint device (a widget, an
// SVG, an image), as an EMC report shows a scan: the title, a logarithmic frequency axis
// labelled in Hz to GHz with a line at each of 1 to 9 times every decade, a linear value axis
// in round steps, the traces, every limit solid and every margin line dashed in its limit's
// colour, the markers numbered, and the legend under the plot. Text and lines scale with the
// rectangle (an 800 × 450 rectangle has 12-pixel labels); a trace is reduced to the device's
// pixel columns (line_polylines.h).
//
//   QPainter painter(&image);
//   DrawChart(painter, QRectF(0, 0, 800, 450), chart);
#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>

#include "charts/chart_description.h"

namespace ombrix::charts {

void DrawChart(QPainter& painter, const QRectF& bounds, const LogFrequencyChart& chart);

// The face the chart's text is set in: the application's, as the font system resolves it
// ("DejaVu Sans" offscreen on Debian).
QString ChartFace();

}  // namespace ombrix::charts
