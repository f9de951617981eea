// Every subcommand of `ombrix`, in the order the help lists them.
#pragma once

#include <memory>
#include <vector>

#include "cli/subcommand.h"

namespace ombrix::cli {

std::vector<std::unique_ptr<Subcommand>> MakeSubcommands();

}  // namespace ombrix::cli
