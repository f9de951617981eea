// `ombrix mismatch`: the level changes a mismatched source and load can cause.
#pragma once

#include <memory>

#include "cli/subcommand.h"

namespace ombrix::cli {

std::unique_ptr<Subcommand> MakeMismatchCommand();

}  // namespace ombrix::cli
