/*
 * Builds the antenna subcommand. CLI11 fills its fields from the words. Read then checks that
 * exactly one of --gain or --af was given and returns an Invocation whose evaluator builds a
 * memory panel for each frequency text and runs CalculateAntenna on it. Only FREQ is passed as an
 * entry; the gain or factor and the impedance go along as fixed texts.
 */
#include "cli/commands/antenna_command.h"

#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "calculators/memory_panels.h"
#include "cli/command_words.h"
#include "cli/commands/radio_words.h"
#include "cli/panel_evaluation.h"

namespace ombrix::cli {
namespace {

// Both layouts are built on the first call and shared by every later call. They differ only in
// naming the second setting gain or af.
const RecordLayout& AntennaLayout(AntennaGiven given) {
  static const std::vector<Quantity> rows = Quantities(kAntennaRowCount, AntennaRowName);
  static const RecordLayout gain{{"frequency"}, {"gain", "impedance"}, false, rows};
  static const RecordLayout factor{{"frequency"}, {"af", "impedance"}, false, rows};
  return given == AntennaGiven::kGain ? gain : factor;
}

EvaluationRecord EvaluateAntenna(AntennaGiven given, const std::string& gain,
                                 const std::string& impedance, std::string_view frequency,
                                 const ResultFormat& format) {
  // The gain text fills whichever entry `given` selects, and the named list calls that entry gain
  // or af to match the option the user gave.
  MemoryAntennaPanel panel(FrequencyEntry(frequency), given, gain, impedance);
  const NamedEntry named[] = {
      {&panel.FrequencyEntry(), "FREQ", frequency},
      {&panel.GainEntry(), given == AntennaGiven::kGain ? "gain" : "af", gain},
      {&panel.ImpedanceEntry(), "impedance", impedance}};
  return Run(panel, format, CalculateAntenna, AntennaLayout(given).results, named);
}

// `ombrix antenna FREQ (--gain DBI | --af DB/M) [--impedance Z]`: an antenna's factor and gain
// at a frequency, either from the other.
class AntennaCommand final : public Subcommand {
 public:
  std::string_view Name() const override { return "antenna"; }

  void AddTo(CLI::App& command) override {
    command.add_option("FREQ", frequency_)->required();
    AddValueOption(command, "--gain", gain_, "DBI");
    AddValueOption(command, "--af", factor_, "DB/M");
    AddValueOption(command, "--impedance", impedance_, "Z");
  }

  SubcommandReading Read(const CLI::App& command, const std::string& context,
                         const Presentation& presentation) const override {
    const bool byGain = command.count("--gain") > 0;
    const bool byFactor = command.count("--af") > 0;
    // Equal flags mean both or neither were given. Both gives an error naming --af; neither gives
    // one asking for either option.
    if (byGain == byFactor) {
      return UsageError{context + (byGain ? "--af: give the gain --gain or --af, not both"
                                          : "needs the gain --gain DBI or the antenna factor "
                                            "--af DB/M")};
    }
    const AntennaGiven given = byGain ? AntennaGiven::kGain : AntennaGiven::kAntennaFactor;
    // Only one of gain_ and factor_ was given, and its text travels on as `gain` whichever kind it
    // is.
    const std::string gain = byGain ? gain_ : factor_;
    // The lambda captures copies of the texts and the number format, so it keeps no reference to
    // this command's fields. entries[0] is the single FREQ text.
    return Invocation{AntennaLayout(given),
                      [given, gain, impedance = impedance_,
                       numbers = presentation.numbers](std::span<const std::string_view> entries) {
                        return EvaluateAntenna(given, gain, impedance, entries[0], numbers);
                      },
                      {frequency_},
                      {gain, impedance_},
                      presentation.format,
                      {}};
  }

  CommandHelp Help() const override {
    return {{"antenna FREQ (--gain DBI | --af DB/M) [--impedance Z]"},
            {"an antenna's factor [dB/m], gain [dBi] and linear, and effective aperture",
             "[m2] at the frequency FREQ (its unit " + FrequencyUnitList() + " after the",
             "number, Hz where none is), from the gain or from the antenna factor:",
             "AF = 20 log10(sqrt(4 pi Z0 / (Z G)) / lambda), Z0 = 376.730313668 ohms,",
             "aperture = lambda^2 G / (4 pi)."},
            {{"--gain DBI", "the antenna's gain in dBi"},
             {"--af DB/M", "its antenna factor in dB/m instead"},
             {"--impedance Z", "the impedance of its load in ohms (50)"}},
            "ombrix antenna 100MHz --gain 0",
            "A FREQ of - reads one FREQ per line of standard input."};
  }

 private:
  std::string frequency_;
  std::string gain_;
  std::string factor_;
  // The load impedance is 50 ohms when --impedance is absent.
  std::string impedance_ = "50";
};

}  // namespace

std::unique_ptr<Subcommand> MakeAntennaCommand() {
  return std::make_unique<AntennaCommand>();
}

}  // namespace ombrix::cli
