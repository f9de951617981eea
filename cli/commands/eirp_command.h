// `ombrix eirp`: EIRP and ERP of a transmitter and antenna, and the field at a distance.
#pragma once

#include <memory>

#include "cli/subcommand.h"

namespace ombrix::cli {

std::unique_ptr<Subcommand> MakeEirpCommand();

}  // namespace ombrix::cli
