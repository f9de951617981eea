#include "cli/calculator_commands.h"

#include <string_view>
#include <utility>

#include "arithmetic/float_model.h"
#include "calculators/memory_panels.h"

namespace ombrix::cli {
namespace {

std::string NotANumberText(std::string_view entryName, const std::string& text, int code) {
  const bool endsTooEarly = static_cast<std::size_t>(code) == text.size() + 1;
  return std::string(entryName) + " \"" + text + "\" is not a number: " +
         (endsTooEarly ? "it ends where more is needed, at position "
                       : "unexpected character at position ") +
         std::to_string(code);
}

// Runs one action over its panel and says how it went. `entryName` names each entry field.
template <typename Panel, typename Action, typename EntryName>
Evaluation Run(Panel& panel, Action action, EntryName entryName) {
  Evaluation evaluation;
  ActionOutcome outcome;
  try {
    outcome = action(panel);
  } catch (const FloatingPointError& error) {
    ConfigureFloatingPointUnit();
    return {kFloatingPoint, panel.WrittenResultTexts(), {UnguardedFailureText(error.what())}};
  }
  using Ending = ActionOutcome::Ending;
  switch (outcome.ending) {
    case Ending::kCompleted:
      return {kSuccess, panel.ResultTexts(), {}};
    case Ending::kNotANumber:
      for (const UnparsedEntry& entry : outcome.unparsed) {
        evaluation.errors.push_back(
            NotANumberText(entryName(entry.field), entry.field->Text(), entry.code));
      }
      break;
    case Ending::kOutOfRange:
      evaluation.errors = panel.Messages();
      break;
    case Ending::kRefused:
      if constexpr (requires { panel.Status(); }) {
        evaluation.errors.push_back(panel.Status().Text());
      }
      break;
    case Ending::kZeroInput:
      evaluation.errors.push_back("VIN is 0: there is no gain over a zero input voltage");
      break;
  }
  evaluation.status = kEntryRefused;
  return evaluation;
}

}  // namespace

Evaluation EvaluateLevel(int unit, const std::string& impedance, const std::string& value) {
  MemoryLevelPanel panel(unit, impedance, value);
  return Run(panel, CalculateLevels, [&panel](const TextField* field) {
    return field == &panel.ImpedanceEntry() ? "impedance" : "VALUE";
  });
}

Evaluation EvaluateGain(const std::string& inputVoltage, const std::string& outputVoltage) {
  MemoryGainPanel panel(inputVoltage, outputVoltage);
  return Run(panel, CalculateGain, [&panel](const TextField* field) {
    return field == &panel.InputVoltage() ? "VIN" : "VOUT";
  });
}

Evaluation EvaluateReflection(int inputKind, const std::string& value) {
  MemoryReflectionPanel panel(inputKind, value);
  return Run(panel, CalculateReflection, [](const TextField*) { return "VALUE"; });
}

}  // namespace ombrix::cli
