// `ombrix limits`: the built-in limit lines with their ranges and sources.
#pragma once

#include <memory>

#include "cli/subcommand.h"

namespace ombrix::cli {

std::unique_ptr<Subcommand> MakeLimitsCommand();

}  // namespace ombrix::cli
