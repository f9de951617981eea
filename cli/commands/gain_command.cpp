/*
 * Turns `gain VIN VOUT` into an Invocation with two entries and no settings. Each evaluation fills
 * a MemoryGainPanel with the pair and runs CalculateGain, which gives the three rows that
 * GainLayout names. In a batch both entries must be - so that each line of standard input gives a
 * pair.
 */
#include "cli/commands/gain_command.h"

#include <array>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "calculators/memory_panels.h"
#include "cli/command_words.h"
#include "cli/panel_evaluation.h"

namespace ombrix::cli {
namespace {

const RecordLayout& GainLayout() {
  // The order of the rows must match the indices kLinearGain, kVoltageGain and kPowerGain.
  // Reordering either side without the other fails to compile here.
  static_assert(kLinearGain == 0 && kVoltageGain == 1 && kPowerGain == 2);
  static const RecordLayout layout{
      {"vin", "vout"},
      {},
      false,
      {{"linear gain", ""}, {"voltage gain", "dB"}, {"power gain", "dB"}}};
  return layout;
}

EvaluationRecord EvaluateGain(std::string_view inputVoltage, std::string_view outputVoltage,
                              const ResultFormat& format) {
  MemoryGainPanel panel{std::string(inputVoltage), std::string(outputVoltage)};
  // VIN and VOUT are the words used for these entries, paired with the text given for each.
  const NamedEntry entries[] = {{&panel.InputVoltage(), "VIN", inputVoltage},
                                {&panel.OutputVoltage(), "VOUT", outputVoltage}};
  return Run(panel, format, CalculateGain, GainLayout().results, entries);
}

// `ombrix gain VIN VOUT`: the linear, voltage and power gain of VOUT over VIN.
class GainCommand final : public Subcommand {
 public:
  std::string_view Name() const override { return "gain"; }

  void AddTo(CLI::App& command) override {
    command.add_option("VIN", inputVoltage_)->required();
    command.add_option("VOUT", outputVoltage_)->required();
  }

  SubcommandReading Read(const CLI::App&, const std::string& context,
                                            const Presentation& presentation) const override {
    // A batch means both entries or neither. The word HalfBatchEntry returns is quoted in the
    // error.
    if (const std::optional<std::string> given =
            HalfBatchEntry(std::array{inputVoltage_, outputVoltage_})) {
      return UsageError{context + Shown(*given) +
                        ": a batch reads both VIN and VOUT from standard input, as - -"};
    }
    // The last string describes what each line of a batch must hold: two numbers.
    return Invocation{GainLayout(),
                      [numbers = presentation.numbers](std::span<const std::string_view> entries) {
                        return EvaluateGain(entries[0], entries[1], numbers);
                      },
                      {inputVoltage_, outputVoltage_},
                      {},
                      presentation.format,
                      "two numbers, VIN and VOUT"};
  }

  CommandHelp Help() const override {
    return {{"gain VIN VOUT"},
            {"the linear, voltage and power gain of VOUT over VIN."},
            {},
            "ombrix gain 1 2",
            "VIN VOUT of - - read a pair per line of standard input, separated by blanks or tabs."};
  }

 private:
  std::string inputVoltage_;
  std::string outputVoltage_;
};

}  // namespace

std::unique_ptr<Subcommand> MakeGainCommand() {
  return std::make_unique<GainCommand>();
}

}  // namespace ombrix::cli
