// Reading the Smith chart back from its pixels: the chart drawn into an image, and the centre
// of the drawn point of Γ found by its colour.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <optional>

#include "toolbox/smith_chart.h"

namespace ombrix::toolbox {

inline QImage DrawnChart(const SmithChart& chart, int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  QPainter painter(&image);
  chart.Render(painter, QRectF(0, 0, size, size));
  return image;
}

// The mean position of the pixels of exactly the point's colour, in pixel centres: the
// point's centre, since its edge is blended symmetrically. Nothing where no pixel has it.
inline std::optional<QPointF> DrawnPointCentre(const QImage& image) {
  const QRgb point = SmithChart::kPointColour.rgb();
  double x = 0;
  double y = 0;
  int count = 0;
  for (int row = 0; row < image.height(); ++row) {
    for (int column = 0; column < image.width(); ++column) {
      if (image.pixel(column, row) != point) continue;
      x += column + 0.5;
      y += row + 0.5;
      ++count;
    }
  }
  if (count == 0) return std::nullopt;
  return QPointF(x / count, y / count);
}

}  // namespace ombrix::toolbox
