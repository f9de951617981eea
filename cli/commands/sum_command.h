// `ombrix sum`: the total power of uncorrelated levels.
#pragma once

#include <memory>

#include "cli/subcommand.h"

namespace ombrix::cli {

std::unique_ptr<Subcommand> MakeSumCommand();

}  // namespace ombrix::cli
