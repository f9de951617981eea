/*
 * Implements the sum subcommand. Read checks that the LEVEL words come in VALUE UNIT pairs, reads
 * each unit, and hands the units and values to Sum. Sum builds an Invocation from the layout, an
 * evaluator, the entries and the settings. For each row of entries, the evaluator calls
 * EvaluateLevelSum, which builds a MemoryLevelSumPanel from the units, the row's values and the
 * impedance text, then runs CalculateLevelSum through Run. The units and the impedance are
 * captured once, so every row of a batch is summed with the same units.
 */
#include "cli/commands/sum_command.h"

#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>

#include "arithmetic/level_units.h"
#include "calculators/memory_panels.h"
#include "cli/command_words.h"
#include "cli/commands/level_unit_words.h"
#include "cli/panel_evaluation.h"

namespace ombrix::cli {
namespace {

// For two levels, the entries are value 1 and value 2 and the settings are unit 1, unit 2,
// impedance. This is the same order in which Sum builds its settings.
RecordLayout LevelSumLayout(std::size_t levelCount) {
  RecordLayout layout{{}, {}, false, LevelRowQuantities()};
  for (std::size_t level = 1; level <= levelCount; ++level) {
    layout.entryNames.push_back("value " + std::to_string(level));
    layout.settingNames.push_back("unit " + std::to_string(level));
  }
  layout.settingNames.emplace_back("impedance");
  return layout;
}

// A value of each unit, in the same order.
EvaluationRecord EvaluateLevelSum(std::span<const LevelUnit> units,
                                  std::span<const std::string_view> values,
                                  std::string_view impedance, const ResultFormat& format) {
  // Pairs units[i] with values[i]. values must hold at least as many items as units, as each row
  // laid out by LevelSumLayout does.
  std::vector<MemoryLevelSumPanel::Level> levels;
  for (std::size_t i = 0; i < units.size(); ++i)
    levels.push_back({units[i], std::string(values[i])});
  MemoryLevelSumPanel panel(std::move(levels), std::string(impedance));
  // The impedance entry comes first, then one entry per level. A single level is named VALUE, and
  // several are named VALUE 1, VALUE 2, as in the usage line.
  std::vector<NamedEntry> entries{{&panel.ImpedanceEntry(), "impedance", impedance}};
  for (int index = 0; index < panel.LevelCount(); ++index) {
    entries.push_back({&panel.LevelEntry(index),
                       values.size() > 1 ? "VALUE " + std::to_string(index + 1) : "VALUE",
                       values[static_cast<std::size_t>(index)]});
  }
  return Run(panel, format, CalculateLevelSum, LevelRowQuantities(), entries);
}

// `ombrix sum VALUE UNIT [VALUE UNIT ...] [--impedance Z]`: the total power of uncorrelated
// levels in all units.
class SumCommand final : public Subcommand {
 public:
  std::string_view Name() const override { return "sum"; }

  void AddTo(CLI::App& command) override {
    command.add_option("LEVEL", levelWords_);  // VALUE UNIT pairs, checked in Read
    AddValueOption(command, "--impedance", impedance_, "Z");
  }

  SubcommandReading Read(const CLI::App&, const std::string& context,
                                            const Presentation& presentation) const override {
    // The LEVEL positional is not marked required in AddTo, so its absence is reported here in the
    // command's own words.
    if (levelWords_.empty()) return UsageError{context + "VALUE UNIT is required"};
    // An odd count means the last VALUE has no UNIT; for "0 dBm 3", the word shown is "3".
    if (levelWords_.size() % 2 != 0) {
      return UsageError{context + Shown(levelWords_.back()) + ": a VALUE without its UNIT"};
    }
    std::vector<LevelUnit> units;
    std::vector<std::string> values;
    // The words alternate VALUE and UNIT, so index i is a value and i + 1 is its unit. The first
    // unreadable unit ends the read.
    for (std::size_t i = 0; i < levelWords_.size(); i += 2) {
      const std::variant<LevelUnit, UsageError> unit = ReadLevelUnit(context, levelWords_[i + 1]);
      if (const auto* error = std::get_if<UsageError>(&unit)) return *error;
      units.push_back(std::get<LevelUnit>(unit));
      values.push_back(levelWords_[i]);
    }
    // Mixing - with written values is refused, and the word HalfBatchEntry returns is the one
    // shown.
    if (const std::optional<std::string> given = HalfBatchEntry(values)) {
      return UsageError{context + Shown(*given) +
                        ": a batch reads every VALUE from standard input, each as -"};
    }
    return Sum(std::move(units), std::move(values), presentation);
  }

  CommandHelp Help() const override {
    std::vector<std::string> description{
        "the total power of uncorrelated levels, in all 18 units at Z."};
    std::ranges::move(LevelUnitLines(), std::back_inserter(description));
    return {{"sum VALUE UNIT [VALUE UNIT ...] [--impedance Z]"},
            std::move(description),
            {kImpedanceOption},
            "ombrix sum 0 dBm 0 dBm",
            "A - for each VALUE reads a row of values per line of standard input."};
  }

 private:
  // count is used both for the layout's names and for the batch message, which says how many
  // numbers each standard-input line needs: "2 numbers, one for each VALUE".
  Invocation Sum(std::vector<LevelUnit> units, std::vector<std::string> values,
                 const Presentation& presentation) const {
    std::vector<std::string> settings;
    // Each unit's name, then the impedance text, in the order LevelSumLayout names the settings.
    for (const LevelUnit unit : units)
      settings.push_back(LevelUnitNames.Name(unit));
    settings.push_back(impedance_);
    const std::size_t count = values.size();
    return {LevelSumLayout(count),
            [units = std::move(units), impedance = impedance_,
             numbers = presentation.numbers](std::span<const std::string_view> entries) {
              return EvaluateLevelSum(units, entries, impedance, numbers);
            },
            std::move(values),
            std::move(settings),
            presentation.format,
            std::to_string(count) + " numbers, one for each VALUE"};
  }

  std::vector<std::string> levelWords_;
  // The impedance text used when --impedance is not given.
  std::string impedance_ = "50";
};

}  // namespace

std::unique_ptr<Subcommand> MakeSumCommand() {
  return std::make_unique<SumCommand>();
}

}  // namespace ombrix::cli
