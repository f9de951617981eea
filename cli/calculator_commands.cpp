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

// Runs one action over its panel with its results in `format` and says how it went.
// `entryName` names each entry field.
template <typename Panel, typename Action, typename EntryName>
Evaluation Run(Panel& panel, const ResultFormat& format, Action action, EntryName entryName) {
  panel.ChooseFormat(format);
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

Evaluation EvaluateLevel(LevelUnit unit, std::string_view impedance, std::string_view value,
                         const ResultFormat& format) {
  MemoryLevelPanel panel(unit, std::string(impedance), std::string(value));
  return Run(panel, format, CalculateLevels, [&panel](const TextField* field) {
    return field == &panel.ImpedanceEntry() ? "impedance" : "VALUE";
  });
}

Evaluation EvaluateLevelAfterGain(LevelUnit unit, std::string_view impedance,
                                  std::string_view value, std::string_view gain,
                                  const ResultFormat& format) {
  MemoryLevelGainPanel panel(unit, std::string(value), std::string(gain), std::string(impedance));
  return Run(panel, format, CalculateLevelAfterGain, [&panel](const TextField* field) {
    if (field == &panel.ImpedanceEntry()) return "impedance";
    return field == &panel.GainEntry() ? "gain" : "VALUE";
  });
}

Evaluation EvaluateGain(std::string_view inputVoltage, std::string_view outputVoltage,
                        const ResultFormat& format) {
  MemoryGainPanel panel{std::string(inputVoltage), std::string(outputVoltage)};
  return Run(panel, format, CalculateGain, [&panel](const TextField* field) {
    return field == &panel.InputVoltage() ? "VIN" : "VOUT";
  });
}

Evaluation EvaluateReflection(ReflectionInput inputKind, std::string_view value, int rowCount,
                              const ResultFormat& format) {
  MemoryReflectionPanel panel(inputKind, std::string(value), rowCount);
  return Run(panel, format, CalculateReflection, [](const TextField*) { return "VALUE"; });
}

Evaluation EvaluateLoad(std::string_view resistance, std::string_view reactance,
                        std::string_view lineImpedance, const ResultFormat& format) {
  MemoryLoadPanel panel{std::string(resistance), std::string(reactance),
                        std::string(lineImpedance)};
  return Run(panel, format, CalculateLoad, [&panel](const TextField* field) {
    if (field == &panel.Resistance()) return "R";
    return field == &panel.Reactance() ? "X" : "impedance";
  });
}

Evaluation EvaluateMismatch(ReflectionInput inputKind, std::string_view source,
                            std::string_view load, const ResultFormat& format) {
  MemoryMismatchPanel panel(inputKind, std::string(source), std::string(load));
  return Run(panel, format, CalculateMismatch, [&panel](const TextField* field) {
    return field == &panel.SourceEntry() ? "A" : "B";
  });
}

Evaluation EvaluateLevelSum(std::span<const LevelUnit> units,
                            std::span<const std::string_view> values, std::string_view impedance,
                            const ResultFormat& format) {
  std::vector<MemoryLevelSumPanel::Level> levels;
  for (std::size_t i = 0; i < units.size(); ++i)
    levels.push_back({units[i], std::string(values[i])});
  MemoryLevelSumPanel panel(std::move(levels), std::string(impedance));
  return Run(panel, format, CalculateLevelSum, [&panel](const TextField* field) {
    if (field == &panel.ImpedanceEntry()) return std::string("impedance");
    for (int index = 0; index < panel.LevelCount(); ++index) {
      if (field == &panel.LevelEntry(index) && panel.LevelCount() > 1) {
        return "VALUE " + std::to_string(index + 1);
      }
    }
    return std::string("VALUE");
  });
}

Evaluation EvaluateField(const FieldEntries& entries, std::string_view value,
                         const ResultFormat& format) {
  const std::string waveImpedance(entries.waveImpedance);
  MemoryFieldPanel panel =
      entries.source == FieldSource::kFieldUnit
          ? MemoryFieldPanel(entries.unit, std::string(value), waveImpedance)
          : MemoryFieldPanel({entries.unit, std::string(value), std::string(entries.impedance),
                              std::string(entries.antennaFactor), std::string(entries.cableLoss),
                              std::string(entries.preampGain)},
                             waveImpedance);
  return Run(panel, format, CalculateField, [&panel](const TextField* field) {
    if (field == &panel.WaveImpedanceEntry()) return "z0";
    if (field == &panel.AntennaFactorEntry()) return "af";
    if (field == &panel.CableLossEntry()) return "cable";
    if (field == &panel.PreampGainEntry()) return "gain";
    return field == &panel.ImpedanceEntry() ? "impedance" : "VALUE";
  });
}

}  // namespace ombrix::cli
