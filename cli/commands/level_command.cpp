/*
 * Turns `level VALUE UNIT` into an Invocation that gives a level in every level unit. With --gain,
 * it gives that level after a stage of gain instead. Read resolves UNIT through ReadLevelUnit, and
 * the presence of --gain picks between Level and AfterGain. The two differ in their layout, their
 * setting texts and the evaluator their closure calls. Both evaluators run a panel per value and,
 * on success, record the impedance used.
 */
#include "cli/commands/level_command.h"

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>

#include "arithmetic/level_units.h"
#include "calculators/memory_panels.h"
#include "cli/command_words.h"
#include "cli/commands/level_unit_words.h"
#include "cli/panel_evaluation.h"
#include "entry/number_entry.h"

namespace ombrix::cli {
namespace {

const RecordLayout& LevelLayout() {
  // The settings are the unit's name and the impedance text, the two texts Level passes, in that
  // order.
  static const RecordLayout layout{{"value"}, {"unit", "impedance"}, true, LevelRowQuantities()};
  return layout;
}

const RecordLayout& LevelGainLayout() {
  // Adds the gain setting after the impedance, matching the three texts AfterGain passes.
  static const RecordLayout layout{
      {"value"}, {"unit", "impedance", "gain"}, true, LevelRowQuantities()};
  return layout;
}

EvaluationRecord EvaluateLevel(LevelUnit unit, std::string_view impedance, std::string_view value,
                               const ResultFormat& format) {
  // This panel takes unit, impedance, value, while the gain panel takes unit, value, gain,
  // impedance.
  MemoryLevelPanel panel(unit, std::string(impedance), std::string(value));
  const NamedEntry entries[] = {{&panel.ValueEntry(), "VALUE", value},
                                {&panel.ImpedanceEntry(), "impedance", impedance}};
  EvaluationRecord record = Run(panel, format, CalculateLevels, LevelLayout().results, entries);
  // Only a successful record carries an impedance. It comes from the value named Impedance, passed
  // through FiniteDouble.
  if (record.status == kSuccess) {
    record.impedanceUsed = true;
    record.impedance = FiniteDouble(Impedance);
  }
  return record;
}

EvaluationRecord EvaluateLevelAfterGain(LevelUnit unit, std::string_view impedance,
                                        std::string_view value, std::string_view gain,
                                        const ResultFormat& format) {
  // Note the argument order: the value comes before the gain and the impedance.
  MemoryLevelGainPanel panel(unit, std::string(value), std::string(gain), std::string(impedance));
  const NamedEntry entries[] = {{&panel.ValueEntry(), "VALUE", value},
                                {&panel.GainEntry(), "gain", gain},
                                {&panel.ImpedanceEntry(), "impedance", impedance}};
  EvaluationRecord record =
      Run(panel, format, CalculateLevelAfterGain, LevelGainLayout().results, entries);
  if (record.status == kSuccess) {
    // The impedance entry, read again as the calculator read it, which it keeps nowhere.
    record.impedanceUsed = true;
    record.impedance =
        FiniteDouble(ReferenceImpedance(ParseNumber(NormalizeEntry(impedance)).value));
  }
  return record;
}

// `ombrix level VALUE UNIT [--impedance Z] [--gain DB]`: the level in all units, after a
// stage of gain where --gain is given.
class LevelCommand final : public Subcommand {
 public:
  std::string_view Name() const override { return "level"; }

  void AddTo(CLI::App& command) override {
    command.add_option("VALUE", value_)->required();
    command.add_option("UNIT", unit_)->required();
    AddValueOption(command, "--impedance", impedance_, "Z");
    AddValueOption(command, "--gain", gain_, "DB");
  }

  SubcommandReading Read(const CLI::App& command, const std::string& context,
                                            const Presentation& presentation) const override {
    // An unknown or miscased unit ends Read with the error from ReadLevelUnit before any option is
    // looked at.
    const std::variant<LevelUnit, UsageError> unit = ReadLevelUnit(context, unit_);
    if (const auto* error = std::get_if<UsageError>(&unit)) return *error;
    // count tests whether --gain was given, so even `--gain 0` takes the after-gain path, with its
    // extra gain setting.
    if (command.count("--gain") > 0) return AfterGain(std::get<LevelUnit>(unit), presentation);
    return Level(std::get<LevelUnit>(unit), presentation);
  }

  CommandHelp Help() const override {
    std::vector<std::string> description{
        "VALUE in UNIT, in all 18 units at the impedance Z in ohms (default 50);",
        "with --gain, after a stage of DB decibels (negative for a loss)."};
    // The unit lines go after the two lines on VALUE and --gain.
    std::ranges::move(LevelUnitLines(), std::back_inserter(description));
    return {{"level VALUE UNIT [--impedance Z] [--gain DB]"},
            std::move(description),
            {kImpedanceOption, {"--gain DB", "the gain of a stage in dB, negative for a loss"}},
            "ombrix level -70 dBm --gain 30 --impedance 75",
            "A VALUE of - reads one VALUE per line of standard input."};
  }

 private:
  Invocation Level(LevelUnit unit, const Presentation& presentation) const {
    return {LevelLayout(),
            [unit, impedance = impedance_,
             numbers = presentation.numbers](std::span<const std::string_view> entries) {
              return EvaluateLevel(unit, impedance, entries[0], numbers);
            },
            {value_},
            {LevelUnitNames.Name(unit), impedance_},
            presentation.format,
            {}};
  }

  Invocation AfterGain(LevelUnit unit, const Presentation& presentation) const {
    return {LevelGainLayout(),
            [unit, impedance = impedance_, gain = gain_,
             numbers = presentation.numbers](std::span<const std::string_view> entries) {
              return EvaluateLevelAfterGain(unit, impedance, entries[0], gain, numbers);
            },
            {value_},
            {LevelUnitNames.Name(unit), impedance_, gain_},
            presentation.format,
            {}};
  }

  std::string value_;
  std::string unit_;
  // The impedance used when --impedance is not given, and the default the help text states.
  std::string impedance_ = "50";
  std::string gain_ = "0";
};

}  // namespace

std::unique_ptr<Subcommand> MakeLevelCommand() {
  return std::make_unique<LevelCommand>();
}

}  // namespace ombrix::cli
