// The rectangular chart of the S-parameter page: traces over frequency drawn by
// charts::DrawChart on a linear or logarithmic frequency axis, and the marker as a vertical
// line. With the keyboard focus, Left and Right ask for the previous or next frequency; a click
// or a drag asks for the frequency under the pointer. The chart without its marker is kept as
// a picture, so that moving the marker repaints only the picture and the line.
//
//   chart.SetChart(traces, {1e9, 3e9, std::nullopt, std::nullopt, true});
//   chart.SetMarker(2.4e9);
#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QWidget>
#include <functional>
#include <optional>

#include "charts/chart_description.h"
#include "charts/chart_painter.h"

namespace ombrix::toolbox {

class SweepChart : public QWidget {
 public:
  static inline const QColor kMarkerColour{200, 30, 30};

  explicit SweepChart(QWidget* parent = nullptr);

  void SetChart(charts::LogFrequencyChart chart, std::optional<charts::ChartView> view);
  const charts::LogFrequencyChart& Chart() const { return chart_; }
  void SetMarker(std::optional<double> frequency);
  std::optional<double> Marker() const { return marker_; }
  // Where the last drawing put the plot and what its axes span.
  const std::optional<charts::ChartFrame>& Frame() const { return frame_; }

  // Draws the chart and the marker into `bounds` of any paint device.
  void Render(QPainter& painter, const QRectF& bounds);

  // Whom to tell of a step (-1 or +1) of the arrow keys, and of a frequency picked.
  void SetStepListener(std::function<void(int)> listener) { stepListener_ = std::move(listener); }
  void SetPickListener(std::function<void(double)> listener) {
    pickListener_ = std::move(listener);
  }

  QSize sizeHint() const override { return {640, 360}; }
  QSize minimumSizeHint() const override { return {320, 200}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void Pick(double x);

  charts::LogFrequencyChart chart_;
  std::optional<charts::ChartView> view_;
  std::optional<double> marker_;
  std::optional<charts::ChartFrame> frame_;
  QImage picture_;  // the chart without the marker, at the size and pixel ratio drawn last
  QRectF pictureBounds_;
  std::function<void(int)> stepListener_;
  std::function<void(double)> pickListener_;
};

}  // namespace ombrix::toolbox
