// ombrix: the calculators of Harnwick Ombrix and its RF toolbox on the command line.
#include <string_view>
#include <vector>

#include <unistd.h>

#include "arithmetic/float_model.h"
#include "cli/ombrix_command.h"

int main(int argc, char** argv) {
  ombrix::ConfigureFloatingPointUnit();
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return ombrix::cli::RunOmbrix(arguments, {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO});
}
