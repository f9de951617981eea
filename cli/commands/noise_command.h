// `ombrix noise`: the thermal noise of a bandwidth, and with a noise figure the noise floor and
// the sensitivity.
#pragma once

#include <memory>

#include "cli/subcommand.h"

namespace ombrix::cli {

std::unique_ptr<Subcommand> MakeNoiseCommand();

}  // namespace ombrix::cli
