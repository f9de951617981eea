// Harnwick Ombrix: configures the floating-point unit, then starts the toolkit with the
// window's report of unguarded failures, applies the style "Auric", creates the main window
// and the hidden about window, and runs until the main window is closed. The program reads
// no command line.
#include "arithmetic/float_model.h"
#include "toolkit/application.h"
#include "toolkit/style_manager.h"
#include "window/unguarded_failures.h"
#include "window/unit1.h"
#include "window/unit2.h"

int main() {
  ombrix::ConfigureFloatingPointUnit();
  ombrix::toolkit::Application application;
  ombrix::ReportUnguardedFailures(application);
  application.SetTitle("Harnwick Ombrix");
  ombrix::toolkit::StyleManager::TrySetStyle("Auric");
  application.CreateForm(ombrix::Form1);
  application.CreateForm(ombrix::Form2);
  return application.Run();
}
