#include "toolkit/screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace ombrix::toolkit {

int ScreenPixelWidth() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return static_cast<int>(std::lround(screen->geometry().width() * screen->devicePixelRatio()));
}

}  // namespace ombrix::toolkit
