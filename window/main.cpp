// Harnwick Ombrix: configures the floating-point unit, then starts the toolkit with the
// window's report of unguarded failures, applies the style "Auric", creates the main window
// and the hidden about window, and runs until the main window is closed. The program reads
// no command line. Without a display it says so in one line, as X clients do, and ends with
// status 1.
#include <cstdio>

#include "arithmetic/float_model.h"
#include "toolkit/application.h"
#include "toolkit/display.h"
#include "toolkit/style_manager.h"
#include "window/unguarded_failures.h"
#include "window/unit1.h"
#include "window/unit2.h"

int main() {
  if (const auto display = ombrix::toolkit::UnreachableDisplay()) {
    std::fprintf(stderr, "harnwick-ombrix: cannot open display %s\n", display->c_str());
    return 1;
  }
  ombrix::ConfigureFloatingPointUnit();
  ombrix::toolkit::Application application("harnwick-ombrix");
  ombrix::ReportUnguardedFailures(application);
  application.SetTitle("Harnwick Ombrix");
  application.SetDesktopFileName("org.harnwick.ombrix");
  ombrix::toolkit::StyleManager::TrySetStyle("Auric");
  application.CreateForm(ombrix::Form1);
  application.CreateForm(ombrix::Form2);
  return application.Run();
}
