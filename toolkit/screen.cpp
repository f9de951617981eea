#include "toolkit/screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <utility>

namespace ombrix::toolkit {
namespace {

ScreenWidthSource& WidthSource() {
  static ScreenWidthSource source;
  return source;
}

int PrimaryDisplayPixelWidth() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return 0;
  return static_cast<int>(std::lround(screen->geometry().width() * screen->devicePixelRatio()));
}

}  // namespace

int ScreenPixelWidth() {
  return WidthSource() ? WidthSource()() : PrimaryDisplayPixelWidth();
}

ScreenWidthSource SetScreenPixelWidthSource(ScreenWidthSource source) {
  return std::exchange(WidthSource(), std::move(source));
}

}  // namespace ombrix::toolkit
