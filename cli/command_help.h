// The help texts of `ombrix`: the whole program's, and each command's own usage, options and
// example, made from the description each subcommand gives of itself.
//
//   HelpText() begins "Usage: ombrix level VALUE UNIT [--impedance Z] [--gain DB]\n"
//   CommandHelpText("gain") begins "Usage: ombrix gain VIN VOUT [--digits N] [--format FORMAT]"
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ombrix::cli {

struct OptionHelp {
  std::string_view word;  // with its value's name
  std::string_view meaning;
};

// What the help says of one command. The lines of the description are given without
// indentation.
struct CommandHelp {
  // The words after "ombrix ", one line each; a further line is aligned as if it followed
  // "ombrix " too.
  std::vector<std::string> usage;
  std::vector<std::string> description;
  std::vector<OptionHelp> options;  // its own, before those every command takes
  std::string_view example;
  std::string_view batch;   // how its entries come from standard input
  bool readsFiles = false;  // whether it exits with 65 and 66 for a file it cannot read
  // Its own lines of exit statuses, each ending in a line break, where it has more than the
  // statuses every command shares; empty for those.
  std::string_view exitStatus = {};
};

// The text of --help. Needs InitLevelUnits.
std::string HelpText();

// The text of `ombrix COMMAND --help`, for the name of a subcommand. Needs InitLevelUnits.
std::string CommandHelpText(std::string_view command);

}  // namespace ombrix::cli
