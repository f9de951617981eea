// How a chart looks: its sizes in pixels of an 800 × 450 rectangle (other rectangles scale
// them), its colours, the face and sizes of its text, each line's pen and the markers' shape.
//
//   LinePens(chart, 2)   the pens of the chart's lines, drawn at twice the sizes below
#pragma once

#include <QColor>
#include <QFont>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QString>
#include <array>
#include <string>
#include <vector>

#include "charts/chart_description.h"

namespace ombrix::charts {

inline constexpr double kDesignWidth = 800;
inline constexpr double kDesignHeight = 450;
inline constexpr double kLeastScale = 0.5;

inline constexpr double kLabelSize = 12;
inline constexpr double kTitleSize = 15;
inline constexpr double kPadding = 10;
inline constexpr double kTickLength = 4;
inline constexpr double kLegendSample = 26;  // the length of a legend's line
inline constexpr double kLegendSpacing = 18;
inline constexpr double kMarkerWidth = 9;
inline constexpr double kMarkerHeight = 8;

inline const QColor kPaper{255, 255, 255};
inline const QColor kFrame{60, 60, 60};
inline const QColor kText{25, 25, 25};
inline const QColor kMajorGrid{180, 180, 180};
inline const QColor kMinorGrid{225, 225, 225};
inline const QColor kMarker{20, 20, 20};

// The face the chart's text is set in (chart_painter.h), at `pixelSize`.
QFont ChartFont(double pixelSize, bool bold);

QString ChartText(const std::string& text);

// The pen of each of the chart's lines, in their order: a trace's own look where it has one,
// else its colour by its role and its place among the lines of that role; the n-th margin
// line in the n-th limit's colour.
std::vector<QPen> LinePens(const LogFrequencyChart& chart, double scale);

// A downward triangle whose tip is at `tip`.
QPolygonF MarkerShape(const QPointF& tip, double scale);

}  // namespace ombrix::charts
