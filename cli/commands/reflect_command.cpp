/*
 * Reads the `reflect` subcommand. KIND picks a ReflectionInput by its position in
 * kReflectionKindNames, and each VALUE entry is evaluated on a fresh MemoryReflectionPanel through
 * CalculateReflection. Read fixes the row count once, from --all and the kind, and carries it into
 * both the layout and the panel. That way the rows the record names and the rows computed agree.
 */
#include "cli/commands/reflect_command.h"

#include <algorithm>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "arithmetic/reflection_conversion.h"
#include "calculators/memory_panels.h"
#include "cli/command_words.h"
#include "cli/panel_evaluation.h"
#include "cli/word_spelling.h"

namespace ombrix::cli {
namespace {

// Matches KIND against kReflectionKindNames ignoring case and returns the match's index as the
// input, so that array's order must follow ReflectionInput's. COEF gives the same input as coef.
std::optional<ReflectionInput> FindReflectionInput(std::string_view word) {
  const auto found = std::ranges::find_if(kReflectionKindNames, [word](std::string_view name) {
    return EqualIgnoringCase(name, word);
  });
  if (found == kReflectionKindNames.end()) return std::nullopt;
  return static_cast<ReflectionInput>(found - kReflectionKindNames.begin());
}

// Two layouts built once, both with the entry named value and the setting kind. Any count other
// than kAllReflectionRowCount gets the window's rows.
const RecordLayout& ReflectionLayout(int rowCount) {
  static const RecordLayout windowRows{
      {"value"}, {"kind"}, false, Quantities(kReflectionRowCount, ReflectionRowName)};
  static const RecordLayout allRows{
      {"value"}, {"kind"}, false, Quantities(kAllReflectionRowCount, ReflectionRowName)};
  return rowCount == kAllReflectionRowCount ? allRows : windowRows;
}

EvaluationRecord EvaluateReflection(ReflectionInput inputKind, std::string_view value, int rowCount,
                                    const ResultFormat& format) {
  // The panel gets the same row count the layout was picked by, so Run's quantities match the rows
  // the panel computes.
  MemoryReflectionPanel panel(inputKind, std::string(value), rowCount);
  const NamedEntry entries[] = {{&panel.Entry(), "VALUE", value}};
  return Run(panel, format, CalculateReflection, ReflectionLayout(rowCount).results, entries);
}

// `ombrix reflect KIND VALUE [--all]`: VSWR, reflection coefficient, return loss and
// mismatch loss of a value of any of them, and with --all the reflected and transmitted power.
class ReflectCommand final : public Subcommand {
 public:
  std::string_view Name() const override { return "reflect"; }

  void AddTo(CLI::App& command) override {
    command.add_option("KIND", kind_)->required();
    command.add_option("VALUE", value_)->required();
    command.add_flag("--all", allRows_);
  }

  SubcommandReading Read(const CLI::App&, const std::string& context,
                                            const Presentation& presentation) const override {
    const std::optional<ReflectionInput> kind = FindReflectionInput(kind_);
    if (!kind) {
      return UsageError{context + Shown(kind_) +
                        ": unknown kind, expected vswr, coef, rl, ml, reflected or transmitted"};
    }
    // The window's kinds keep the window's four rows unless all are asked for.
    const bool allRows = allRows_ || *kind >= kReflectionInputCount;
    // For example, vswr without --all keeps kReflectionRowCount rows, while a kind past the
    // window's inputs always takes all of them.
    const int rowCount = allRows ? kAllReflectionRowCount : kReflectionRowCount;
    return Invocation{ReflectionLayout(rowCount),
                      [inputKind = *kind, rowCount,
                       numbers = presentation.numbers](std::span<const std::string_view> entries) {
                        return EvaluateReflection(inputKind, entries[0], rowCount, numbers);
                      },
                      {value_},
                      {std::string(kReflectionKindNames[static_cast<std::size_t>(*kind)])},
                      presentation.format,
                      {}};
  }

  CommandHelp Help() const override {
    return {{"reflect vswr|coef|rl|ml|reflected|transmitted VALUE [--all]"},
            {"VSWR, reflection coefficient, return loss and mismatch loss of a VSWR,",
             "a reflection coefficient, a return loss or mismatch loss in dB, or the",
             "reflected or transmitted power in %; with --all or the last three kinds",
             "also the reflected and transmitted power."},
            {{"--all", "also the reflected and transmitted power"}},
            "ombrix reflect vswr 1.5 --all",
            "A VALUE of - reads one VALUE per line of standard input."};
  }

 private:
  std::string kind_;
  std::string value_;
  bool allRows_ = false;
};

}  // namespace

// Each call gives a fresh command whose fields CLI11 writes into, so it must live as long as the
// app parsing them.
std::unique_ptr<Subcommand> MakeReflectCommand() {
  return std::make_unique<ReflectCommand>();
}

}  // namespace ombrix::cli
