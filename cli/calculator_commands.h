// The calculators as command-line evaluations: one set of entry texts and the format of the
// result texts in, a record of the results (the texts the calculator's result fields would
// show and the numbers behind them) and of the errors a terminal user can act on out. The
// caller adds the inputs.
//
// An entry in an error is shown with its control bytes escaped and, when long, shortened.
//
//   EvaluateLevel(kDbm, impedance "50", value "-10", {}): results[0].shownText == "97.0 dBuv"
//   EvaluateGain("1", "0", {}): results {"0"}, errors {"Floating point division by zero."}, 3
//   EvaluateLoad("-1", "0", "50", {}): errors {"Resistance >=0 required"}, 2
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "arithmetic/level_units.h"
#include "arithmetic/number_text.h"
#include "arithmetic/reflection_conversion.h"
#include "calculators/field_calculator.h"
#include "cli/evaluation_record.h"

namespace ombrix::cli {

// The inputs and results of each calculator, made once; the toolbox's results are named as
// their calculators name their rows. Needs InitLevelUnits and InitReflectionLists.
const RecordLayout& LevelLayout();
const RecordLayout& LevelGainLayout();
const RecordLayout& GainLayout();
const RecordLayout& ReflectionLayout(int rowCount);
// R and X entered, or R alone with X a setting.
const RecordLayout& LoadLayout(bool reactanceEntered);
const RecordLayout& MismatchLayout();
RecordLayout LevelSumLayout(std::size_t levelCount);
const RecordLayout& FieldLayout(FieldSource source);

EvaluationRecord EvaluateLevel(LevelUnit unit, std::string_view impedance, std::string_view value,
                               const ResultFormat& format);
EvaluationRecord EvaluateLevelAfterGain(LevelUnit unit, std::string_view impedance,
                                        std::string_view value, std::string_view gain,
                                        const ResultFormat& format);
EvaluationRecord EvaluateGain(std::string_view inputVoltage, std::string_view outputVoltage,
                              const ResultFormat& format);
// The window's four rows, or all six with kAllReflectionRowCount.
EvaluationRecord EvaluateReflection(ReflectionInput inputKind, std::string_view value, int rowCount,
                                    const ResultFormat& format);
EvaluationRecord EvaluateLoad(std::string_view resistance, std::string_view reactance,
                              std::string_view lineImpedance, const ResultFormat& format);
EvaluationRecord EvaluateMismatch(ReflectionInput inputKind, std::string_view source,
                                  std::string_view load, const ResultFormat& format);
// A value of each unit, in the same order.
EvaluationRecord EvaluateLevelSum(std::span<const LevelUnit> units,
                                  std::span<const std::string_view> values,
                                  std::string_view impedance, const ResultFormat& format);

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
EvaluationRecord EvaluateField(const FieldEntries& entries, std::string_view value,
                               const ResultFormat& format);

}  // namespace ombrix::cli
