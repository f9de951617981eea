// The Smith chart of the reflection tools: the normalised impedance chart with labelled
// circles of constant resistance and reactance, the reflection coefficient Γ as a point and
// the circle of its VSWR; or reflections over a sweep as traces, each with its marker's point.
// Painted with QPainter at the screen's own pixel density, and saved as SVG or PNG.
//
//   SetReflection(std::complex<double>(0.2, 0.4))    the point of 50 + j50 Ω at 50 Ω
//   SetReflection(std::nullopt)                      no point and no circle
//   SetTraces({{colour, sweepOfS11, sweepOfS11[k]}})   S11 over frequency, marked at point k
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <complex>
#include <optional>
#include <vector>

namespace ombrix::toolbox {

// Γ over a sweep, drawn point to point in `colour`, with the marker's point on it.
struct SmithTrace {
  QColor colour;
  std::vector<std::complex<double>> points;
  std::optional<std::complex<double>> marker;
};

class SmithChart : public QWidget {
 public:
  static inline const QColor kPointColour{200, 30, 30};
  static inline const QColor kVswrCircleColour{30, 90, 200};

  explicit SmithChart(QWidget* parent = nullptr);

  // Γ as a point in the unit circle; the point lies on its VSWR circle, centred on the chart.
  // A reflection known by magnitude only (the phase unknown) is shown on the real axis with
  // `phaseKnown` false, which the chart says in its caption.
  void SetReflection(std::optional<std::complex<double>> gamma, bool phaseKnown = true);
  std::optional<std::complex<double>> Reflection() const { return gamma_; }
  void SetTraces(std::vector<SmithTrace> traces);
  // Moves each trace's marker, in the order of the traces, without copying their points.
  void SetMarkers(const std::vector<std::optional<std::complex<double>>>& markers);
  const std::vector<SmithTrace>& Traces() const { return traces_; }

  // The square in `bounds` that holds the unit circle, with room for the labels around it.
  QRectF UnitCircle(const QRectF& bounds) const;
  // Draws the chart into `bounds` of any paint device: the widget, an SVG or an image.
  void Render(QPainter& painter, const QRectF& bounds) const;

  // Writes the chart to `file` as SVG (".svg") or PNG (".png"), `size` logical pixels square;
  // a PNG is drawn at `pixelRatio` device pixels per logical pixel. Nothing when written
  // (charts/picture_file.h), otherwise the reason.
  std::optional<QString> Save(const QString& file, int size, qreal pixelRatio) const;

  QSize sizeHint() const override { return {360, 360}; }
  QSize minimumSizeHint() const override { return {220, 220}; }
  // Square by default, as high as it is wide in a column of its own; a page that sets its
  // height otherwise, in a row beside other parts, turns that off: the circle fits either way.
  void SetSquare(bool square) { square_ = square; }
  bool hasHeightForWidth() const override { return square_; }
  int heightForWidth(int width) const override { return width; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<std::complex<double>> gamma_;
  bool phaseKnown_ = true;
  std::vector<SmithTrace> traces_;
  bool square_ = true;
};

}  // namespace ombrix::toolbox
