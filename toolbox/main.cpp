// Harnwick Ombrix Toolbox: configures the floating-point unit, starts the toolkit's
// application object (its message boxes say when a chart cannot be saved) and shows the
// toolbox window, with its settings in the user's configuration folder.
#include "arithmetic/float_model.h"
#include "toolbox/toolbox_window.h"
#include "toolkit/application.h"

int main() {
  ombrix::ConfigureFloatingPointUnit();
  ombrix::toolkit::Application application("harnwick-ombrix-toolbox");
  application.SetTitle("Harnwick Ombrix Toolbox");
  application.SetDesktopFileName("org.harnwick.ombrix.toolbox");
  ombrix::toolbox::ToolboxWindow window(ombrix::toolbox::ToolboxWindow::DefaultSettingsFile());
  window.show();
  return application.Run();
}
