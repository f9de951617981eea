#include "cli/calculator_commands.h"

#include <cmath>
#include <limits>
#include <optional>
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

// The number as a double, or none where it is infinite or beyond the double range (a linear
// gain may reach far beyond it).
std::optional<double> FiniteDouble(std::optional<long double> number) {
  if (!number || !(std::fabs(*number) <= std::numeric_limits<double>::max())) return std::nullopt;
  return static_cast<double>(*number);
}

// The result's text without what follows the number: the blank and unit, or the lone blank
// of a row without unit.
std::string NumberText(std::string_view shown, const std::string& unit) {
  if (!unit.empty() && shown.ends_with(" " + unit)) shown.remove_suffix(unit.size() + 1);
  if (shown.ends_with(' ')) shown.remove_suffix(1);
  return std::string(shown);
}

std::vector<ResultRecord> CompletedResults(const MemoryPanel& panel,
                                           const std::vector<Quantity>& quantities) {
  const std::vector<std::string> texts = panel.ResultTexts();
  std::vector<ResultRecord> results;
  for (std::size_t row = 0; row < texts.size(); ++row) {
    results.push_back({texts[row], NumberText(texts[row], quantities.at(row).unit),
                       FiniteDouble(panel.ResultValues()[row])});
  }
  return results;
}

// The texts written before a floating-point failure, which only the text format shows.
std::vector<ResultRecord> WrittenResults(const MemoryPanel& panel) {
  std::vector<ResultRecord> results;
  for (std::string& text : panel.WrittenResultTexts())
    results.push_back({std::move(text), {}, {}});
  return results;
}

// Runs one action over its panel and says how it went. `entryName` names each entry field.
template <typename Panel, typename Action, typename EntryName>
EvaluationRecord Run(Panel& panel, Action action, const RecordLayout& layout, EntryName entryName) {
  EvaluationRecord record;
  ActionOutcome outcome;
  try {
    outcome = action(panel);
  } catch (const FloatingPointError& error) {
    ConfigureFloatingPointUnit();
    record.status = kFloatingPoint;
    record.results = WrittenResults(panel);
    record.errors.push_back({UnguardedFailureText(error.what()), std::nullopt});
    return record;
  }
  using Ending = ActionOutcome::Ending;
  switch (outcome.ending) {
    case Ending::kCompleted:
      record.results = CompletedResults(panel, layout.results);
      return record;
    case Ending::kNotANumber:
      for (const UnparsedEntry& entry : outcome.unparsed) {
        record.errors.push_back(
            {NotANumberText(entryName(entry.field), entry.field->Text(), entry.code),
             static_cast<std::size_t>(entry.code)});
      }
      break;
    case Ending::kOutOfRange:
      // The message quotes the whole entry, so it is shortened towards its end.
      for (const std::string& message : panel.Messages()) {
        record.errors.push_back({ShownText(message, message.size()), std::nullopt});
      }
      break;
    case Ending::kRefused:
      if constexpr (requires { panel.Status(); }) {
        record.errors.push_back({panel.Status().Text(), std::nullopt});
      }
      break;
    case Ending::kZeroInput:
      record.errors.push_back(
          {"VIN is 0: there is no gain over a zero input voltage", std::nullopt});
      break;
  }
  record.status = kEntryRefused;
  return record;
}

}  // namespace

const RecordLayout& LevelLayout() {
  static const RecordLayout layout = [] {
    RecordLayout levels{{"value"}, {"unit", "impedance"}, true, {}};
    for (int unit = 0; unit < LevelResultNames.Count(); ++unit) {
      levels.results.push_back({"level", LevelResultNames.Name(unit)});
    }
    return levels;
  }();
  return layout;
}

const RecordLayout& GainLayout() {
  static const RecordLayout layout = [] {
    RecordLayout gains{{"vin", "vout"}, {}, false, {}};
    gains.results.resize(3);
    gains.results[kLinearGain] = {"linear gain", ""};
    gains.results[kVoltageGain] = {"voltage gain", "dB"};
    gains.results[kPowerGain] = {"power gain", "dB"};
    return gains;
  }();
  return layout;
}

const RecordLayout& ReflectionLayout() {
  static const RecordLayout layout = [] {
    RecordLayout rows{{"value"}, {"kind"}, false, {}};
    rows.results.resize(kReflectionRowCount);
    rows.results[kVswrRow] = {"VSWR", ""};
    rows.results[kCoefficientRow] = {"reflection coefficient", ""};
    rows.results[kReturnLossRow] = {"return loss", "dB"};
    rows.results[kMismatchRow] = {"mismatch loss", "dB"};
    return rows;
  }();
  return layout;
}

EvaluationRecord EvaluateLevel(LevelUnit unit, std::string_view impedance, std::string_view value) {
  MemoryLevelPanel panel(unit, std::string(impedance), std::string(value));
  EvaluationRecord record =
      Run(panel, CalculateLevels, LevelLayout(), [&panel](const TextField* field) {
        return field == &panel.ImpedanceEntry() ? "impedance" : "VALUE";
      });
  if (record.status == kSuccess) {
    record.impedanceUsed = true;
    record.impedance = FiniteDouble(Impedance);
  }
  return record;
}

EvaluationRecord EvaluateGain(std::string_view inputVoltage, std::string_view outputVoltage) {
  MemoryGainPanel panel{std::string(inputVoltage), std::string(outputVoltage)};
  return Run(panel, CalculateGain, GainLayout(), [&panel](const TextField* field) {
    return field == &panel.InputVoltage() ? "VIN" : "VOUT";
  });
}

EvaluationRecord EvaluateReflection(ReflectionInput inputKind, std::string_view value) {
  MemoryReflectionPanel panel(inputKind, std::string(value));
  return Run(panel, CalculateReflection, ReflectionLayout(),
             [](const TextField*) { return "VALUE"; });
}

}  // namespace ombrix::cli
