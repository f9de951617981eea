// The `ombrix` command: reads its arguments and entries, runs one calculator per entry (or
// per line of standard input) and writes the results in the chosen format; returns the exit
// status. Every read and write is checked: a failure is reported and ends the run with
// status 74.
//
//   ombrix level -10 dBm          prints 18 lines, the first "97.0 dBuv"
//   ombrix gain - - < pairs.txt   prints one line per pair, its three texts between tabs
#pragma once

#include <span>
#include <string_view>

namespace ombrix::cli {

struct StandardFiles {
  int input;
  int output;
  int error;
};

int RunOmbrix(std::span<const std::string_view> arguments, StandardFiles files);

}  // namespace ombrix::cli
