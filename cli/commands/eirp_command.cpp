/*
 * Reads the eirp subcommand. P and UNIT are positional, --gain is demanded by Read rather than by
 * CLI11, and --loss and --distance are optional. Read turns UNIT into a LevelUnit and packs the
 * fixed texts into an EirpSettings that the evaluator captures. P is passed as the only entry, so
 * a P of - can vary from line to line. Whether --distance was given picks one of two cached
 * layouts, the longer one holding kEirpRowCount rows.
 */
#include "cli/commands/eirp_command.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <CLI/CLI.hpp>

#include "arithmetic/level_units.h"
#include "calculators/memory_panels.h"
#include "cli/command_words.h"
#include "cli/commands/radio_words.h"
#include "cli/panel_evaluation.h"

namespace ombrix::cli {
namespace {

// Both layouts are built on the first call. The one without a distance has
// kEirpRowCountWithoutDistance result rows against kEirpRowCount for the other.
const RecordLayout& EirpLayout(bool atDistance) {
  static const RecordLayout withoutDistance{{"power"},
                                            {"unit", "gain", "loss"},
                                            false,
                                            Quantities(kEirpRowCountWithoutDistance, EirpRowName)};
  static const RecordLayout withDistance{{"power"},
                                         {"unit", "gain", "loss", "distance"},
                                         false,
                                         Quantities(kEirpRowCount, EirpRowName)};
  return atDistance ? withDistance : withoutDistance;
}

// The entries other than the power, the same for every evaluation.
struct EirpSettings {
  LevelUnit unit;
  std::string gain;
  std::string loss;
  // Empty when --distance was absent. A distance given as an empty text still counts as present.
  std::optional<std::string> distance;
};

EvaluationRecord EvaluateEirp(const EirpSettings& settings, std::string_view power,
                              const ResultFormat& format) {
  std::optional<EntryInUnit> distance;
  // A distance is parsed with its length unit only when it was given; otherwise the panel gets no
  // distance entry.
  if (settings.distance) distance = DistanceEntry(*settings.distance);
  MemoryEirpPanel panel({std::string(power), settings.unit}, settings.gain, settings.loss,
                        std::move(distance));
  // Without a distance, the named list still includes the distance entry, with an empty text.
  const NamedEntry named[] = {
      {&panel.PowerEntry(), "P", power},
      {&panel.GainEntry(), "gain", settings.gain},
      {&panel.LossEntry(), "loss", settings.loss},
      {&panel.DistanceEntry(), "distance",
       settings.distance ? std::string_view(*settings.distance) : std::string_view()}};
  // The layout is picked by the same presence test that Read uses, so the result rows match what
  // the panel computes.
  return Run(panel, format, CalculateEirp, EirpLayout(settings.distance.has_value()).results,
             named);
}

// `ombrix eirp P UNIT --gain DBI [--loss DB] [--distance D]`: the power a transmitter of P
// radiates through a loss and an antenna, and the field it makes at a distance.
class EirpCommand final : public Subcommand {
 public:
  std::string_view Name() const override { return "eirp"; }

  void AddTo(CLI::App& command) override {
    command.add_option("P", power_)->required();
    command.add_option("UNIT", unit_)->required();
    AddValueOption(command, "--gain", gain_, "DBI");
    AddValueOption(command, "--loss", loss_, "DB");
    AddValueOption(command, "--distance", distance_, "D");
  }

  SubcommandReading Read(const CLI::App& command, const std::string& context,
                         const Presentation& presentation) const override {
    // A bad UNIT returns at once, before the gain check, so its error is the one reported.
    const std::variant<LevelUnit, UsageError> unit = ReadPowerUnit(context, unit_);
    if (const auto* error = std::get_if<UsageError>(&unit)) return *error;
    // --gain has no default, unlike --loss, so its absence is a usage error here.
    if (command.count("--gain") == 0) {
      return UsageError{context + "needs the antenna's gain, --gain DBI"};
    }
    EirpSettings settings{std::get<LevelUnit>(unit), gain_, loss_, std::nullopt};
    // The unit is shown by the name LevelUnitNames gives for the parsed unit, not as the word was
    // typed.
    std::vector<std::string> settingTexts{LevelUnitNames.Name(settings.unit), gain_, loss_};
    // A distance counts as present only if the option was used, not merely because distance_ holds
    // text.
    if (command.count("--distance") > 0) {
      settings.distance = distance_;
      settingTexts.push_back(distance_);
    }
    const bool atDistance = settings.distance.has_value();
    return Invocation{EirpLayout(atDistance),
                      [settings = std::move(settings),
                       numbers = presentation.numbers](std::span<const std::string_view> entries) {
                        return EvaluateEirp(settings, entries[0], numbers);
                      },
                      {power_},
                      std::move(settingTexts),
                      presentation.format,
                      {}};
  }

  CommandHelp Help() const override {
    return {{"eirp P UNIT --gain DBI [--loss DB] [--distance D]"},
            {"EIRP [dBm, dBW, W] = P - loss + gain of a transmitter's power P in UNIT",
             "(dBm, dBW, mW or W) through a loss to an antenna, ERP [dBm, W] = EIRP -",
             "2.15 dB; at a distance D (its unit " + LengthUnitList() + " after the number,",
             "m where none is) also the electric field [V/m, dBuV/m] = sqrt(30 EIRP) / D",
             "and the power density [W/m2] = EIRP / (4 pi D^2)."},
            {{"--gain DBI", "the antenna's gain in dBi"},
             {"--loss DB", "the loss between transmitter and antenna in dB (0)"},
             {"--distance D", "the distance at which to show the field"}},
            "ombrix eirp 30 dBm --gain 0 --distance 3m",
            "A P of - reads one P per line of standard input."};
  }

 private:
  std::string power_;
  std::string unit_;
  std::string gain_;
  // The loss is 0 dB when --loss is absent.
  std::string loss_ = "0";
  std::string distance_;
};

}  // namespace

std::unique_ptr<Subcommand> MakeEirpCommand() {
  return std::make_unique<EirpCommand>();
}

}  // namespace ombrix::cli
