// The `ombrix` command: reads its arguments and entries, runs one calculator per entry (or
// per line of standard input) and prints the result texts; returns the exit status.
//
//   ombrix level -10 dBm          prints 18 lines, the first "97.0 dBuv"
//   ombrix gain - - < pairs.txt   prints one line per pair, its three texts between tabs
#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

namespace ombrix::cli {

int RunOmbrix(std::span<const std::string_view> arguments, std::istream& in, std::ostream& out,
              std::ostream& err);

}  // namespace ombrix::cli
