// `ombrix wave`: a wave's frequency, wavelength, half and quarter wavelength and period.
#pragma once

#include <memory>

#include "cli/subcommand.h"

namespace ombrix::cli {

std::unique_ptr<Subcommand> MakeWaveCommand();

}  // namespace ombrix::cli
