// The three calculators as command-line evaluations: one set of entry texts in, the texts
// the calculator's result fields would show and the errors a terminal user can act on out.
//
//   EvaluateLevel(unit 7 "dBm", impedance "50", value "-10"): results[0] == "97.0 dBuv"
//   EvaluateGain("1", "0"): results {"0"}, errors {"Floating point division by zero."}, 3
#pragma once

#include <string>
#include <vector>

namespace ombrix::cli {

enum ExitStatus : int {
  kSuccess = 0,
  kEntryRefused = 2,   // an entry is not a number, out of range or outside its kind's range
  kFloatingPoint = 3,  // a floating-point failure that no guard caught
  kUsage = 64,
};

struct Evaluation {
  ExitStatus status = kSuccess;
  std::vector<std::string> results;  // after a floating-point failure: those written before it
  std::vector<std::string> errors;
};

Evaluation EvaluateLevel(int unit, const std::string& impedance, const std::string& value);
Evaluation EvaluateGain(const std::string& inputVoltage, const std::string& outputVoltage);
Evaluation EvaluateReflection(int inputKind, const std::string& value);

}  // namespace ombrix::cli
