// How the window reports a floating-point failure that no calculator step caught: the
// floating-point unit is set back to the program's configuration, and the error box shows
// the failure's message as a sentence, "Floating point overflow."
#pragma once

#include "toolkit/application.h"

namespace ombrix {

void ReportUnguardedFailures(toolkit::Application& application);

}  // namespace ombrix
