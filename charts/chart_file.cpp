#include "charts/chart_file.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <string_view>

#include "charts/chart_painter.h"
#include "charts/offscreen_application.h"
#include "charts/svg_text.h"
#include "files/file_output.h"

namespace ombrix::charts {
namespace {

const QRectF kLayout(QPointF(0, 0), QSizeF(kChartFileLayout));
constexpr int kCssPixelsPerInch =
    96;  // an SVG of 800 × 450 pixels is as wide as a browser shows it

// The SVG names the face its text was measured in, then any sans-serif face for a viewer
// that lacks it.
std::optional<QByteArray> DrawSvg(const LogFrequencyChart& chart) {
  QBuffer text;
  QSvgGenerator svg;
  svg.setOutputDevice(&text);
  svg.setSize(kChartFileLayout);
  svg.setViewBox(kLayout);
  svg.setResolution(kCssPixelsPerInch);
  svg.setTitle(SvgText(QString::fromStdString(chart.title)));
  QPainter painter;
  if (!painter.begin(&svg)) return std::nullopt;
  DrawChart(painter, kLayout, chart);
  if (!painter.end()) return std::nullopt;
  const QByteArray face = "font-family=\"" + ChartFace().toUtf8();
  text.buffer().replace(face + '"', face + ", sans-serif\"");
  ReplaceControlCharacters(text.buffer());
  return text.buffer();
}

std::optional<QByteArray> DrawPng(const LogFrequencyChart& chart) {
  QImage image(kChartFileLayout * kPngPixelRatio, QImage::Format_RGB32);
  image.setDevicePixelRatio(kPngPixelRatio);
  QPainter painter;
  if (!painter.begin(&image)) return std::nullopt;
  DrawChart(painter, kLayout, chart);
  painter.end();
  QBuffer bytes;
  if (!bytes.open(QIODevice::WriteOnly) || !image.save(&bytes, "PNG")) return std::nullopt;
  return bytes.buffer();
}

}  // namespace

std::optional<std::string> WriteChartFile(const LogFrequencyChart& chart, const std::string& path) {
  const std::optional<ChartFormat> format = ChartFormatOf(path);
  if (!format) return path + ": a chart is written as .svg or .png";
  const OffscreenApplication application;
  if (!application.CanDraw()) return path + ": charts are drawn only in a GUI application";

  const std::optional<QByteArray> picture =
      *format == ChartFormat::kSvg ? DrawSvg(chart) : DrawPng(chart);
  if (!picture) return path + ": cannot draw the chart";
  return files::WriteFile(
      path, std::string_view(picture->constData(), static_cast<std::size_t>(picture->size())));
}

}  // namespace ombrix::charts
