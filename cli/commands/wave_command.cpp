/*
 * Implements the wave subcommand. Read chooses between the velocity factor and the permittivity,
 * refuses both together, and returns an Invocation with one entry, VALUE, and one setting, the
 * velocity text. For each value, EvaluateWave tries to read a frequency first and then a length,
 * builds a MemoryWavePanel from the number and unit it found, and runs CalculateWave through Run
 * with the layout's results. A value with neither kind of unit gives a record with kEntryRefused
 * and one error, and no panel is built.
 */
#include "cli/commands/wave_command.h"

#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "arithmetic/scaled_units.h"
#include "calculators/memory_panels.h"
#include "cli/command_words.h"
#include "cli/commands/radio_words.h"
#include "cli/message_text.h"
#include "cli/panel_evaluation.h"
#include "entry/number_words.h"

namespace ombrix::cli {
namespace {

// The two layouts differ only in the setting's name, vf or er. All three are static, so the rows
// are built once and the returned reference stays valid.
const RecordLayout& WaveLayout(VelocityGiven velocity) {
  static const std::vector<Quantity> rows = Quantities(kWaveRowCount, WaveRowName);
  static const RecordLayout factor{{"value"}, {"vf"}, false, rows};
  static const RecordLayout permittivity{{"value"}, {"er"}, false, rows};
  return velocity == VelocityGiven::kVelocityFactor ? factor : permittivity;
}

// The value's kind and unit come from the unit written after its number: a frequency's in any
// case, a length's as written.
EvaluationRecord EvaluateWave(VelocityGiven velocity, const std::string& velocityEntry,
                              std::string_view value, const ResultFormat& format) {
  // A frequency is tried first, so a unit that reads as both kinds is taken as a frequency.
  WaveGiven given = WaveGiven::kFrequency;
  NumberAndUnit split = SplitFrequency(value);
  if (!split.unit) {
    given = WaveGiven::kWavelength;
    split = SplitLength(value);
  }
  // Reached with no unit only when neither the frequency reading nor the length reading found one.
  if (!split.unit) {
    EvaluationRecord record;
    record.status = kEntryRefused;
    // The error carries no position, since the whole VALUE is at fault.
    record.errors.push_back({"VALUE \"" + ShownText(value, value.size()) +
                                 "\": a frequency needs its unit, " + FrequencyUnitList() +
                                 ", a length " + LengthUnitList(),
                             std::nullopt});
    return record;
  }
  MemoryWavePanel panel(given, {std::string(split.number), *split.unit}, velocity, velocityEntry);
  // Ties each panel entry to the name and text its messages show; the setting's name follows the
  // chosen velocity.
  const NamedEntry named[] = {
      {&panel.ValueEntry(), "VALUE", value},
      {&panel.VelocityEntry(), velocity == VelocityGiven::kVelocityFactor ? "vf" : "er",
       velocityEntry}};
  return Run(panel, format, CalculateWave, WaveLayout(velocity).results, named);
}

// `ombrix wave VALUE [--vf V | --er E]`: a wave of a frequency or a wavelength on a line of
// velocity factor V or in a medium of relative permittivity E.
class WaveCommand final : public Subcommand {
 public:
  std::string_view Name() const override { return "wave"; }

  void AddTo(CLI::App& command) override {
    command.add_option("VALUE", value_)->required();
    AddValueOption(command, "--vf", velocityFactor_, "V");
    AddValueOption(command, "--er", permittivity_, "E");
  }

  SubcommandReading Read(const CLI::App& command, const std::string& context,
                         const Presentation& presentation) const override {
    // Using --er together with --vf is refused. Without --er, the velocity factor is used, and it
    // is "1" when --vf is absent too.
    const bool byPermittivity = command.count("--er") > 0;
    if (byPermittivity && command.count("--vf") > 0) {
      return UsageError{context + "--er: give the velocity factor --vf or --er, not both"};
    }
    const VelocityGiven velocity =
        byPermittivity ? VelocityGiven::kRelativePermittivity : VelocityGiven::kVelocityFactor;
    // Only the chosen option's text is passed on; with neither option, it is velocityFactor_'s
    // default.
    const std::string velocityEntry = byPermittivity ? permittivity_ : velocityFactor_;
    // VALUE is the single entry and the velocity text the single setting, matching WaveLayout's
    // one entry name and one setting name.
    return Invocation{WaveLayout(velocity),
                      [velocity, velocityEntry,
                       numbers = presentation.numbers](std::span<const std::string_view> entries) {
                        return EvaluateWave(velocity, velocityEntry, entries[0], numbers);
                      },
                      {value_},
                      {velocityEntry},
                      presentation.format,
                      {}};
  }

  CommandHelp Help() const override {
    return {{"wave VALUE [--vf V | --er E]"},
            {"a wave's frequency [Hz], wavelength, half and quarter wavelength [m] and",
             "period [s]. VALUE is a frequency with its unit " + FrequencyUnitList() + ",",
             "or a wavelength with its unit " + LengthUnitList() + ", written after",
             "the number, with or without a blank (\"2.4 GHz\"). The wave travels at",
             "v = c VF on a line, or v = c / sqrt(er) in a medium, c = 299792458 m/s."},
            {{"--vf V", "the velocity factor, above 0 and up to 1 (1)"},
             {"--er E", "the relative permittivity, 1 or more, instead"}},
            "ombrix wave 2.4GHz",
            "A VALUE of - reads one VALUE per line of standard input."};
  }

 private:
  std::string value_;
  // The velocity factor used when neither --vf nor --er is written.
  std::string velocityFactor_ = "1";
  std::string permittivity_;
};

}  // namespace

std::unique_ptr<Subcommand> MakeWaveCommand() {
  return std::make_unique<WaveCommand>();
}

}  // namespace ombrix::cli
