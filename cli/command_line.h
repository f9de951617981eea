// The command line of `ombrix`, read with CLI11: what to run on which entries, made by the
// subcommand the words name (cli/commands/), a request for the help or the version, or the
// one-line reason why the words say neither.
//
//   {"level", "-10", "dBm", "--impedance", "75"}  runs the level calculator on "-10" dBm at 75
//   {"reflect", "ml", "3", "--digits", "4"}       runs the reflection calculator on a mismatch
//                                                 loss of 3, six rows, 4 significant digits
//   {"gain", "1", "2", "--format=json"}           runs the gain calculator, written as JSON
//   {"level", "--", "-e5", "dBmW"}                runs the level calculator on "-e5" dBm
//   {"level", "1", "MW"}                          gives UsageError{"ombrix level: MW: did you mean
//   mW?"}
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "arithmetic/number_text.h"
#include "cli/invocation.h"
#include "cli/output_formats.h"

namespace ombrix::cli {

struct HelpRequest {
  std::string command;  // the command whose help is asked for; empty for the whole program's
};
struct VersionRequest {};
// How a request's results are written: the number format of their texts, the window's unless
// --digits is given, and the output format.
struct Presentation {
  ResultFormat numbers;
  OutputFormat format = OutputFormat::kText;
};

struct UsageError {
  std::string problem;  // one line, naming the word at fault
};

// What standard error says of a usage error: the problem and where to look for help.
std::string UsageText(const UsageError& error);

using CommandLine = std::variant<HelpRequest, VersionRequest, Invocation, DirectRun, UsageError>;

// Reads the arguments after the program's name. Needs InitLevelUnits and InitReflectionLists.
CommandLine ReadCommandLine(std::span<const std::string_view> arguments);

// The longest line a batch reads; a longer one is refused.
inline constexpr std::size_t kLongestLine = 1 << 20;

}  // namespace ombrix::cli
