// Harnwick Ombrix Toolbox: configures the floating-point unit, starts the toolkit's
// application object (its message boxes say when a chart cannot be saved) and shows the
// toolbox window, with its settings in the user's configuration folder. Touchstone files named
// on the command line open on the S-parameter page, their names taken as the system's bytes
// (system_names.h), whether UTF-8 or not:
//
//   harnwick-ombrix-toolbox amp.s2p filter.s2p
#include <QByteArray>

#include "arithmetic/float_model.h"
#include "toolbox/sparam_tool.h"
#include "toolbox/system_names.h"
#include "toolbox/toolbox_window.h"
#include "toolbox/tools.h"
#include "toolkit/application.h"

int main(int argc, char* argv[]) {
  ombrix::ConfigureFloatingPointUnit();
  ombrix::toolkit::Application application("harnwick-ombrix-toolbox");
  application.SetTitle("Harnwick Ombrix Toolbox");
  application.SetDesktopFileName("org.harnwick.ombrix.toolbox");
  ombrix::toolbox::ToolboxWindow window(ombrix::toolbox::ToolboxWindow::DefaultSettingsFile());
  // The toolkit's application object is given no arguments: the files are read from argv.
  if (argc > 1) {
    auto& page =
        static_cast<ombrix::toolbox::SparamTool&>(window.Page(ombrix::toolbox::kSparamTool));
    QStringList paths;
    for (int k = 1; k < argc; ++k)
      paths << ombrix::toolbox::PathOfSystemName(QByteArray(argv[k]));
    page.OpenFiles(paths);
    window.ChooseTool(ombrix::toolbox::kSparamTool);
  }
  window.show();
  return application.Run();
}
