// ombrix: the three calculators of Harnwick Ombrix on the command line.
#include <iostream>
#include <string_view>
#include <vector>

#include "arithmetic/float_model.h"
#include "cli/ombrix_command.h"

int main(int argc, char** argv) {
  ombrix::ConfigureFloatingPointUnit();
  std::ios::sync_with_stdio(false);
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return ombrix::cli::RunOmbrix(arguments, std::cin, std::cout, std::cerr);
}
