/*
 * Renders a paint callback into SVG or PNG bytes in memory, then hands them to the file writer.
 * WritePictureFile checks the extension first, then makes sure a GUI application exists, then
 * picks DrawSvg or DrawPng by format. Each failure comes back as a message beginning with the
 * path.
 */
#include "charts/picture_file.h"

#include <QBuffer>
#include <QImage>
#include <QSvgGenerator>
#include <string_view>

#include "charts/chart_description.h"
#include "charts/chart_painter.h"
#include "charts/offscreen_application.h"
#include "charts/svg_text.h"

namespace ombrix::charts {
namespace {

// An SVG of 800 × 450 pixels is as wide as a browser shows it.
constexpr int kCssPixelsPerInch = 96;

// The SVG names the face its text was measured in, then any sans-serif face for a viewer
// that lacks it.
std::optional<QByteArray> DrawSvg(const PictureLayout& layout, const PaintPicture& paint,
                                  const QString& title) {
  const QRectF bounds(QPointF(0, 0), QSizeF(layout.size));
  QBuffer text;
  QSvgGenerator svg;
  svg.setOutputDevice(&text);
  svg.setSize(layout.size);
  svg.setViewBox(bounds);
  svg.setResolution(kCssPixelsPerInch);
  svg.setTitle(SvgText(title));
  QPainter painter;
  if (!painter.begin(&svg)) return std::nullopt;
  paint(painter, bounds);
  if (!painter.end()) return std::nullopt;
  // Only an attribute naming exactly the chart face, with the closing quote directly after it,
  // gains the fallback: font-family="Face" becomes font-family="Face, sans-serif".
  const QByteArray face = "font-family=\"" + ChartFace().toUtf8();
  text.buffer().replace(face + '"', face + ", sans-serif\"");
  // This runs after the painter has ended, once the generator has written all the drawn text into
  // the buffer.
  ReplaceControlCharacters(text.buffer());
  return text.buffer();
}

// On white, as every picture of ours is painted on paper.
std::optional<QByteArray> DrawPng(const PictureLayout& layout, const PaintPicture& paint) {
  // The image holds size × ratio device pixels, while the device pixel ratio lets paint work in
  // layout pixels: 800 × 450 at ratio 2 is 1600 × 900.
  QImage image((QSizeF(layout.size) * layout.pngPixelRatio).toSize(), QImage::Format_RGB32);
  image.setDevicePixelRatio(layout.pngPixelRatio);
  image.fill(Qt::white);
  QPainter painter;
  if (!painter.begin(&image)) return std::nullopt;
  paint(painter, QRectF(QPointF(0, 0), QSizeF(layout.size)));
  if (!painter.end()) return std::nullopt;
  QBuffer bytes;
  if (!bytes.open(QIODevice::WriteOnly) || !image.save(&bytes, "PNG")) return std::nullopt;
  return bytes.buffer();
}

}  // namespace

std::optional<std::string> WritePictureFile(const std::string& path, const PictureLayout& layout,
                                            const PaintPicture& paint,
                                            const PictureOptions& options) {
  const std::optional<ChartFormat> format = ChartFormatOf(path);
  if (!format) return path + ": a chart is written as .svg or .png";
  // It is declared before drawing, so it lives through either Draw call.
  const OffscreenApplication application;
  if (!application.CanDraw()) return path + ": charts are drawn only in a GUI application";

  const std::optional<QByteArray> picture =
      *format == ChartFormat::kSvg ? DrawSvg(layout, paint, options.title) : DrawPng(layout, paint);
  if (!picture) return path + ": cannot draw the chart";
  return files::WriteFile(
      path, std::string_view(picture->constData(), static_cast<std::size_t>(picture->size())),
      options.fifoReader);
}

}  // namespace ombrix::charts
