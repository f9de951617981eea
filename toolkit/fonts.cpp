#include "toolkit/fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <cassert>
#include <cstdint>
#include <cstdlib>

namespace ombrix::toolkit {
namespace {

constexpr char kFallbackFace[] = "Tahoma";
constexpr char kFallbackFile[] = "/usr/share/wine/fonts/tahoma.ttf";

}  // namespace

int MulDivRounded(int value, int numerator, int denominator) {
  assert(denominator != 0);
  const std::int64_t product = std::int64_t{value} * numerator;
  std::int64_t quotient = product / denominator;
  const std::int64_t remainder = product % denominator;
  if (2 * std::llabs(remainder) >= std::llabs(denominator))
    quotient += (product < 0) == (denominator < 0) ? 1 : -1;
  return static_cast<int>(quotient);
}

QFont MakeFont(const QString& face, int pixelHeight) {
  QFont font(face);
  font.setPixelSize(pixelHeight);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

int PixelHeight(const QFont& font) {
  return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

void RegisterFallbackFonts() {
  if (QFontDatabase::hasFamily(kFallbackFace) || !QFile::exists(kFallbackFile)) return;
  QFontDatabase::addApplicationFont(kFallbackFile);
}

}  // namespace ombrix::toolkit
