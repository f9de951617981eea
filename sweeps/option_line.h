// The option line "# [HZ|KHZ|MHZ|GHZ] [S|Y|Z|H|G] [DB|MA|RI] [R n]": its words in any order
// and any case, each at most once, "#MHz" without a blank too; GHZ S MA R 50 where omitted.
#pragma once

#include <string_view>

#include "sweeps/touchstone.h"

namespace ombrix::sweeps {

struct Options {
  long double frequencyScale = 1e9L;  // Hz per unit of the file's frequencies
  ParameterKind kind = ParameterKind::kS;
  NumberForm form = NumberForm::kMagnitudeAngle;
  double reference = 50;  // ohms
};

// Reads the option line `content` (starting with '#'), which stands on line `line`.
Options ReadOptionLine(std::string_view content, long line);

}  // namespace ombrix::sweeps
