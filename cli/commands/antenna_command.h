// `ombrix antenna`: an antenna's factor, gain and effective aperture from its gain or factor.
#pragma once

#include <memory>

#include "cli/subcommand.h"

namespace ombrix::cli {

std::unique_ptr<Subcommand> MakeAntennaCommand();

}  // namespace ombrix::cli
