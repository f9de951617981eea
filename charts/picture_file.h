// Writes a picture, painted with QPainter, to a file whose name says its format: ".svg" an
// SVG of the layout's size, ".png" an image of the layout drawn at a number of pixels per
// layout pixel. The picture is made in memory and written by the rule for every file the
// program writes (files/file_output.h): whole or not at all. Works without a display.
//
//   WritePictureFile("scan.svg", kReportLayout, paint)     nothing: written
//   WritePictureFile("scan.jpg", kReportLayout, paint)     "scan.jpg: a chart is written as .svg
//                                                           or .png"
//   WritePictureFile("/read-only/scan.png", kReportLayout, paint)
//                                        "/read-only/scan.png: cannot write: Permission denied"
#pragma once

#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "files/file_output.h"

namespace ombrix::charts {

// Paints the picture into the rectangle, the layout's size at (0, 0).
using PaintPicture = std::function<void(QPainter& painter, const QRectF& bounds)>;

struct PictureLayout {
  QSize size;               // in layout pixels: an SVG's size, and the rectangle painted in
  qreal pngPixelRatio = 1;  // a PNG's pixels per layout pixel
};

// A chart in a report: 800 × 450, its PNG of 1600 × 900 pixels, so that its text reads well.
inline constexpr PictureLayout kReportLayout{{800, 450}, 2};

struct PictureOptions {
  QString title;  // the SVG document's title, plain text
  files::FifoReader fifoReader = files::FifoReader::kWaitFor;
};

// Nothing when the file is written, otherwise what went wrong, beginning with `path`.
std::optional<std::string> WritePictureFile(const std::string& path, const PictureLayout& layout,
                                            const PaintPicture& paint,
                                            const PictureOptions& options = {});

}  // namespace ombrix::charts
