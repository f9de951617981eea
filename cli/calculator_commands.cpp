/*
 * Runs each calculator on a memory panel built from the command-line entry texts and turns what
 * happened into an EvaluationRecord. Every Evaluate function builds its panel, pairs each entry
 * field with its name and the user's raw text, and hands both to Run. Run picks the result format,
 * calls the calculator action and maps its ending to results, or to errors with a status. The
 * layout functions build each calculator's entries, settings and result rows once, in
 * function-local statics, and several layouts share one row list. Run reads the units of those
 * rows to measure each result's number.
 */
#include "cli/calculator_commands.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "arithmetic/float_model.h"
#include "calculators/memory_panels.h"
#include "cli/message_text.h"
#include "entry/number_entry.h"

namespace ombrix::cli {
namespace {

// Builds the message for an entry the number reader refused, with `code` as the position it
// reports. A code one past the text's length means the text stopped where more was needed. For
// "1e" (two characters), a code of 3 gives the "ends where more is needed" wording, while a code
// of 2 names an unexpected character.
std::string NotANumberText(std::string_view entryName, std::string_view text, int code) {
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
  // The negated comparison also turns NaN into none, since every comparison with NaN is false; an
  // infinity fails it too.
  if (!number || !(std::fabs(*number) <= std::numeric_limits<double>::max())) return std::nullopt;
  return static_cast<double>(*number);
}

// How much of the result's text is the number: all but the blank and unit after it, or the
// lone blank of a row without unit.
std::size_t NumberLength(std::string_view shown, std::string_view unit) {
  // Strips " unit" only when a blank sits right before the unit and the text is longer than the
  // unit. With unit "dBuv", "97.0 dBuv" gives 4, while a text that is just "dBuv" keeps its full
  // length.
  if (!unit.empty() && shown.size() > unit.size() && shown.ends_with(unit) &&
      shown[shown.size() - unit.size() - 1] == ' ') {
    shown.remove_suffix(unit.size() + 1);
  }
  // A row without a unit ends in a lone blank, so "12.5 " with an empty unit also gives 4.
  if (shown.ends_with(' ')) shown.remove_suffix(1);
  return shown.size();
}

// Makes one record per value the panel holds, pairing each row's text with its number length and
// its value as a double. Units are looked up by row, and at() throws if there are fewer quantities
// than values. A value beyond the double range keeps its text but carries no number.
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

// An entry field of a panel as messages speak of it: its name on the command line and the
// text the user gave, before the action normalised it.
struct NamedEntry {
  const TextField* field;
  std::string name;
  std::string_view given;
};

// Dereferences the match without a check, so the field must be one the caller listed in `entries`.
const NamedEntry& Named(std::span<const NamedEntry> entries, const TextField* field) {
  return *std::ranges::find(entries, field, &NamedEntry::field);
}

// "A \"0.5\": " for the entry at fault, where the action names one.
std::string EntryAtFault(std::span<const NamedEntry> entries, const TextField* field) {
  // An action that refuses without naming an entry gets no prefix, and the panel's status text
  // stands alone.
  if (field == nullptr) return {};
  const NamedEntry& entry = Named(entries, field);
  return entry.name + " \"" + ShownText(entry.given, entry.given.size()) + "\": ";
}

// Runs one action over its panel with its results in `format` and says how it went. The
// quantities name the results; `entries` names every entry field of the panel.
template <typename Panel, typename Action>
EvaluationRecord Run(Panel& panel, const ResultFormat& format, Action action,
                     const std::vector<Quantity>& quantities, std::span<const NamedEntry> entries) {
  // The format is chosen before the action runs, because the action writes the result texts.
  panel.ChooseFormat(format);
  EvaluationRecord record;
  ActionOutcome outcome;
  // A floating-point error thrown by the action ends the run at once with kFloatingPoint. The
  // texts written so far become the results, and the single error, from
  // RecoverFromUnguardedFailure, has no position.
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
    // A completed action returns with the record's initial status, which the Evaluate functions
    // compare with kSuccess.
    case Ending::kCompleted:
      record.results = CompletedResults(panel, quantities);
      return record;
    case Ending::kNotANumber:
      // Makes one error per refused entry, each carrying the reported code as its position.
      for (const UnparsedEntry& unparsed : outcome.unparsed) {
        const NamedEntry& entry = Named(entries, unparsed.field);
        record.errors.push_back({NotANumberText(entry.name, entry.given, unparsed.code),
                                 static_cast<std::size_t>(unparsed.code)});
      }
      break;
    case Ending::kOutOfRange:
      // The message quotes the whole entry, so it is shortened towards its end.
      for (const std::string& message : panel.Messages()) {
        record.errors.push_back({ShownText(message, message.size()), std::nullopt});
      }
      break;
    case Ending::kRefused:
      // Only panels that have a Status() add a text here. For other panels the refusal adds no
      // error, yet it still ends with kEntryRefused.
      if constexpr (requires { panel.Status(); }) {
        record.errors.push_back(
            {EntryAtFault(entries, outcome.refusedEntry) + panel.Status().Text(), std::nullopt});
      }
      break;
    case Ending::kZeroInput:
      record.errors.push_back(
          {"VIN is 0: there is no gain over a zero input voltage", std::nullopt});
      break;
  }
  // Every ending other than completion reaches this point, so not-a-number, out-of-range, refused
  // and zero-input endings all share kEntryRefused.
  record.status = kEntryRefused;
  return record;
}

// The quantity and unit of each of `count` rows, as the calculator names them.
std::vector<Quantity> Quantities(int count, RowName (*rowName)(int)) {
  // Calls rowName for rows 0 to count − 1 and copies each quantity and unit into owned strings.
  std::vector<Quantity> quantities;
  for (int row = 0; row < count; ++row) {
    const RowName name = rowName(row);
    quantities.push_back({std::string(name.quantity), std::string(name.unit)});
  }
  return quantities;
}

// Built on first use and then shared by both level layouts, the sum layout and the sum's Run. The
// row names are read at that first call, so InitLevelUnits must have run before it.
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
      {"value"}, {"unit", "impedance", "gain"}, true, LevelRowQuantities()};
  return layout;
}

const RecordLayout& GainLayout() {
  // The three rows are listed in the order of their indices, and the assertion stops the build if
  // those indices change.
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
  // Any count other than kAllReflectionRowCount gets the window's rows.
  return rowCount == kAllReflectionRowCount ? allRows : windowRows;
}

const RecordLayout& LoadLayout(bool reactanceEntered) {
  // Both layouts share one row list, so the result rows are the same either way; only whether X is
  // an entry or a setting changes.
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

// Built on each call, since the count of levels varies. For two levels the entries are "value 1"
// and "value 2", and the settings are "unit 1", "unit 2", then "impedance".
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
  // A field unit has two settings, while a reading adds "af", "cable", "gain" and "impedance".
  return source == FieldSource::kFieldUnit ? field : reading;
}

EvaluationRecord EvaluateLevel(LevelUnit unit, std::string_view impedance, std::string_view value,
                               const ResultFormat& format) {
  MemoryLevelPanel panel(unit, std::string(impedance), std::string(value));
  const NamedEntry entries[] = {{&panel.ValueEntry(), "VALUE", value},
                                {&panel.ImpedanceEntry(), "impedance", impedance}};
  EvaluationRecord record = Run(panel, format, CalculateLevels, LevelLayout().results, entries);
  // The impedance is reported only after a successful run, and it is none if it lies beyond the
  // double range.
  if (record.status == kSuccess) {
    record.impedanceUsed = true;
    record.impedance = FiniteDouble(Impedance);
  }
  return record;
}

EvaluationRecord EvaluateLevelAfterGain(LevelUnit unit, std::string_view impedance,
                                        std::string_view value, std::string_view gain,
                                        const ResultFormat& format) {
  // The panel takes value, gain and impedance in that order, which differs from this function's
  // parameters.
  MemoryLevelGainPanel panel(unit, std::string(value), std::string(gain), std::string(impedance));
  const NamedEntry entries[] = {{&panel.ValueEntry(), "VALUE", value},
                                {&panel.GainEntry(), "gain", gain},
                                {&panel.ImpedanceEntry(), "impedance", impedance}};
  EvaluationRecord record =
      Run(panel, format, CalculateLevelAfterGain, LevelGainLayout().results, entries);
  if (record.status == kSuccess) {
    // The impedance entry, read again as the calculator read it, which it keeps nowhere.
    record.impedanceUsed = true;
    // The impedance text is normalised and parsed again, then turned into the reference impedance.
    record.impedance =
        FiniteDouble(ReferenceImpedance(ParseNumber(NormalizeEntry(impedance)).value));
  }
  return record;
}

EvaluationRecord EvaluateGain(std::string_view inputVoltage, std::string_view outputVoltage,
                              const ResultFormat& format) {
  MemoryGainPanel panel{std::string(inputVoltage), std::string(outputVoltage)};
  const NamedEntry entries[] = {{&panel.InputVoltage(), "VIN", inputVoltage},
                                {&panel.OutputVoltage(), "VOUT", outputVoltage}};
  return Run(panel, format, CalculateGain, GainLayout().results, entries);
}

EvaluationRecord EvaluateReflection(ReflectionInput inputKind, std::string_view value, int rowCount,
                                    const ResultFormat& format) {
  MemoryReflectionPanel panel(inputKind, std::string(value), rowCount);
  const NamedEntry entries[] = {{&panel.Entry(), "VALUE", value}};
  return Run(panel, format, CalculateReflection, ReflectionLayout(rowCount).results, entries);
}

EvaluationRecord EvaluateLoad(std::string_view resistance, std::string_view reactance,
                              std::string_view lineImpedance, const ResultFormat& format) {
  MemoryLoadPanel panel{std::string(resistance), std::string(reactance),
                        std::string(lineImpedance)};
  const NamedEntry entries[] = {{&panel.Resistance(), "R", resistance},
                                {&panel.Reactance(), "X", reactance},
                                {&panel.LineImpedance(), "impedance", lineImpedance}};
  return Run(panel, format, CalculateLoad, LoadLayout(true).results, entries);
}

EvaluationRecord EvaluateMismatch(ReflectionInput inputKind, std::string_view source,
                                  std::string_view load, const ResultFormat& format) {
  MemoryMismatchPanel panel(inputKind, std::string(source), std::string(load));
  const NamedEntry entries[] = {{&panel.SourceEntry(), "A", source},
                                {&panel.LoadEntry(), "B", load}};
  return Run(panel, format, CalculateMismatch, MismatchLayout().results, entries);
}

EvaluationRecord EvaluateLevelSum(std::span<const LevelUnit> units,
                                  std::span<const std::string_view> values,
                                  std::string_view impedance, const ResultFormat& format) {
  std::vector<MemoryLevelSumPanel::Level> levels;
  // `values` is indexed by the units' positions, so it must hold at least as many texts as
  // `units`.
  for (std::size_t i = 0; i < units.size(); ++i)
    levels.push_back({units[i], std::string(values[i])});
  MemoryLevelSumPanel panel(std::move(levels), std::string(impedance));
  std::vector<NamedEntry> entries{{&panel.ImpedanceEntry(), "impedance", impedance}};
  // A sum of one level names its entry "VALUE"; with more levels each is numbered from 1, so index
  // 1 is "VALUE 2".
  for (int index = 0; index < panel.LevelCount(); ++index) {
    entries.push_back({&panel.LevelEntry(index),
                       values.size() > 1 ? "VALUE " + std::to_string(index + 1) : "VALUE",
                       values[static_cast<std::size_t>(index)]});
  }
  return Run(panel, format, CalculateLevelSum, LevelRowQuantities(), entries);
}

EvaluationRecord EvaluateField(const FieldEntries& entries, std::string_view value,
                               const ResultFormat& format) {
  const std::string waveImpedance(entries.waveImpedance);
  // A field unit's panel takes the wave impedance alone. A reading's panel takes the level unit,
  // the value and the four reading entries together, then the wave impedance.
  MemoryFieldPanel panel =
      entries.source == FieldSource::kFieldUnit
          ? MemoryFieldPanel(entries.unit, std::string(value), waveImpedance)
          : MemoryFieldPanel({entries.unit, std::string(value), std::string(entries.impedance),
                              std::string(entries.antennaFactor), std::string(entries.cableLoss),
                              std::string(entries.preampGain)},
                             waveImpedance);
  // All six fields are named whatever the source, so Named can find any field an outcome points
  // to.
  const NamedEntry named[] = {{&panel.ValueEntry(), "VALUE", value},
                              {&panel.WaveImpedanceEntry(), "z0", entries.waveImpedance},
                              {&panel.AntennaFactorEntry(), "af", entries.antennaFactor},
                              {&panel.CableLossEntry(), "cable", entries.cableLoss},
                              {&panel.PreampGainEntry(), "gain", entries.preampGain},
                              {&panel.ImpedanceEntry(), "impedance", entries.impedance}};
  return Run(panel, format, CalculateField, FieldLayout(entries.source).results, named);
}

}  // namespace ombrix::cli
