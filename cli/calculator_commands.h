// The three calculators as command-line evaluations: one set of entry texts in, a record of
// the results (the texts the calculator's result fields would show and the numbers behind
// them) and of the errors a terminal user can act on out. The caller adds the inputs.
//
// An entry in an error is shown with its control bytes escaped and, when long, shortened.
//
//   EvaluateLevel(kDbm, impedance "50", value "-10"): results[0].shownText == "97.0 dBuv"
//   EvaluateGain("1", "0"): results {"0"}, errors {"Floating point division by zero."}, 3
#pragma once

#include <string_view>

#include "arithmetic/level_units.h"
#include "arithmetic/reflection_conversion.h"
#include "cli/evaluation_record.h"

namespace ombrix::cli {

// The inputs and results of each calculator, made once. Needs InitLevelUnits and
// InitReflectionLists.
const RecordLayout& LevelLayout();
const RecordLayout& GainLayout();
const RecordLayout& ReflectionLayout();

EvaluationRecord EvaluateLevel(LevelUnit unit, std::string_view impedance, std::string_view value);
EvaluationRecord EvaluateGain(std::string_view inputVoltage, std::string_view outputVoltage);
EvaluationRecord EvaluateReflection(ReflectionInput inputKind, std::string_view value);

}  // namespace ombrix::cli
