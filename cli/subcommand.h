// One subcommand of `ombrix`, such as `level` or `gain`: the options and entries it adds to
// the command line, what its parsed words ask to run, and what its help says of it.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "cli/command_help.h"
#include "cli/command_line.h"
#include "cli/invocation.h"

namespace CLI {
class App;
}

namespace ombrix::cli {

// What a subcommand's words ask to run: evaluations of entries, a run of its own, or nothing
// for the reason given.
using SubcommandReading = std::variant<Invocation, DirectRun, UsageError>;

class Subcommand {
 public:
  virtual ~Subcommand() = default;

  // The word that names it on the command line.
  virtual std::string_view Name() const = 0;
  // Adds its own options and entries to `command`, read into this object when it is parsed;
  // --digits, --format and --help are added for every command.
  virtual void AddTo(CLI::App& command) = 0;
  // What the parsed words ask to run, or the usage error that says why they ask nothing.
  // `context` begins each message: "ombrix level: ".
  virtual SubcommandReading Read(const CLI::App& command, const std::string& context,
                                 const Presentation& presentation) const = 0;
  virtual CommandHelp Help() const = 0;
};

}  // namespace ombrix::cli
