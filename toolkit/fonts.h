// Fonts by face and size. Layouts are written at 96 pixels per inch, so a size in points
// becomes a pixel height rounded as the layouts expect, halves away from zero:
//
//   PointsToPixels(8) == 11    PointsToPixels(12) == 16    PixelsToPoints(13) == 10
//
// The face "Tahoma" falls back to the metric-compatible face that fonts-wine installs, which
// fontconfig does not list by itself, and without that to the system's sans-serif face.
#pragma once

#include <QFont>
#include <QString>

#include "toolkit/scaling.h"

namespace ombrix::toolkit {

inline constexpr int kLayoutPixelsPerInch = 96;

inline int PointsToPixels(int points) {
  return MulDivRounded(points, kLayoutPixelsPerInch, 72);
}

inline int PixelsToPoints(int pixels) {
  return MulDivRounded(pixels, 72, kLayoutPixelsPerInch);
}

QFont MakeFont(const QString& face, int pixelHeight);

// The height in pixels of a font, also of one given in points.
int PixelHeight(const QFont& font);

// Makes the fallback faces known to Qt; runs once the application object exists.
void RegisterFallbackFonts();

}  // namespace ombrix::toolkit
