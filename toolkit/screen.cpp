/*
 * Measurements come from a replaceable source held in a function-local static. While that source
 * is empty, the primary display is measured, and its width times the device pixel ratio gives
 * physical pixels.
 */
#include "toolkit/screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <utility>

namespace ombrix::toolkit {
namespace {

ScreenSource& Source() {
  static ScreenSource source;
  return source;
}

ScreenMetrics PrimaryDisplay() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return {};
  return {static_cast<int>(std::lround(screen->geometry().width() * screen->devicePixelRatio())),
          screen->availableGeometry()};
}

}  // namespace

ScreenMetrics Screen() {
  return Source() ? Source()() : PrimaryDisplay();
}

ScreenSource SetScreenSource(ScreenSource source) {
  return std::exchange(Source(), std::move(source));
}

}  // namespace ombrix::toolkit
