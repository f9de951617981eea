// A chart over a logarithmic frequency axis on screen (charts::DrawChart), to look into: the
// mouse wheel zooms around the cursor, a drag pans, a drag with the right button or with Shift
// zooms into the band it draws, a double-click shows the whole chart again, and the frequency
// and level under the cursor are read out.
//
//   a notch up over 100 MHz on 30 MHz to 1 GHz:  about 38 to 631 MHz, 100 MHz kept in place
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "charts/chart_description.h"
#include "charts/chart_painter.h"

namespace ombrix::toolbox {

class FrequencyChartView : public QWidget {
 public:
  explicit FrequencyChartView(QWidget* parent = nullptr);

  // Shows `chart` in the part shown so far.
  void SetChart(charts::LogFrequencyChart chart);
  const charts::LogFrequencyChart& Chart() const { return chart_; }

  // The part of the chart drawn last: its frequencies and values.
  const std::optional<charts::ChartFrame>& Frame() const { return frame_; }
  void ShowWhole();
  bool Zoomed() const { return view_.has_value(); }

  // "f = 150 kHz   level = 61.2 dB" for the point under the cursor, or empty away from the plot.
  QString CursorReadout() const { return readout_; }
  void SetReadoutListener(std::function<void(const QString&)> listener) {
    readoutListener_ = std::move(listener);
  }

  QSize sizeHint() const override { return {640, 360}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  // The view drawn last as a request, so that zooming and panning start from what is seen.
  charts::ChartView Current() const;
  void Show(const charts::ChartView& view);
  void UpdateReadout(const QPointF& position);

  charts::LogFrequencyChart chart_;
  std::optional<charts::ChartView> view_;  // none: the whole chart
  std::optional<charts::ChartFrame> frame_;
  enum class Drag { kNone, kPan, kBand } drag_ = Drag::kNone;
  QPointF dragFrom_;
  charts::ChartView dragView_{};
  QRect band_;
  QString readout_;
  std::function<void(const QString&)> readoutListener_;
};

}  // namespace ombrix::toolbox
