#include "toolbox/smith_chart.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <array>
#include <cmath>
#include <utility>

#include "toolbox/file_saving.h"

namespace ombrix::toolbox {
namespace {

// The circles drawn and labelled, in normalised resistance and reactance; reactance circles
// are drawn for both signs.
constexpr std::array kResistances{0.2, 0.5, 1.0, 2.0, 5.0};
constexpr std::array kReactances{0.2, 0.5, 1.0, 2.0, 5.0};

const QColor kPaper{255, 255, 255};
const QColor kGrid{150, 150, 150};
const QColor kRim{60, 60, 60};
const QColor kLabel{70, 70, 70};
constexpr qreal kPointRadius = 4.5;

QString Figure(double value) {
  return QString::number(value, 'g', 3);
}

// Maps the plane of Γ onto the drawing: the unit circle fills `circle`, +j points up.
class ChartPlane {
 public:
  explicit ChartPlane(const QRectF& circle)
      : centre_(circle.center()), radius_(circle.width() / 2) {}

  QPointF At(std::complex<double> gamma) const {
    return {centre_.x() + gamma.real() * radius_, centre_.y() - gamma.imag() * radius_};
  }
  // The circle of radius r (in units of the chart's radius) around the point gamma.
  QRectF Circle(std::complex<double> centre, double r) const {
    const QPointF middle = At(centre);
    return {middle.x() - r * radius_, middle.y() - r * radius_, 2 * r * radius_, 2 * r * radius_};
  }
  qreal Radius() const { return radius_; }

 private:
  QPointF centre_;
  qreal radius_;
};

// Where the line of impedance r + jx meets the chart: Γ = (z − 1) / (z + 1).
std::complex<double> ChartPoint(std::complex<double> z) {
  return (z - 1.0) / (z + 1.0);
}

void DrawGrid(QPainter& painter, const ChartPlane& plane) {
  const QRectF rim = plane.Circle(0, 1);
  QPainterPath disc;
  disc.addEllipse(rim);

  painter.save();
  painter.setClipPath(disc, Qt::IntersectClip);
  painter.setPen(QPen(kGrid, 1));
  painter.setBrush(Qt::NoBrush);
  for (const double r : kResistances)  // centre r / (1 + r), radius 1 / (1 + r)
    painter.drawEllipse(plane.Circle(r / (1 + r), 1 / (1 + r)));
  for (const double x : kReactances) {  // centre 1 ± j / x, radius 1 / x
    painter.drawEllipse(plane.Circle({1, 1 / x}, 1 / x));
    painter.drawEllipse(plane.Circle({1, -1 / x}, 1 / x));
  }
  painter.drawLine(plane.At(-1), plane.At(1));
  painter.restore();

  painter.setPen(QPen(kRim, 1.5));
  painter.drawEllipse(rim);
}

void DrawLabels(QPainter& painter, const ChartPlane& plane) {
  const QFontMetricsF metrics(painter.font());
  painter.setPen(kLabel);
  // Resistances along the real axis, just above it and right of where each circle crosses.
  for (const double r : kResistances) {
    const QPointF at = plane.At(ChartPoint(r));
    painter.drawText(at + QPointF(2, -3), Figure(r));
  }
  painter.drawText(plane.At(-1) + QPointF(3, -3), "0");
  // Reactances outside the rim, where each circle meets it.
  for (const double x : kReactances) {
    for (const double sign : {1.0, -1.0}) {
      const std::complex<double> rim = ChartPoint({0, sign * x});
      const QString text = (sign > 0 ? "+j" : "−j") + Figure(x);
      const QSizeF size = metrics.size(0, text);
      // Centred a little outside the rim, along the radius through the crossing.
      const qreal offset = 0.5 * std::max(size.width(), size.height()) + 3;
      const QPointF middle = plane.At(rim) + QPointF(rim.real(), -rim.imag()) * offset;
      painter.drawText(QRectF(middle - QPointF(size.width() / 2, size.height() / 2), size),
                       Qt::AlignCenter, text);
    }
  }
}

}  // namespace

SmithChart::SmithChart(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setAccessibleName(tr("Smith chart"));
}

void SmithChart::SetReflection(std::optional<std::complex<double>> gamma, bool phaseKnown) {
  if (gamma == gamma_ && phaseKnown == phaseKnown_) return;
  gamma_ = gamma;
  phaseKnown_ = phaseKnown;
  setAccessibleDescription(gamma ? tr("Reflection coefficient %1 %2 j%3")
                                       .arg(Figure(gamma->real()), gamma->imag() < 0 ? "−" : "+",
                                            Figure(std::abs(gamma->imag())))
                                 : tr("No reflection coefficient"));
  update();
}

void SmithChart::SetTraces(std::vector<SmithTrace> traces) {
  traces_ = std::move(traces);
  update();
}

void SmithChart::SetMarkers(const std::vector<std::optional<std::complex<double>>>& markers) {
  for (std::size_t k = 0; k < std::min(markers.size(), traces_.size()); ++k)
    traces_[k].marker = markers[k];
  update();
}

QRectF SmithChart::UnitCircle(const QRectF& bounds) const {
  const qreal side = std::min(bounds.width(), bounds.height());
  // Room for a reactance label beside the rim: about four characters and a half.
  const qreal margin = std::min(side / 4, 3.2 * QFontMetricsF(font()).height());
  const qreal diameter = std::max<qreal>(side - 2 * margin, 1);
  return {bounds.center().x() - diameter / 2, bounds.center().y() - diameter / 2, diameter,
          diameter};
}

void SmithChart::Render(QPainter& painter, const QRectF& bounds) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setFont(font());
  painter.fillRect(bounds, kPaper);
  const ChartPlane plane(UnitCircle(bounds));
  DrawGrid(painter, plane);
  DrawLabels(painter, plane);

  for (const SmithTrace& trace : traces_) {
    QPolygonF line;
    line.reserve(static_cast<qsizetype>(trace.points.size()));
    for (const std::complex<double>& gamma : trace.points)
      line << plane.At(gamma);
    painter.setPen(QPen(trace.colour, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(line);
    if (trace.marker) {
      painter.setPen(QPen(kPointColour, 1.5));
      painter.drawEllipse(plane.At(*trace.marker), kPointRadius, kPointRadius);
    }
  }
  if (gamma_) {
    painter.setPen(QPen(kVswrCircleColour, 1.5, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(plane.Circle(0, std::abs(*gamma_)));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPointColour);
    painter.drawEllipse(plane.At(*gamma_), kPointRadius, kPointRadius);
    if (!phaseKnown_) {
      painter.setPen(kLabel);
      painter.drawText(bounds.adjusted(4, 4, -4, -4), Qt::AlignLeft | Qt::AlignBottom,
                       tr("Phase not given: Γ drawn at 0°"));
    }
  }
  painter.restore();
}

std::optional<QString> SmithChart::Save(const QString& file, int size, qreal pixelRatio) const {
  const auto paint = [this](QPainter& painter, const QRectF& bounds) { Render(painter, bounds); };
  return SavePicture(file, {QSize(size, size), pixelRatio}, paint, tr("Smith chart"));
}

void SmithChart::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  Render(painter, rect());
}

}  // namespace ombrix::toolbox
