// `ombrix load`: the reflection of a load of R + jX ohms on a line.
#pragma once

#include <memory>

#include "cli/subcommand.h"

namespace ombrix::cli {

std::unique_ptr<Subcommand> MakeLoadCommand();

}  // namespace ombrix::cli
