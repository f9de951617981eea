// The three calculators as command-line evaluations: one set of entry texts in, the texts
// the calculator's result fields would show and the errors a terminal user can act on out.
//
// An entry in an error is shown with its control bytes escaped and, when long, shortened.
//
//   EvaluateLevel(kDbm, impedance "50", value "-10"): results[0] == "97.0 dBuv"
//   EvaluateGain("1", "0"): results {"0"}, errors {"Floating point division by zero."}, 3
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "arithmetic/level_units.h"
#include "arithmetic/reflection_conversion.h"
#include "cli/exit_status.h"

namespace ombrix::cli {

struct Evaluation {
  ExitStatus status = kSuccess;
  std::vector<std::string> results;  // after a floating-point failure: those written before it
  std::vector<std::string> errors;
};

Evaluation EvaluateLevel(LevelUnit unit, std::string_view impedance, std::string_view value);
Evaluation EvaluateGain(std::string_view inputVoltage, std::string_view outputVoltage);
Evaluation EvaluateReflection(ReflectionInput inputKind, std::string_view value);

}  // namespace ombrix::cli
