/*
 * Sets the application's error report to pass each uncaught exception to
 * RecoverFromUnguardedFailure and show the text it returns.
 */
#include "window/unguarded_failures.h"

#include "arithmetic/float_model.h"

namespace ombrix {

void ReportUnguardedFailures(toolkit::Application& application) {
  application.SetErrorReport([](const std::exception& error) {
    return QString::fromStdString(RecoverFromUnguardedFailure(error));
  });
}

}  // namespace ombrix
