/*
 * Draws a chart through one ChartDrawing per call. Its constructor derives the scale from the
 * bounds, then the fonts, the pens and the axes' ranges, taken from the view where it gives them
 * and from the chart's data otherwise. Draw lays out the plot and both axes first, since every
 * later step reads them, then paints grid, labels, lines, markers, frame, titles and legend in
 * that order. ChartFrame maps pixels back to frequency and value with the same formulas, so a
 * caller can tell what lies under a point of the drawing.
 */
#include "charts/chart_painter.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPen>
#include <QPolygonF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "charts/chart_legend.h"
#include "charts/chart_ranges.h"
#include "charts/chart_style.h"
#include "charts/frequency_axis.h"
#include "charts/line_drawing.h"
#include "charts/value_axis.h"

namespace ombrix::charts {
namespace {

// Consecutive pieces of a polyline share one point, so they join.
constexpr int kPolylinePiece = 16;  // points

const char kFrequencyAxisTitle[] = "frequency";

class ChartDrawing {
 public:
  // The scale is the smaller of the two sides' ratios to the design size, floored at kLeastScale,
  // so the text fits the tighter side. Members initialise in declaration order, which puts the
  // fonts before labels_ and frequencies_ before values_; the fitted value range is taken between
  // those frequencies. A view fixes the values only when it gives both ends.
  ChartDrawing(QPainter& painter, const QRectF& bounds, const LogFrequencyChart& chart,
               const std::optional<ChartView>& view)
      : painter_(painter),
        bounds_(bounds),
        chart_(chart),
        scale_(std::max(kLeastScale,
                        std::min(bounds.width() / kDesignWidth, bounds.height() / kDesignHeight))),
        labelFont_(ChartFont(kLabelSize * scale_, false)),
        titleFont_(ChartFont(kTitleSize * scale_, true)),
        markerFont_(ChartFont(kLabelSize * scale_, true)),
        labels_(labelFont_),
        pens_(LinePens(chart, scale_)),
        frequencies_(view ? ChartRange{view->lowestFrequency, view->highestFrequency}
                          : FrequencyRange(chart)),
        values_(view && view->leastValue && view->greatestValue
                    ? ChartRange{*view->leastValue, *view->greatestValue}
                    : ValueRange(chart, frequencies_)),
        linearFrequency_(view && view->linearFrequency) {}

  // Only valid after Draw, since the axes it reads are created by Lay.
  ChartFrame Frame() const {
    return {plot_,
            frequencyAxis_->Lowest(),
            frequencyAxis_->Highest(),
            valueAxis_->Lowest(),
            valueAxis_->Highest(),
            frequencyAxis_->Linear()};
  }

  // The frame is drawn after the lines and markers so its edge stays over anything that touches
  // the plot's border. The titles and legend lie outside the plot and come last.
  void Draw() {
    painter_.setFont(labelFont_);
    painter_.fillRect(bounds_, kPaper);
    Lay();
    DrawGrid();
    DrawAxisLabels();
    DrawLines();
    DrawMarkers();
    painter_.setPen(QPen(kFrame, scale_));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(plot_);
    DrawTitles();
    DrawLegend();
  }

 private:
  double Scaled(double pixels) const { return pixels * scale_; }

  // Finds the plot's rectangle: room for the title above, the value labels and title on the
  // left, the frequency labels, the axis's title and the legend below.
  void Lay() {
    const double padding = Scaled(kPadding);
    const double line = labels_.height();
    // This axis is measured only for its widest label text, which sets the left margin before the
    // plot's height is known; the real value axis depends on that height.
    const ValueAxis measured = ValueAxis::Spanning(values_.low, values_.high, 1, 0);
    double valueLabelWidth = 0;
    for (const AxisLabel& label : measured.Labels())
      valueLabelWidth = std::max(valueLabelWidth, labels_.horizontalAdvance(ChartText(label.text)));

    const double top = bounds_.top() + padding +
                       (chart_.title.empty() ? 0 : QFontMetricsF(titleFont_).height() + padding);
    // The left margin is the padding, then the rotated value title's line plus half a padding when
    // there is a title, then the widest value label, a tick and half a padding.
    const double left = bounds_.left() + padding +
                        (chart_.valueAxisTitle.empty() ? 0 : line + padding / 2) + valueLabelWidth +
                        Scaled(kTickLength) + padding / 2;
    // Room for half a label at the axis's right end.
    const double right =
        bounds_.right() - std::max(padding, labels_.horizontalAdvance("000 MHz") / 2 + 2);
    // Laid out before the bottom is fixed, since the number of legend rows decides how much room
    // goes below the plot.
    legend_ = LayLegend(chart_, pens_, labels_, scale_, right - left);
    const double below =
        Scaled(kTickLength) + padding / 2 + line  // the frequency labels
        + line                                    // the axis's title
        + (legend_.empty() ? 0 : padding / 2 + line * static_cast<double>(legend_.size())) +
        padding;
    // Bottom and right stay at least a pixel past top and left, so even a tiny rectangle gets a
    // plot of nonzero size.
    const double bottom = std::max(top + 1, bounds_.bottom() - below);
    plot_ = QRectF(QPointF(left, top), QPointF(std::max(left + 1, right), bottom));
    frequencyAxis_.emplace(frequencies_.low, frequencies_.high, plot_.left(), plot_.right(),
                           linearFrequency_);
    valueAxis_.emplace(ValueAxis::Spanning(values_.low, values_.high, plot_.bottom(), plot_.top()));
  }

  void DrawGrid() {
    painter_.setBrush(Qt::NoBrush);
    for (const FrequencyTick& tick : frequencyAxis_->Ticks()) {
      // A tick with mantissa 1 starts a decade and gets the stronger grid line and a full-length
      // tick. On a linear axis every tick gets them.
      const bool decade = tick.mantissa == 1 || frequencyAxis_->Linear();
      const double x = frequencyAxis_->X(tick.frequency);
      painter_.setPen(QPen(decade ? kMajorGrid : kMinorGrid, Scaled(decade ? 0.8 : 0.6)));
      painter_.drawLine(QPointF(x, plot_.top()), QPointF(x, plot_.bottom()));
      painter_.setPen(QPen(kFrame, Scaled(decade ? 1 : 0.6)));
      const double length = Scaled(decade ? kTickLength : kTickLength / 2);
      painter_.drawLine(QPointF(x, plot_.bottom()), QPointF(x, plot_.bottom() + length));
    }
    for (const AxisLabel& label : valueAxis_->Labels()) {
      painter_.setPen(QPen(kMajorGrid, Scaled(0.8)));
      painter_.drawLine(QPointF(plot_.left(), label.position),
                        QPointF(plot_.right(), label.position));
      painter_.setPen(QPen(kFrame, scale_));
      painter_.drawLine(QPointF(plot_.left() - Scaled(kTickLength), label.position),
                        QPointF(plot_.left(), label.position));
    }
  }

  void DrawAxisLabels() {
    painter_.setFont(labelFont_);
    painter_.setPen(kText);
    const double line = labels_.height();
    const double gap = labels_.horizontalAdvance("  ");
    const auto width = [this](const std::string& text) {
      return labels_.horizontalAdvance(ChartText(text));
    };
    // Below the plot, each band starts where the one before it ends. The labels sit a quarter
    // padding under the ticks, the axis title one line lower in DrawTitles, and the legend half a
    // padding further down in DrawLegend. Lay reserves the same room.
    const double labelTop = plot_.bottom() + Scaled(kTickLength) + Scaled(kPadding) / 4;
    for (const AxisLabel& label : frequencyAxis_->Labels(width, gap)) {
      const double half = width(label.text) / 2;
      painter_.drawText(QRectF(label.position - half, labelTop, 2 * half, line), Qt::AlignCenter,
                        ChartText(label.text));
    }
    const double labelRight = plot_.left() - Scaled(kTickLength) - Scaled(kPadding) / 4;
    for (const AxisLabel& label : valueAxis_->Labels()) {
      painter_.drawText(
          QRectF(bounds_.left(), label.position - line / 2, labelRight - bounds_.left(), line),
          Qt::AlignRight | Qt::AlignVCenter, ChartText(label.text));
    }
  }

  void DrawLines() {
    painter_.save();
    // Clipped to the plot grown by a pixel, so lines on the border keep their full width. The
    // restore lifts the clip for the steps that follow.
    painter_.setClipRect(plot_.adjusted(-1, -1, 1, 1));
    painter_.setBrush(Qt::NoBrush);
    // The device's pixel columns: half a pixel where it draws at twice the resolution.
    const double columnWidth = 1 / std::max(1.0, painter_.device()->devicePixelRatioF());
    // Traces first, so that the limits stay visible over a dense trace.
    for (const bool traces : {true, false}) {
      // pens_ follows the order of chart.lines, so the line's index picks its pen in either pass.
      for (std::size_t k = 0; k < chart_.lines.size(); ++k) {
        const ChartLine& line = chart_.lines[k];
        if ((line.role == LineRole::kTrace) != traces) continue;
        // Each shape may hold polylines and runs of column spans, and both are drawn with this
        // line's pen.
        const LineShape shape =
            LineDrawing(Shown(line.points), *frequencyAxis_, *valueAxis_, columnWidth);
        painter_.setPen(pens_[k]);
        for (const QPolygonF& polyline : shape.polylines)
          DrawPolyline(polyline);
        for (const std::vector<ColumnSpan>& run : shape.columnRuns)
          DrawColumns(run, pens_[k]);
      }
    }
    painter_.restore();
  }

  // The points of a line that reach into the plot: those within its frequencies and one
  // beyond each end, so that a trace zoomed into costs only what is shown. A line whose
  // frequencies do not increase is drawn whole.
  std::span<const ChartPoint> Shown(const std::vector<ChartPoint>& points) const {
    const auto byFrequency = [](const ChartPoint& a, const ChartPoint& b) {
      return a.frequency < b.frequency;
    };
    if (!std::is_sorted(points.begin(), points.end(), byFrequency)) return points;
    auto first = std::lower_bound(points.begin(), points.end(),
                                  ChartPoint{frequencyAxis_->Lowest(), 0}, byFrequency);
    auto last = std::upper_bound(first, points.end(), ChartPoint{frequencyAxis_->Highest(), 0},
                                 byFrequency);
    // Keeping one point beyond each end keeps the segments that cross the plot's edges, which the
    // clip then cuts. Example: points at 10, 20, 30 and 40 MHz on an axis from 25 to 35 MHz give
    // 20, 30 and 40 MHz.
    if (first != points.begin()) --first;
    if (last != points.end()) ++last;
    return {first, last};
  }

  // In pieces: a raster painter strokes one long jagged polyline as a single outline, which
  // is slow for a noisy trace across a thousand columns; the pieces' round caps hide the
  // joints.
  void DrawPolyline(const QPolygonF& polyline) {
    const int size = static_cast<int>(polyline.size());
    // Example: 40 points are drawn as pieces starting at 0, 15 and 30, of 16, 16 and 10 points. A
    // single point draws nothing.
    for (int from = 0; from + 1 < size; from += kPolylinePiece - 1)
      painter_.drawPolyline(polyline.constData() + from, std::min(kPolylinePiece, size - from));
  }

  // A run of pixel columns as one band from each column's greatest to its least value, as
  // thick as the pen where the two meet; filled, not stroked, which a raster painter does in
  // one pass.
  void DrawColumns(const std::vector<ColumnSpan>& run, const QPen& pen) {
    const double half = pen.widthF() / 2;
    // A single column cannot form a polygon, so it is stroked as a vertical line instead.
    if (run.size() == 1) {
      painter_.drawLine(QPointF(run.front().x, run.front().top - half),
                        QPointF(run.front().x, run.front().bottom + half));
      return;
    }
    // The band is one closed outline: along the tops from left to right, then back along the
    // bottoms.
    QPolygonF band;
    band.reserve(2 * static_cast<qsizetype>(run.size()));
    for (const ColumnSpan& column : run)
      band.append(QPointF(column.x, column.top - half));
    for (auto column = run.rbegin(); column != run.rend(); ++column)
      band.append(QPointF(column->x, column->bottom + half));
    // Saved and restored so the line's pen is set again for its next run.
    painter_.save();
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(pen.color());
    painter_.drawPolygon(band);
    painter_.restore();
  }

  void DrawMarkers() {
    const QFontMetricsF metrics(markerFont_);
    painter_.setFont(markerFont_);
    for (const ChartMarker& marker : chart_.markers) {
      // Skips a marker with a non-finite value or a frequency the axis cannot span, then any
      // marker whose tip falls outside the slightly grown plot.
      if (!std::isfinite(marker.value) || !UsableFrequency(marker.frequency)) continue;
      const QPointF tip(frequencyAxis_->X(marker.frequency), valueAxis_->Y(marker.value));
      if (!plot_.adjusted(-1, -1, 1, 1).contains(tip)) continue;
      painter_.setPen(QPen(kPaper, Scaled(0.8)));
      painter_.setBrush(kMarker);
      painter_.drawPolygon(MarkerShape(tip, scale_));
      const QString number = QString::number(marker.number);
      const QSizeF size(metrics.horizontalAdvance(number), metrics.height());
      // Above the triangle, or below the point where the plot's top is too near.
      double top = tip.y() - Scaled(kMarkerHeight) - size.height();
      if (top < plot_.top()) top = tip.y() + Scaled(2);
      painter_.setPen(kMarker);
      painter_.drawText(QRectF(QPointF(tip.x() - size.width() / 2, top), size), Qt::AlignCenter,
                        number);
    }
  }

  void DrawTitles() {
    painter_.setPen(kText);
    const double padding = Scaled(kPadding);
    if (!chart_.title.empty()) {
      painter_.setFont(titleFont_);
      const QFontMetricsF metrics(titleFont_);
      // The title is elided at the right to fit between the paddings, in the band Lay reserved
      // above the plot.
      const QRectF room(bounds_.left() + padding, bounds_.top() + padding,
                        bounds_.width() - 2 * padding, metrics.height());
      painter_.drawText(room, Qt::AlignCenter,
                        metrics.elidedText(ChartText(chart_.title), Qt::ElideRight, room.width()));
    }
    painter_.setFont(labelFont_);
    const double line = labels_.height();
    const double frequencyTitleTop =
        plot_.bottom() + Scaled(kTickLength) + Scaled(kPadding) / 4 + line;
    painter_.drawText(QRectF(plot_.left(), frequencyTitleTop, plot_.width(), line), Qt::AlignCenter,
                      kFrequencyAxisTitle);
    if (!chart_.valueAxisTitle.empty()) {
      painter_.save();
      // After a quarter turn anticlockwise about the left padding at the plot's middle height, the
      // text box is centred on the new origin along the plot's height and elided to that height.
      painter_.translate(bounds_.left() + padding, plot_.center().y());
      painter_.rotate(-90);
      const QString title =
          labels_.elidedText(ChartText(chart_.valueAxisTitle), Qt::ElideRight, plot_.height());
      painter_.drawText(QRectF(-plot_.height() / 2, 0, plot_.height(), line), Qt::AlignCenter,
                        title);
      painter_.restore();
    }
  }

  void DrawLegend() {
    const double line = labels_.height();
    const double top = plot_.bottom() + Scaled(kTickLength) + Scaled(kPadding) * 3 / 4 + 2 * line;
    painter_.setFont(labelFont_);
    charts::DrawLegend(painter_, legend_, labels_, scale_, plot_.center().x(), top);
  }

  // The painter and chart are held by reference, so they must outlive the drawing, as they do
  // within DrawChart.
  QPainter& painter_;
  QRectF bounds_;
  const LogFrequencyChart& chart_;
  double scale_;
  QFont labelFont_;
  QFont titleFont_;
  QFont markerFont_;
  QFontMetricsF labels_;
  std::vector<QPen> pens_;
  ChartRange frequencies_;
  ChartRange values_;
  QRectF plot_;
  LegendRows legend_;
  bool linearFrequency_;
  // Empty until Lay fills them; each step after Lay dereferences them.
  std::optional<FrequencyAxis> frequencyAxis_;
  std::optional<ValueAxis> valueAxis_;
};

}  // namespace

// QFontInfo gives the family the font system actually matched, not the one that was asked for.
QString ChartFace() {
  return QFontInfo(QGuiApplication::font()).family();
}

// Works as the inverse of X: the pixel's share of the plot's width is mapped linearly, or as a
// power of the span's ratio. On a log axis from 1 MHz to 1 GHz, the middle of the plot gives about
// 31.6 MHz.
double ChartFrame::FrequencyAt(double x) const {
  const double share = (x - plot.left()) / plot.width();
  if (linearFrequency) return lowestFrequency + share * (highestFrequency - lowestFrequency);
  return lowestFrequency * std::pow(highestFrequency / lowestFrequency, share);
}

// On a log axis from 1 MHz to 1 GHz, 10 MHz lies a third of the width from the left.
double ChartFrame::X(double frequency) const {
  const double share =
      linearFrequency
          ? (frequency - lowestFrequency) / (highestFrequency - lowestFrequency)
          : std::log(frequency / lowestFrequency) / std::log(highestFrequency / lowestFrequency);
  return plot.left() + share * plot.width();
}

double ChartFrame::ValueAt(double y) const {
  const double share = (plot.bottom() - y) / plot.height();
  return lowestValue + share * (highestValue - lowestValue);
}

ChartFrame DrawChart(QPainter& painter, const QRectF& bounds, const LogFrequencyChart& chart,
                     const std::optional<ChartView>& view) {
  // Saving and restoring keeps the render hints, and the pen, brush and font the steps set, from
  // reaching the caller's painter. The frame is read after drawing, when the axes exist.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  ChartDrawing drawing(painter, bounds, chart, view);
  drawing.Draw();
  painter.restore();
  return drawing.Frame();
}

}  // namespace ombrix::charts
