// `ombrix gain`: the linear, voltage and power gain of an output voltage over an input one.
#pragma once

#include <memory>

#include "cli/subcommand.h"

namespace ombrix::cli {

std::unique_ptr<Subcommand> MakeGainCommand();

}  // namespace ombrix::cli
