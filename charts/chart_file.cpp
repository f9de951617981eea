#include "charts/chart_file.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "charts/chart_painter.h"
#include "charts/offscreen_application.h"

namespace ombrix::charts {
namespace {

const QRectF kLayout(QPointF(0, 0), QSizeF(kChartFileLayout));
constexpr int kCssPixelsPerInch =
    96;  // an SVG of 800 × 450 pixels is as wide as a browser shows it

// The SVG names the face its text was measured in, then any sans-serif face for a viewer
// that lacks it.
bool DrawSvg(const LogFrequencyChart& chart, QSaveFile& file) {
  QBuffer text;
  QSvgGenerator svg;
  svg.setOutputDevice(&text);
  svg.setSize(kChartFileLayout);
  svg.setViewBox(kLayout);
  svg.setResolution(kCssPixelsPerInch);
  svg.setTitle(QString::fromStdString(chart.title));
  QPainter painter;
  if (!painter.begin(&svg)) return false;
  DrawChart(painter, kLayout, chart);
  if (!painter.end()) return false;
  const QByteArray face = "font-family=\"" + ChartFace().toUtf8();
  text.buffer().replace(face + '"', face + ", sans-serif\"");
  return file.write(text.buffer()) == text.buffer().size();
}

bool DrawPng(const LogFrequencyChart& chart, QSaveFile& file) {
  QImage image(kChartFileLayout * kPngPixelRatio, QImage::Format_RGB32);
  image.setDevicePixelRatio(kPngPixelRatio);
  QPainter painter;
  if (!painter.begin(&image)) return false;
  DrawChart(painter, kLayout, chart);
  painter.end();
  return image.save(&file, "PNG");
}

}  // namespace

std::optional<std::string> WriteChartFile(const LogFrequencyChart& chart, const std::string& path) {
  const std::optional<ChartFormat> format = ChartFormatOf(path);
  if (!format) return path + ": a chart is written as .svg or .png";
  const OffscreenApplication application;
  if (!application.CanDraw()) return path + ": charts are drawn only in a GUI application";

  QSaveFile file(QFile::decodeName(QByteArray::fromStdString(path)));
  if (!file.open(QIODevice::WriteOnly))
    return path + ": cannot write: " + file.errorString().toStdString();
  const bool drawn = *format == ChartFormat::kSvg ? DrawSvg(chart, file) : DrawPng(chart, file);
  if (!drawn) {
    file.cancelWriting();
    return path + ": cannot draw the chart";
  }
  if (!file.commit()) return path + ": cannot write: " + file.errorString().toStdString();
  return std::nullopt;
}

}  // namespace ombrix::charts
