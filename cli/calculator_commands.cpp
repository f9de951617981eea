#include "cli/calculator_commands.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

#include "arithmetic/float_model.h"
#include "calculators/memory_panels.h"
#include "cli/message_text.h"

namespace ombrix::cli {
namespace {

std::string NotANumberText(std::string_view entryName, const std::string& text, int code) {
  const auto position = static_cast<std::size_t>(code);
  const bool endsTooEarly = position == text.size() + 1;
  return std::string(entryName) + " \"" + ShownText(text, position) + "\" is not a number: " +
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
      // The message quotes the whole entry, so it is shortened towards its end.
      std::ranges::transform(
          panel.Messages(), std::back_inserter(evaluation.errors),
          [](const std::string& message) { return ShownText(message, message.size()); });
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

Evaluation EvaluateLevel(LevelUnit unit, std::string_view impedance, std::string_view value) {
  MemoryLevelPanel panel(unit, std::string(impedance), std::string(value));
  return Run(panel, CalculateLevels, [&panel](const TextField* field) {
    return field == &panel.ImpedanceEntry() ? "impedance" : "VALUE";
  });
}

Evaluation EvaluateGain(std::string_view inputVoltage, std::string_view outputVoltage) {
  MemoryGainPanel panel{std::string(inputVoltage), std::string(outputVoltage)};
  return Run(panel, CalculateGain, [&panel](const TextField* field) {
    return field == &panel.InputVoltage() ? "VIN" : "VOUT";
  });
}

Evaluation EvaluateReflection(ReflectionInput inputKind, std::string_view value) {
  MemoryReflectionPanel panel(inputKind, std::string(value));
  return Run(panel, CalculateReflection, [](const TextField*) { return "VALUE"; });
}

}  // namespace ombrix::cli
