// `ombrix cascade`: the gain, noise figure and intercept of a chain of stages.
#pragma once

#include <memory>

#include "cli/subcommand.h"

namespace ombrix::cli {

std::unique_ptr<Subcommand> MakeCascadeCommand();

}  // namespace ombrix::cli
