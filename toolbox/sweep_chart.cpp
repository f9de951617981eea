/*
 * A chart widget that draws traces over frequency with a marker line and turns key presses and
 * clicks into requests for the page. SetChart stores the chart and view and drops the cached
 * picture. Render redraws that picture only when it is missing or when the bounds' size or the
 * pixel ratio changed; it then paints the picture and the marker line over it. Left and Right call
 * the step listener, and a left click or drag calls the pick listener; the page answers by moving
 * the marker back through SetMarker.
 */
#include "toolbox/sweep_chart.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPen>
#include <algorithm>
#include <utility>

namespace ombrix::toolbox {

SweepChart::SweepChart(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(tr("Chart of the shown parameters; Left and Right move the marker"));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Clearing the picture makes the next Render draw the new chart.
void SweepChart::SetChart(charts::LogFrequencyChart chart, std::optional<charts::ChartView> view) {
  chart_ = std::move(chart);
  view_ = view;
  picture_ = QImage();
  update();
}

void SweepChart::SetMarker(std::optional<double> frequency) {
  if (frequency == marker_) return;
  marker_ = frequency;
  update();
}

void SweepChart::Render(QPainter& painter, const QRectF& bounds) {
  const qreal ratio = painter.device()->devicePixelRatioF();
  // The cache is keyed on size and pixel ratio, not position. A save at 800 × 450 redraws it, and
  // so does the widget's next paint at its own size.
  if (picture_.isNull() || pictureBounds_.size() != bounds.size() ||
      picture_.devicePixelRatio() != ratio) {
    picture_ = QImage((bounds.size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture_.setDevicePixelRatio(ratio);
    QPainter picture(&picture_);
    // DrawChart works in the picture's own coordinates, so the frame is offset by the bounds' left
    // and top when the marker is placed.
    frame_ = charts::DrawChart(picture, QRectF(QPointF(0, 0), bounds.size()), chart_, view_);
    pictureBounds_ = bounds;
  }
  painter.drawImage(bounds.topLeft(), picture_);
  if (!marker_ || !frame_) return;
  const double x = bounds.left() + frame_->X(*marker_);
  // A marker outside the plot's horizontal span is not drawn; the negated test also rejects a NaN
  // position.
  if (!(x >= bounds.left() + frame_->plot.left() && x <= bounds.left() + frame_->plot.right()))
    return;
  painter.save();
  painter.setPen(QPen(kMarkerColour, 1.5));
  painter.drawLine(QPointF(x, bounds.top() + frame_->plot.top()),
                   QPointF(x, bounds.top() + frame_->plot.bottom()));
  painter.restore();
}

void SweepChart::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  Render(painter, rect());
  if (hasFocus() && frame_) {
    painter.setPen(QPen(palette().highlight().color(), 1, Qt::DotLine));
    painter.drawRect(frame_->plot.adjusted(-2, -2, 2, 2));
  }
}

void SweepChart::keyPressEvent(QKeyEvent* event) {
  const int step = event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0;
  // Other keys, and any key while no listener is set, go to the default handling.
  if (step == 0 || !stepListener_) {
    QWidget::keyPressEvent(event);
    return;
  }
  stepListener_(step);
}

void SweepChart::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) Pick(event->position().x());
}

void SweepChart::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) Pick(event->position().x());
}

// Clamping to the plot's edges makes a drag past either side pick the edge frequency.
void SweepChart::Pick(double x) {
  if (!frame_ || !pickListener_) return;
  const double left = frame_->plot.left();
  const double right = frame_->plot.right();
  pickListener_(frame_->FrequencyAt(std::clamp(x, left, right)));
}

}  // namespace ombrix::toolbox
