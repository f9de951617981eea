// `ombrix scan`: an emission scan corrected and judged against limit lines.
#pragma once

#include <memory>

#include "cli/subcommand.h"

namespace ombrix::cli {

std::unique_ptr<Subcommand> MakeScanCommand();

}  // namespace ombrix::cli
