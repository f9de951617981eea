/*
 * Turns `load R [X]` into an Invocation that evaluates the reflection of a load R + jX on a line
 * of a given impedance. Read picks one of two shapes. With X given, both R and X are entries, and
 * in a batch they must both be -. Without X, R is the only entry, and X is fixed at "0" and
 * recorded as a setting. Either way EvaluateLoad fills a MemoryLoadPanel and runs CalculateLoad.
 */
#include "cli/commands/load_command.h"

#include <array>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "calculators/memory_panels.h"
#include "cli/command_words.h"
#include "cli/panel_evaluation.h"

namespace ombrix::cli {
namespace {

// R and X entered, or R alone with X a setting.
const RecordLayout& LoadLayout(bool reactanceEntered) {
  // The two layouts have the same rows. Only which texts count as entries and which as settings
  // differs.
  static const std::vector<Quantity> rows = Quantities(kLoadRowCount, LoadRowName);
  static const RecordLayout withReactance{{"r", "x"}, {"impedance"}, false, rows};
  static const RecordLayout resistanceAlone{{"r"}, {"x", "impedance"}, false, rows};
  return reactanceEntered ? withReactance : resistanceAlone;
}

EvaluationRecord EvaluateLoad(std::string_view resistance, std::string_view reactance,
                              std::string_view lineImpedance, const ResultFormat& format) {
  MemoryLoadPanel panel{std::string(resistance), std::string(reactance),
                        std::string(lineImpedance)};
  const NamedEntry entries[] = {{&panel.Resistance(), "R", resistance},
                                {&panel.Reactance(), "X", reactance},
                                {&panel.LineImpedance(), "impedance", lineImpedance}};
  // Both layouts share the same rows, so taking the results from LoadLayout(true) is right even
  // when X is a setting.
  return Run(panel, format, CalculateLoad, LoadLayout(true).results, entries);
}

// `ombrix load R [X] [--impedance Z0]`: the reflection of a load of R + jX ohms on a line.
class LoadCommand final : public Subcommand {
 public:
  std::string_view Name() const override { return "load"; }

  void AddTo(CLI::App& command) override {
    command.add_option("R", resistance_)->required();
    command.add_option("X", reactance_);  // none: 0, and a batch line holds R alone
    AddValueOption(command, "--impedance", lineImpedance_, "Z0");
  }

  SubcommandReading Read(const CLI::App&, const std::string& context,
                                            const Presentation& presentation) const override {
    // Without X there is no pair to check, so the batch check only applies once X is given.
    if (!reactance_) return ResistanceAlone(presentation);
    if (const std::optional<std::string> given =
            HalfBatchEntry(std::array{resistance_, *reactance_})) {
      return UsageError{context + Shown(*given) +
                        ": a batch reads both R and X from standard input, as - -"};
    }
    // In this shape, each line of a batch supplies both R and X.
    return Invocation{LoadLayout(true),
                      [lineImpedance = lineImpedance_,
                       numbers = presentation.numbers](std::span<const std::string_view> entries) {
                        return EvaluateLoad(entries[0], entries[1], lineImpedance, numbers);
                      },
                      {resistance_, *reactance_},
                      {lineImpedance_},
                      presentation.format,
                      "two numbers, R and X"};
  }

  CommandHelp Help() const override {
    return {{"load R [X] [--impedance Z0]"},
            {"the reflection of a load of R + jX ohms (X default 0) on a line of Z0",
             "ohms (default 50): |reflection coefficient|, its angle in degrees, VSWR,",
             "return loss, mismatch loss, reflected and transmitted power."},
            {{"--impedance Z0", "the line impedance in ohms (50)"}},
            "ombrix load 50 50",
            "An R of - reads one R per line of standard input; R X of - - a pair per line."};
  }

 private:
  Invocation ResistanceAlone(const Presentation& presentation) const {
    return {LoadLayout(false),
            [lineImpedance = lineImpedance_,
             numbers = presentation.numbers](std::span<const std::string_view> entries) {
              // X is passed as the text "0" for every R.
              return EvaluateLoad(entries[0], "0", lineImpedance, numbers);
            },
            {resistance_},
            {"0", lineImpedance_},
            presentation.format,
            {}};
  }

  std::string resistance_;
  // Empty unless X is given on the command line, which is what selects between the two shapes in
  // Read.
  std::optional<std::string> reactance_;
  // The line impedance used unless --impedance is given, and the default the help text states.
  std::string lineImpedance_ = "50";
};

}  // namespace

std::unique_ptr<Subcommand> MakeLoadCommand() {
  return std::make_unique<LoadCommand>();
}

}  // namespace ombrix::cli
