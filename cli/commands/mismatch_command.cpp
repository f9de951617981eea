/*
 * Wires `mismatch` to the memory mismatch panel. AddTo binds the two required positional words and
 * the --coef flag to fields. Read checks them and returns an Invocation whose evaluator builds a
 * fresh panel for each pair of entries and runs CalculateMismatch on it through Run. The entries
 * reach the evaluator source first, then load, which is the order of the entry words and of the
 * layout's entry names.
 */
#include "cli/commands/mismatch_command.h"

#include <array>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "arithmetic/reflection_conversion.h"
#include "calculators/memory_panels.h"
#include "cli/command_words.h"
#include "cli/panel_evaluation.h"

namespace ombrix::cli {
namespace {

// Built on the first call and returned by reference. Its entries are named a and b, its one
// setting is kind, and its kMismatchLimitCount result rows are named by MismatchRowName, the same
// rows the evaluator hands to Run.
const RecordLayout& MismatchLayout() {
  static const RecordLayout layout{
      {"a", "b"}, {"kind"}, false, Quantities(kMismatchLimitCount, MismatchRowName)};
  return layout;
}

EvaluationRecord EvaluateMismatch(ReflectionInput inputKind, std::string_view source,
                                  std::string_view load, const ResultFormat& format) {
  MemoryMismatchPanel panel(inputKind, std::string(source), std::string(load));
  // Each entry pairs a panel field with the name a message shows, A or B, and the text as typed.
  const NamedEntry entries[] = {{&panel.SourceEntry(), "A", source},
                                {&panel.LoadEntry(), "B", load}};
  return Run(panel, format, CalculateMismatch, MismatchLayout().results, entries);
}

// `ombrix mismatch A B [--coef]`: the level changes a source and a load of VSWR (or
// reflection coefficient) A and B can cause.
class MismatchCommand final : public Subcommand {
 public:
  std::string_view Name() const override { return "mismatch"; }

  void AddTo(CLI::App& command) override {
    command.add_option("A", source_)->required();
    command.add_option("B", load_)->required();
    command.add_flag("--coef", coefficients_);
  }

  SubcommandReading Read(const CLI::App&, const std::string& context,
                                            const Presentation& presentation) const override {
    // When HalfBatchEntry returns a word, the pair is refused with a usage error that quotes it.
    if (const std::optional<std::string> given = HalfBatchEntry(std::array{source_, load_})) {
      return UsageError{context + Shown(*given) +
                        ": a batch reads both A and B from standard input, as - -"};
    }
    // --coef switches both A and B to coefficients, and the kind's index into kReflectionKindNames
    // gives the setting text below.
    const ReflectionInput kind = coefficients_ ? kCoefficientInput : kVswrInput;
    return Invocation{
        MismatchLayout(),
        [kind, numbers = presentation.numbers](std::span<const std::string_view> entries) {
          return EvaluateMismatch(kind, entries[0], entries[1], numbers);
        },
        {source_, load_},
        {std::string(kReflectionKindNames[static_cast<std::size_t>(kind)])},
        presentation.format,
        "two numbers, A and B"};
  }

  CommandHelp Help() const override {
    return {{"mismatch A B [--coef]"},
            {"the largest and smallest level change in dB that a source and a load of",
             "VSWR A and B (reflection coefficients with --coef) can cause."},
            {{"--coef", "A and B are reflection coefficients, not VSWRs"}},
            "ombrix mismatch 1.5 2",
            "A B of - - read a pair per line of standard input, separated by blanks or tabs."};
  }

 private:
  std::string source_;
  std::string load_;
  bool coefficients_ = false;
};

}  // namespace

std::unique_ptr<Subcommand> MakeMismatchCommand() {
  return std::make_unique<MismatchCommand>();
}

}  // namespace ombrix::cli
