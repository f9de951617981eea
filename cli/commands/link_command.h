// `ombrix link`: the free-space path loss of a link, and the power received.
#pragma once

#include <memory>

#include "cli/subcommand.h"

namespace ombrix::cli {

std::unique_ptr<Subcommand> MakeLinkCommand();

}  // namespace ombrix::cli
