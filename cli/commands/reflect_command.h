// `ombrix reflect`: the reflection quantities of a VSWR, coefficient, loss or power share.
#pragma once

#include <memory>

#include "cli/subcommand.h"

namespace ombrix::cli {

std::unique_ptr<Subcommand> MakeReflectCommand();

}  // namespace ombrix::cli
