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

// How much of the result's text is the number: all but the blank and unit after it, or the
// lone blank of a row without unit.
std::size_t NumberLength(std::string_view shown, std::string_view unit) {
  if (!unit.empty() && shown.size() > unit.size() && shown.ends_with(unit) &&
      shown[shown.size() - unit.size() - 1] == ' ') {
    shown.remove_suffix(unit.size() + 1);
  }
  if (shown.ends_with(' ')) shown.remove_suffix(1);
  return shown.size();
}

std::vector<ResultRecord> CompletedResults(MemoryPanel& panel,
                                           const std::vector<Quantity>& quantities) {
  const std::vector<std::optional<long double>>& values = panel.ResultValues();
  std::vector<ResultRecord> results;
  results.reserve(values.size());
  for (std::size_t row = 0; row < values.size(); ++row) {
    std::string text = panel.TakeResultText(row);
    const std::size_t numberLength = NumberLength(text, quantities.at(row).unit);
    results.emplace_back(std::move(text), numberLength, FiniteDouble(values[row]));
  }
  return results;
}

// The texts written before a floating-point failure, which only the text format shows.
std::vector<ResultRecord> WrittenResults(const MemoryPanel& panel) {
  std::vector<ResultRecord> results;
  for (std::string& text : panel.WrittenResultTexts())
    results.push_back({std::move(text), 0, {}});
  return results;
}

// Runs one action over its panel with its results in `format` and says how it went. The
// quantities name the results; `entryName` names each entry field.
template <typename Panel, typename Action, typename EntryName>
EvaluationRecord Run(Panel& panel, const ResultFormat& format, Action action,
                     const std::vector<Quantity>& quantities, EntryName entryName) {
  panel.ChooseFormat(format);
  EvaluationRecord record;
  ActionOutcome outcome;
  try {
    outcome = action(panel);
  } catch (const FloatingPointError& error) {
    record.status = kFloatingPoint;
    record.results = WrittenResults(panel);
    record.errors.push_back({RecoverFromUnguardedFailure(error), std::nullopt});
    return record;
  }
  using Ending = ActionOutcome::Ending;
  switch (outcome.ending) {
    case Ending::kCompleted:
      record.results = CompletedResults(panel, quantities);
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

// The quantity and unit of each of `count` rows, as the calculator names them.
std::vector<Quantity> Quantities(int count, RowName (*rowName)(int)) {
  std::vector<Quantity> quantities;
  for (int row = 0; row < count; ++row) {
    const RowName name = rowName(row);
    quantities.push_back({std::string(name.quantity), std::string(name.unit)});
  }
  return quantities;
}

const std::vector<Quantity>& LevelRowQuantities() {
  static const std::vector<Quantity> rows = Quantities(kLevelUnitCount, LevelRowName);
  return rows;
}

}  // namespace

const RecordLayout& LevelLayout() {
  static const RecordLayout layout{{"value"}, {"unit", "impedance"}, true, LevelRowQuantities()};
  return layout;
}

const RecordLayout& LevelGainLayout() {
  static const RecordLayout layout{
      {"value"}, {"unit", "impedance", "gain"}, false, LevelRowQuantities()};
  return layout;
}

const RecordLayout& GainLayout() {
  static_assert(kLinearGain == 0 && kVoltageGain == 1 && kPowerGain == 2);
  static const RecordLayout layout{
      {"vin", "vout"},
      {},
      false,
      {{"linear gain", ""}, {"voltage gain", "dB"}, {"power gain", "dB"}}};
  return layout;
}

const RecordLayout& ReflectionLayout(int rowCount) {
  static const RecordLayout windowRows{
      {"value"}, {"kind"}, false, Quantities(kReflectionRowCount, ReflectionRowName)};
  static const RecordLayout allRows{
      {"value"}, {"kind"}, false, Quantities(kAllReflectionRowCount, ReflectionRowName)};
  return rowCount == kAllReflectionRowCount ? allRows : windowRows;
}

const RecordLayout& LoadLayout(bool reactanceEntered) {
  static const std::vector<Quantity> rows = Quantities(kLoadRowCount, LoadRowName);
  static const RecordLayout withReactance{{"r", "x"}, {"impedance"}, false, rows};
  static const RecordLayout resistanceAlone{{"r"}, {"x", "impedance"}, false, rows};
  return reactanceEntered ? withReactance : resistanceAlone;
}

const RecordLayout& MismatchLayout() {
  static const RecordLayout layout{
      {"a", "b"}, {"kind"}, false, Quantities(kMismatchLimitCount, MismatchRowName)};
  return layout;
}

RecordLayout LevelSumLayout(std::size_t levelCount) {
  RecordLayout layout{{}, {}, false, LevelRowQuantities()};
  for (std::size_t level = 1; level <= levelCount; ++level) {
    layout.entryNames.push_back("value " + std::to_string(level));
    layout.settingNames.push_back("unit " + std::to_string(level));
  }
  layout.settingNames.emplace_back("impedance");
  return layout;
}

const RecordLayout& FieldLayout(FieldSource source) {
  static const std::vector<Quantity> rows = Quantities(kFieldUnitCount, FieldRowName);
  static const RecordLayout field{{"value"}, {"unit", "z0"}, false, rows};
  static const RecordLayout reading{
      {"value"}, {"unit", "z0", "af", "cable", "gain", "impedance"}, false, rows};
  return source == FieldSource::kFieldUnit ? field : reading;
}

EvaluationRecord EvaluateLevel(LevelUnit unit, std::string_view impedance, std::string_view value,
                               const ResultFormat& format) {
  MemoryLevelPanel panel(unit, std::string(impedance), std::string(value));
  EvaluationRecord record =
      Run(panel, format, CalculateLevels, LevelLayout().results, [&panel](const TextField* field) {
        return field == &panel.ImpedanceEntry() ? "impedance" : "VALUE";
      });
  if (record.status == kSuccess) {
    record.impedanceUsed = true;
    record.impedance = FiniteDouble(Impedance);
  }
  return record;
}

EvaluationRecord EvaluateLevelAfterGain(LevelUnit unit, std::string_view impedance,
                                        std::string_view value, std::string_view gain,
                                        const ResultFormat& format) {
  MemoryLevelGainPanel panel(unit, std::string(value), std::string(gain), std::string(impedance));
  return Run(panel, format, CalculateLevelAfterGain, LevelGainLayout().results,
             [&panel](const TextField* field) {
               if (field == &panel.ImpedanceEntry()) return "impedance";
               return field == &panel.GainEntry() ? "gain" : "VALUE";
             });
}

EvaluationRecord EvaluateGain(std::string_view inputVoltage, std::string_view outputVoltage,
                              const ResultFormat& format) {
  MemoryGainPanel panel{std::string(inputVoltage), std::string(outputVoltage)};
  return Run(panel, format, CalculateGain, GainLayout().results, [&panel](const TextField* field) {
    return field == &panel.InputVoltage() ? "VIN" : "VOUT";
  });
}

EvaluationRecord EvaluateReflection(ReflectionInput inputKind, std::string_view value, int rowCount,
                                    const ResultFormat& format) {
  MemoryReflectionPanel panel(inputKind, std::string(value), rowCount);
  return Run(panel, format, CalculateReflection, ReflectionLayout(rowCount).results,
             [](const TextField*) { return "VALUE"; });
}

EvaluationRecord EvaluateLoad(std::string_view resistance, std::string_view reactance,
                              std::string_view lineImpedance, const ResultFormat& format) {
  MemoryLoadPanel panel{std::string(resistance), std::string(reactance),
                        std::string(lineImpedance)};
  return Run(panel, format, CalculateLoad, LoadLayout(true).results,
             [&panel](const TextField* field) {
               if (field == &panel.Resistance()) return "R";
               return field == &panel.Reactance() ? "X" : "impedance";
             });
}

EvaluationRecord EvaluateMismatch(ReflectionInput inputKind, std::string_view source,
                                  std::string_view load, const ResultFormat& format) {
  MemoryMismatchPanel panel(inputKind, std::string(source), std::string(load));
  return Run(
      panel, format, CalculateMismatch, MismatchLayout().results,
      [&panel](const TextField* field) { return field == &panel.SourceEntry() ? "A" : "B"; });
}

EvaluationRecord EvaluateLevelSum(std::span<const LevelUnit> units,
                                  std::span<const std::string_view> values,
                                  std::string_view impedance, const ResultFormat& format) {
  std::vector<MemoryLevelSumPanel::Level> levels;
  for (std::size_t i = 0; i < units.size(); ++i)
    levels.push_back({units[i], std::string(values[i])});
  MemoryLevelSumPanel panel(std::move(levels), std::string(impedance));
  return Run(panel, format, CalculateLevelSum, LevelRowQuantities(),
             [&panel](const TextField* field) {
               if (field == &panel.ImpedanceEntry()) return std::string("impedance");
               for (int index = 0; index < panel.LevelCount(); ++index) {
                 if (field == &panel.LevelEntry(index) && panel.LevelCount() > 1) {
                   return "VALUE " + std::to_string(index + 1);
                 }
               }
               return std::string("VALUE");
             });
}

EvaluationRecord EvaluateField(const FieldEntries& entries, std::string_view value,
                               const ResultFormat& format) {
  const std::string waveImpedance(entries.waveImpedance);
  MemoryFieldPanel panel =
      entries.source == FieldSource::kFieldUnit
          ? MemoryFieldPanel(entries.unit, std::string(value), waveImpedance)
          : MemoryFieldPanel({entries.unit, std::string(value), std::string(entries.impedance),
                              std::string(entries.antennaFactor), std::string(entries.cableLoss),
                              std::string(entries.preampGain)},
                             waveImpedance);
  return Run(panel, format, CalculateField, FieldLayout(entries.source).results,
             [&panel](const TextField* field) {
               if (field == &panel.WaveImpedanceEntry()) return "z0";
               if (field == &panel.AntennaFactorEntry()) return "af";
               if (field == &panel.CableLossEntry()) return "cable";
               if (field == &panel.PreampGainEntry()) return "gain";
               return field == &panel.ImpedanceEntry() ? "impedance" : "VALUE";
             });
}

}  // namespace ombrix::cli
