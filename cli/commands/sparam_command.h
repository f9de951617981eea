// `ombrix sparam`: every quantity of a Touchstone file's parameters, per frequency.
#pragma once

#include <memory>

#include "cli/subcommand.h"

namespace ombrix::cli {

std::unique_ptr<Subcommand> MakeSparamCommand();

}  // namespace ombrix::cli
