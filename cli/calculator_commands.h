// The calculators as command-line evaluations: one set of entry texts and the format of the
// results in, the texts the calculator's result fields would show and the errors a terminal
// user can act on out.
//
// An entry in an error is shown with its control bytes escaped and, when long, shortened.
//
//   EvaluateLevel(kDbm, impedance "50", value "-10", {}): results[0] == "97.0 dBuv"
//   EvaluateGain("1", "0", {}): results {"0"}, errors {"Floating point division by zero."}, 3
//   EvaluateLoad("-1", "0", "50", {}): errors {"Resistance >=0 required"}, 2
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "arithmetic/level_units.h"
#include "arithmetic/number_text.h"
#include "arithmetic/reflection_conversion.h"
#include "calculators/field_calculator.h"
#include "cli/exit_status.h"

namespace ombrix::cli {

struct Evaluation {
  ExitStatus status = kSuccess;
  std::vector<std::string> results;  // after a floating-point failure: those written before it
  std::vector<std::string> errors;
};

Evaluation EvaluateLevel(LevelUnit unit, std::string_view impedance, std::string_view value,
                         const ResultFormat& format);
Evaluation EvaluateLevelAfterGain(LevelUnit unit, std::string_view impedance,
                                  std::string_view value, std::string_view gain,
                                  const ResultFormat& format);
Evaluation EvaluateGain(std::string_view inputVoltage, std::string_view outputVoltage,
                        const ResultFormat& format);
// The window's four rows, or all six with kAllReflectionRowCount.
Evaluation EvaluateReflection(ReflectionInput inputKind, std::string_view value, int rowCount,
                              const ResultFormat& format);
Evaluation EvaluateLoad(std::string_view resistance, std::string_view reactance,
                        std::string_view lineImpedance, const ResultFormat& format);
Evaluation EvaluateMismatch(ReflectionInput inputKind, std::string_view source,
                            std::string_view load, const ResultFormat& format);
// A value of each unit, in the same order.
Evaluation EvaluateLevelSum(std::span<const LevelUnit> units,
                            std::span<const std::string_view> values, std::string_view impedance,
                            const ResultFormat& format);

// The field calculator's entries other than the value; a field unit reads the wave impedance
// alone.
struct FieldEntries {
  FieldSource source;
  int unit;  // a FieldUnit, or for a reading a LevelUnit
  std::string_view waveImpedance;
  std::string_view antennaFactor;
  std::string_view cableLoss;
  std::string_view preampGain;
  std::string_view impedance;
};
Evaluation EvaluateField(const FieldEntries& entries, std::string_view value,
                         const ResultFormat& format);

}  // namespace ombrix::cli
