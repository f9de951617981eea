// `ombrix pad`: the resistors of a Pi and a T attenuator, or of a minimum-loss pad.
#pragma once

#include <memory>

#include "cli/subcommand.h"

namespace ombrix::cli {

std::unique_ptr<Subcommand> MakePadCommand();

}  // namespace ombrix::cli
