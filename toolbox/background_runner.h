// Runs a page's evaluation off the interface thread, so that a keystroke never waits for a
// large file to be read or a long sweep to be judged. One evaluation runs at a time. By
// default only the latest request counts: one made meanwhile replaces any that waits, and a
// result is shown on the interface thread only where no newer request has been made since
// (a generation count), a stale one is dropped. Jobs whose every result counts, such as
// reading the files each request names, run and are shown each in turn.
//
//   runner.Run([request] {                 on a worker thread
//     Evaluation done = Evaluate(request);
//     return [this, done] { Show(done); };  on the interface thread, if still the latest
//   });
#pragma once

#include <QObject>
#include <QThreadPool>
#include <functional>

namespace ombrix::toolbox {

class BackgroundRunner {
 public:
  using Shower = std::function<void()>;
  using Job = std::function<Shower()>;

  enum class Results { kLatestOnly, kEach };

  // Results are shown in `owner`'s thread while it lives.
  explicit BackgroundRunner(QObject* owner, Results results = Results::kLatestOnly);
  // Waits for the evaluation that runs; those that wait are dropped.
  ~BackgroundRunner();
  BackgroundRunner(const BackgroundRunner&) = delete;
  BackgroundRunner& operator=(const BackgroundRunner&) = delete;

  void Run(Job job);
  // Whether the latest request is still being evaluated or waits to be shown.
  bool Busy() const { return generation_ != shownGeneration_; }
  // Told true when the runner becomes busy and false when the latest result is shown.
  void SetBusyListener(std::function<void(bool)> listener) { busyListener_ = std::move(listener); }
  // Waits until the latest request's result is shown, for tests and benchmarks.
  void WaitUntilIdle();
  // Waits for the worker alone: its result is then shown by the event loop, which a benchmark
  // times apart.
  void WaitForWorker() { pool_.waitForDone(); }

 private:
  void Deliver(int generation, const Shower& show);

  QObject* owner_;
  Results results_;
  QThreadPool pool_;
  int generation_ = 0;
  int shownGeneration_ = 0;
  std::function<void(bool)> busyListener_;
};

}  // namespace ombrix::toolbox
