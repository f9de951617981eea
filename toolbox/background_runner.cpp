#include "toolbox/background_runner.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <exception>
#include <utility>

#include "arithmetic/float_model.h"

namespace ombrix::toolbox {

BackgroundRunner::BackgroundRunner(QObject* owner, Results results)
    : owner_(owner), results_(results) {
  pool_.setMaxThreadCount(1);
}

BackgroundRunner::~BackgroundRunner() {
  pool_.clear();
  pool_.waitForDone();
}

void BackgroundRunner::Run(Job job) {
  const bool wasBusy = Busy();
  const int generation = ++generation_;
  if (results_ == Results::kLatestOnly) pool_.clear();  // a request still waiting is stale now
  pool_.start([this, generation, job = std::move(job)] {
    ConfigureFloatingPointUnit();  // the worker computes as the interface thread does
    Shower show;
    try {
      show = job();
    } catch (const std::exception&) {
      // A failure the evaluation did not catch ends that one alone, not the program: the
      // page keeps what it showed, and the next edit tries again.
      ConfigureFloatingPointUnit();
    }
    QMetaObject::invokeMethod(
        owner_, [this, generation, show = std::move(show)] { Deliver(generation, show); },
        Qt::QueuedConnection);
  });
  if (!wasBusy && busyListener_) busyListener_(true);
}

void BackgroundRunner::Deliver(int generation, const Shower& show) {
  // An edit came after it: its own result follows.
  if (results_ == Results::kLatestOnly && generation != generation_) return;
  shownGeneration_ = generation;
  if (show) show();
  if (!Busy() && busyListener_) busyListener_(false);  // unless showing it asked for more
}

void BackgroundRunner::WaitUntilIdle() {
  while (Busy()) {
    pool_.waitForDone();
    QCoreApplication::sendPostedEvents(owner_, QEvent::MetaCall);
  }
}

}  // namespace ombrix::toolbox
