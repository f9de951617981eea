/*
 * Turns a chart's lines into pens, and sets its font, text and marker shape. LinePens walks the
 * lines in order: a line with its own look gets a pen of that colour, and any other line gets a
 * palette pen chosen by its role and by how many lines of that role came before it. Every width is
 * multiplied by the caller's scale.
 */
#include "charts/chart_style.h"

#include <algorithm>
#include <cmath>

#include "charts/chart_painter.h"

namespace ombrix::charts {
namespace {

constexpr double kTraceWidth = 1;
constexpr double kLimitWidth = 2;
constexpr double kMarginLineWidth = 1.5;

// Told apart also in grey: traces dark and thin, limits bold, margin lines dashed.
const std::array kTraceColours{QColor(0, 80, 200), QColor(0, 135, 60), QColor(100, 100, 100),
                               QColor(0, 145, 165)};
const std::array kLimitColours{QColor(210, 0, 0), QColor(150, 0, 160), QColor(215, 115, 0),
                               QColor(120, 70, 20)};

// The palettes repeat after their fourth colour, so a fifth trace (index 4) takes the first trace
// colour again. Margin lines use the limit palette, so the n-th margin line matches the n-th
// limit.
QPen LinePen(LineRole role, std::size_t index, double scale) {
  switch (role) {
    case LineRole::kTrace:
      return QPen(kTraceColours[index % kTraceColours.size()], kTraceWidth * scale);
    case LineRole::kLimit:
      return QPen(kLimitColours[index % kLimitColours.size()], kLimitWidth * scale);
    case LineRole::kMarginLine: {
      QPen pen(kLimitColours[index % kLimitColours.size()], kMarginLineWidth * scale);
      pen.setDashPattern({4, 3});
      return pen;
    }
  }
  return {};
}

QPen TracePen(const TraceLook& look, double scale) {
  QPen pen(QColor(look.red, look.green, look.blue), kTraceWidth * scale);
  if (look.dashed) pen.setDashPattern({6, 3});
  return pen;
}

}  // namespace

QFont ChartFont(double pixelSize, bool bold) {
  QFont font(ChartFace());
  // The size is rounded to whole pixels, with 1 as the least: 0.4 gives 1 and 12.5 gives 13,
  // because lround rounds halves away from zero.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
  font.setBold(bold);
  return font;
}

QString ChartText(const std::string& text) {
  return QString::fromStdString(text);
}

std::vector<QPen> LinePens(const LogFrequencyChart& chart, double scale) {
  // There is one running count per role, indexed by the role's numeric value, so each role's
  // palette starts at its first colour.
  std::array<std::size_t, 3> counts{};
  std::vector<QPen> pens;
  for (const ChartLine& line : chart.lines) {
    const auto role = static_cast<std::size_t>(line.role);
    pens.push_back(line.look ? TracePen(*line.look, scale)
                             : LinePen(line.role, counts[role], scale));
    // A line with its own look still advances its role's count, so the next palette line of that
    // role skips a colour.
    ++counts[role];
  }
  for (QPen& pen : pens) {
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
  }
  return pens;
}

QPolygonF MarkerShape(const QPointF& tip, double scale) {
  const double half = kMarkerWidth * scale / 2;
  const double height = kMarkerHeight * scale;
  return QPolygonF({tip, tip + QPointF(-half, -height), tip + QPointF(half, -height)});
}

}  // namespace ombrix::charts
