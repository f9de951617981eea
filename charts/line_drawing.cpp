/*
 * Converts a line's points into pixel geometry, clamping each coordinate to a fixed distance from
 * the plot. LineDrawing compares the point count with the number of columns the plot's width
 * holds. Up to that count, PointToPoint strings the drawable points into polylines; above it,
 * ColumnReduction folds consecutive points into columns of their least and greatest values. In
 * both cases an undrawable point closes the current polyline or run.
 */
#include "charts/line_drawing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace ombrix::charts {
namespace {

// How far beyond the plot a point may lie, in pixels; a farther one is drawn at that distance,
// which keeps the painters' fixed-point coordinates in range.
constexpr double kFarthest = 1e5;

// The bounds are ordered with min and max, so they hold for an axis whose end pixel is smaller
// than its start, as a value axis's top usually is.
double Bounded(double pixel, double end, double otherEnd) {
  return std::clamp(pixel, std::min(end, otherEnd) - kFarthest,
                    std::max(end, otherEnd) + kFarthest);
}

bool Drawable(const ChartPoint& point) {
  return std::isfinite(point.value) && std::isfinite(point.frequency) && point.frequency > 0;
}

class PixelMapping {
 public:
  PixelMapping(const FrequencyAxis& frequencyAxis, const ValueAxis& valueAxis)
      : frequencyAxis_(frequencyAxis), valueAxis_(valueAxis) {}

  double X(double frequency) const {
    return Bounded(frequencyAxis_.X(frequency), frequencyAxis_.Left(), frequencyAxis_.Right());
  }
  double Y(double value) const {
    return Bounded(valueAxis_.Y(value), valueAxis_.Top(), valueAxis_.Bottom());
  }
  const FrequencyAxis& Frequencies() const { return frequencyAxis_; }

 private:
  const FrequencyAxis& frequencyAxis_;
  const ValueAxis& valueAxis_;
};

std::vector<QPolygonF> PointToPoint(std::span<const ChartPoint> points,
                                    const PixelMapping& pixels) {
  std::vector<QPolygonF> polylines;
  QPolygonF current;
  for (const ChartPoint& point : points) {
    if (Drawable(point)) {
      current.append(QPointF(pixels.X(point.frequency), pixels.Y(point.value)));
    } else if (!current.isEmpty()) {
      polylines.push_back(std::exchange(current, QPolygonF()));
    }
  }
  if (!current.isEmpty()) polylines.push_back(std::move(current));
  return polylines;
}

// Gathers each pixel column's least and greatest value. A column is found by its frequency
// bounds, so that a point of a rising scan costs a comparison, not a logarithm.
class ColumnReduction {
 public:
  ColumnReduction(const PixelMapping& pixels, double columnWidth)
      : pixels_(pixels), columnWidth_(columnWidth) {}

  void Add(const ChartPoint& point) {
    if (!Drawable(point)) {
      EndRun();
      return;
    }
    // A point outside the open column's frequencies, including one that steps backwards, closes
    // that column and opens its own. Points are not sorted, so a column that is revisited later
    // yields a second span at the same x.
    if (!open_ || !(point.frequency >= low_ && point.frequency < high_)) {
      EndColumn();
      OpenColumn(point.frequency);
    }
    least_ = std::min(least_, point.value);
    greatest_ = std::max(greatest_, point.value);
  }

  std::vector<std::vector<ColumnSpan>> Finish() {
    EndRun();
    return std::move(runs_);
  }

 private:
  void OpenColumn(double frequency) {
    const FrequencyAxis& axis = pixels_.Frequencies();
    // Worked example: on an axis from 0 to 1000 with columns of 0.5 pixel, x = 10.3 falls in
    // column 20. That column's frequencies run from FrequencyAt(10) to below FrequencyAt(10.5),
    // and its middle is 10.25.
    const double column = std::floor((pixels_.X(frequency) - axis.Left()) / columnWidth_);
    low_ = axis.FrequencyAt(axis.Left() + column * columnWidth_);
    high_ = axis.FrequencyAt(axis.Left() + (column + 1) * columnWidth_);
    middle_ = axis.Left() + (column + 0.5) * columnWidth_;
    least_ = std::numeric_limits<double>::infinity();
    greatest_ = -std::numeric_limits<double>::infinity();
    open_ = true;
  }

  void EndColumn() {
    if (!open_) return;
    current_.push_back({middle_, pixels_.Y(greatest_), pixels_.Y(least_)});
    open_ = false;
  }

  void EndRun() {
    EndColumn();
    if (!current_.empty()) runs_.push_back(std::exchange(current_, {}));
  }

  const PixelMapping& pixels_;
  double columnWidth_;
  bool open_ = false;
  double low_ = 0;  // the open column's frequencies, from low_ to below high_
  double high_ = 0;
  double middle_ = 0;
  double least_ = 0;
  double greatest_ = 0;
  std::vector<ColumnSpan> current_;
  std::vector<std::vector<ColumnSpan>> runs_;
};

}  // namespace

LineShape LineDrawing(std::span<const ChartPoint> points, const FrequencyAxis& frequencyAxis,
                      const ValueAxis& valueAxis, double columnWidth) {
  const PixelMapping pixels(frequencyAxis, valueAxis);
  const double columns = std::abs(frequencyAxis.Right() - frequencyAxis.Left()) / columnWidth;
  // Worked example: a plot 700 pixels wide with columns of 0.5 pixel holds 1400 columns, so 1400
  // points go point to point and 1401 points are reduced. Only one of the two parts of the result
  // is filled.
  if (static_cast<double>(points.size()) <= columns) return {PointToPoint(points, pixels), {}};
  ColumnReduction reduction(pixels, columnWidth);
  for (const ChartPoint& point : points)
    reduction.Add(point);
  return {{}, reduction.Finish()};
}

}  // namespace ombrix::charts
