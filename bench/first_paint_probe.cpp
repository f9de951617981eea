// Linked into the start-up benchmarks only, never into the program: once the first window has
// been painted and put on the screen, prints the steady clock in nanoseconds and ends the
// process, so that bench/startup.py can time from the moment it started the process.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

class FirstPaint : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!painted_ && event->type() == QEvent::Paint && widget != nullptr && widget->isWindow()) {
      painted_ = true;
      // Runs once the painting in progress has been flushed to the screen.
      QTimer::singleShot(0, this, &FirstPaint::Report);
    }
    return false;
  }

 private:
  static void Report() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("%lld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()));
    std::fflush(stdout);
    std::_Exit(0);
  }

  bool painted_ = false;
};

void InstallProbe() {
  QCoreApplication::instance()->installEventFilter(new FirstPaint(QCoreApplication::instance()));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
