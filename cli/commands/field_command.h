// `ombrix field`: a plane wave's field in all field units, from a field or a receiver reading.
#pragma once

#include <memory>

#include "cli/subcommand.h"

namespace ombrix::cli {

std::unique_ptr<Subcommand> MakeFieldCommand();

}  // namespace ombrix::cli
