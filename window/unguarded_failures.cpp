#include "window/unguarded_failures.h"

#include "arithmetic/float_model.h"

namespace ombrix {

void ReportUnguardedFailures(toolkit::Application& application) {
  application.SetErrorReport([](const std::exception& error) {
    ConfigureFloatingPointUnit();
    return QString::fromStdString(UnguardedFailureText(error.what()));
  });
}

}  // namespace ombrix
