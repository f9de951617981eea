/*
 * Makes fonts by face and pixel height, reads a font's pixel height back, and registers the
 * fallback face from a file.
 */
#include "toolkit/fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>

namespace ombrix::toolkit {
namespace {

constexpr char kFallbackFace[] = "Tahoma";
constexpr char kFallbackFile[] = "/usr/share/wine/fonts/tahoma.ttf";

}  // namespace

QFont MakeFont(const QString& face, int pixelHeight) {
  QFont font(face);
  font.setPixelSize(pixelHeight);
  // With the sans-serif hint, a missing face resolves to the system's sans-serif face.
  font.setStyleHint(QFont::SansSerif);
  return font;
}

int PixelHeight(const QFont& font) {
  // A font set in points has no pixel size; QFontInfo reports the pixel size the font actually
  // resolved to.
  return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

void RegisterFallbackFonts() {
  // Registers only when the face is missing and the file exists, so an installed face takes
  // precedence.
  if (QFontDatabase::hasFamily(kFallbackFace) || !QFile::exists(kFallbackFile)) return;
  QFontDatabase::addApplicationFont(kFallbackFile);
}

}  // namespace ombrix::toolkit
