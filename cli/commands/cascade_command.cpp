/*
 * Reads the cascade subcommand. Each STAGE word is split at its colons into GAIN, NF and perhaps
 * OIP3, and the stages are checked and flattened into one list of entry texts. The Invocation's
 * evaluator rebuilds the stages from that flat list each time it runs. A ChainShape carries what
 * the evaluator needs besides the numbers: the stage words, and whether every stage gives an OIP3.
 * The layout's entry names and result rows both depend on the stage count, so they are built for
 * each invocation.
 */
#include "cli/commands/cascade_command.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>

#include "calculators/memory_panels.h"
#include "cli/command_words.h"
#include "cli/panel_evaluation.h"

namespace ombrix::cli {
namespace {

// A stage word split at its colons: GAIN, NF and OIP3, the last two perhaps missing.
std::vector<std::string> StageParts(const std::string& word) {
  // Every colon ends a part. "20:3:30" gives {"20", "3", "30"}, "20" gives {"20"}, "20::" gives
  // {"20", "", ""}, and an empty word gives one empty part.
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t colon = word.find(':'); colon != std::string::npos;
       colon = word.find(':', start)) {
    parts.push_back(word.substr(start, colon - start));
    start = colon + 1;
  }
  parts.push_back(word.substr(start));
  return parts;
}

// The shape of the chain: how many stages, whether each gives its OIP3, and the words that
// name a stage without a noise figure in a message.
struct ChainShape {
  std::vector<std::string> stageWords;
  // True only when every stage has three parts. Then each stage takes three entries; otherwise it
  // takes two, and any OIP3 some stages did give is dropped by the resize in Read.
  bool hasIntercepts;

  std::size_t StageCount() const { return stageWords.size(); }
  std::size_t EntriesPerStage() const { return hasIntercepts ? 3 : 2; }
};

RecordLayout CascadeLayout(const ChainShape& shape) {
  RecordLayout layout;
  // Entry names run gain 1, nf 1, oip3 1, gain 2 and so on, which is the order in which Read
  // flattens the entries.
  for (std::size_t stage = 1; stage <= shape.StageCount(); ++stage) {
    const std::string number = " " + std::to_string(stage);
    layout.entryNames.push_back("gain" + number);
    layout.entryNames.push_back("nf" + number);
    if (shape.hasIntercepts) layout.entryNames.push_back("oip3" + number);
  }
  const int stages = static_cast<int>(shape.StageCount());
  // The fixed result rows come first, as many as FirstStageShareRow gives for this kind of chain.
  // One share row per stage follows, so three stages add three share rows.
  for (int row = 0; row < FirstStageShareRow(shape.hasIntercepts); ++row) {
    const RowName name = CascadeRowName(row);
    layout.results.push_back({std::string(name.quantity), std::string(name.unit)});
  }
  for (int stage = 0; stage < stages; ++stage)
    layout.results.push_back({StageShareQuantity(stage), std::string(kStageShareUnit)});
  return layout;
}

// The entries, GAIN, NF and perhaps OIP3 of each stage in turn.
EvaluationRecord EvaluateCascade(const ChainShape& shape, std::span<const std::string_view> values,
                                 const std::vector<Quantity>& quantities,
                                 const ResultFormat& format) {
  const std::size_t perStage = shape.EntriesPerStage();
  std::vector<MemoryCascadePanel::Stage> stages;
  // values holds perStage texts for each stage, back to back. With two stages and intercepts,
  // values[3] to values[5] are the second stage's GAIN, NF and OIP3.
  for (std::size_t first = 0; first < values.size(); first += perStage) {
    stages.push_back({std::string(values[first]), std::string(values[first + 1]),
                      shape.hasIntercepts ? std::string(values[first + 2]) : std::string()});
  }
  MemoryCascadePanel panel(stages, shape.hasIntercepts);
  std::vector<NamedEntry> entries;
  for (std::size_t stage = 0; stage < stages.size(); ++stage) {
    // A single stage is named plainly GAIN and NF; with more than one stage, each name gets its
    // stage number, as in GAIN 2.
    const std::string number = stages.size() > 1 ? " " + std::to_string(stage + 1) : "";
    const int index = static_cast<int>(stage);
    // The figure is empty when the stage word had no colon, because Read pads missing parts with
    // empty texts.
    const std::string_view figure = values[stage * perStage + 1];
    entries.push_back({&panel.GainEntry(index), "GAIN" + number, values[stage * perStage]});
    // A stage without a noise figure is named by its word as given.
    if (figure.empty()) {
      entries.push_back(
          {&panel.NoiseFigureEntry(index), "STAGE" + number, shape.stageWords[stage]});
    } else {
      entries.push_back({&panel.NoiseFigureEntry(index), "NF" + number, figure});
    }
    if (shape.hasIntercepts) {
      entries.push_back(
          {&panel.InterceptEntry(index), "OIP3" + number, values[stage * perStage + 2]});
    }
  }
  return Run(panel, format, CalculateCascade, quantities, entries);
}

// `ombrix cascade GAIN:NF[:OIP3] ...`: a chain of stages in signal order.
class CascadeCommand final : public Subcommand {
 public:
  std::string_view Name() const override { return "cascade"; }

  void AddTo(CLI::App& command) override { command.add_option("STAGE", stageWords_); }

  SubcommandReading Read(const CLI::App&, const std::string& context,
                         const Presentation& presentation) const override {
    // STAGE is not marked required on the option, so its absence is reported here.
    if (stageWords_.empty()) return UsageError{context + "GAIN:NF[:OIP3] is required"};
    std::vector<std::vector<std::string>> stages;
    for (const std::string& word : stageWords_) {
      stages.push_back(StageParts(word));
      // More than two colons give too many parts; fewer parts are padded further on.
      if (stages.back().size() > 3) {
        return UsageError{context + Shown(word) + ": a stage is GAIN:NF or GAIN:NF:OIP3"};
      }
    }
    ChainShape shape{stageWords_, std::ranges::all_of(
                                      stages, [](const auto& parts) { return parts.size() == 3; })};
    // A batch is any stage with a "-" part. Each stage must then have at least GAIN and NF, so
    // that every line supplies a number for each of them.
    const bool batch = std::ranges::any_of(stages, [](const std::vector<std::string>& parts) {
      return std::ranges::find(parts, kStandardInput) != parts.end();
    });
    for (std::size_t stage = 0; stage < stages.size(); ++stage) {
      if (batch && stages[stage].size() < 2) {
        return UsageError{context + Shown(stageWords_[stage]) +
                          ": a batch reads each stage as -:- or -:-:-"};
      }
    }
    std::vector<std::string> entries;
    // Padding every stage to EntriesPerStage gives all stages the same width, which the index
    // arithmetic in EvaluateCascade relies on.
    for (std::vector<std::string>& parts : stages) {
      parts.resize(shape.EntriesPerStage());  // a missing noise figure is left empty
      std::ranges::move(parts, std::back_inserter(entries));
    }
    // In a batch every entry must be "-". For example, -:-:30 among -:-:- stages is refused,
    // naming 30.
    if (const std::optional<std::string> given = HalfBatchEntry(entries)) {
      return UsageError{context + Shown(*given) +
                        ": a batch reads every GAIN, NF and OIP3 from standard input, each as -"};
    }
    RecordLayout layout = CascadeLayout(shape);
    // Describes how a batch line must look; three two-part stages give "6 numbers, GAIN, NF of
    // each stage".
    std::string lineShape = std::to_string(entries.size()) + " numbers, GAIN, NF" +
                            (shape.hasIntercepts ? " and OIP3" : "") + " of each stage";
    // The settings are empty because every number is an entry, and in a batch each one is read
    // from the line.
    return Invocation{layout,
                      [shape = std::move(shape), quantities = layout.results,
                       numbers = presentation.numbers](std::span<const std::string_view> values) {
                        return EvaluateCascade(shape, values, quantities, numbers);
                      },
                      std::move(entries),
                      {},
                      presentation.format,
                      std::move(lineShape)};
  }

  CommandHelp Help() const override {
    return {{"cascade GAIN:NF[:OIP3] [GAIN:NF[:OIP3] ...]"},
            {"a chain of stages in signal order, each with its gain and noise figure",
             "in dB and perhaps its output intercept OIP3 in dBm: the total gain, the",
             "noise figure by Friis, F = F1 + (F2 - 1)/G1 + (F3 - 1)/(G1 G2) + ...,",
             "the noise temperature 290 (F - 1) K; where every stage gives OIP3, the",
             "input and output IP3, 1/IIP3 = sum of (gain before stage i)/IIP3_i in",
             "mW with IIP3_i = OIP3_i/G_i; then each stage's share of F - 1 in %."},
            {},
            "ombrix cascade 20:3:30 -10:10:40 30:6:40",
            "Stages of -:- (or -:-:-) read the numbers of every stage from each line of\n"
            "standard input, separated by blanks or tabs."};
  }

 private:
  std::vector<std::string> stageWords_;
};

}  // namespace

std::unique_ptr<Subcommand> MakeCascadeCommand() {
  return std::make_unique<CascadeCommand>();
}

}  // namespace ombrix::cli
