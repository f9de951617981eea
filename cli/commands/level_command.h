// `ombrix level`: a level in all 18 units, or with --gain after a stage of gain.
#pragma once

#include <memory>

#include "cli/subcommand.h"

namespace ombrix::cli {

std::unique_ptr<Subcommand> MakeLevelCommand();

}  // namespace ombrix::cli
