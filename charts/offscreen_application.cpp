/*
 * Creates a QGuiApplication on the offscreen platform only when no Qt application exists, and
 * silences Qt's messages until it is destroyed.
 */
#include "charts/offscreen_application.h"

#include <QCoreApplication>

namespace ombrix::charts {
namespace {

void DiscardMessage(QtMsgType /*type*/, const QMessageLogContext& /*context*/,
                    const QString& /*message*/) {}

}  // namespace

OffscreenApplication::OffscreenApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  previousHandler_ = qInstallMessageHandler(DiscardMessage);
  own_ = std::make_unique<QGuiApplication>(argumentCount_, arguments_);
}

OffscreenApplication::~OffscreenApplication() {
  // Only an instance that made its own application restores the handler it replaced.
  if (!own_) return;
  own_.reset();
  qInstallMessageHandler(previousHandler_);
}

bool OffscreenApplication::CanDraw() const {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

}  // namespace ombrix::charts
