/*
 * Turns `link FREQ DISTANCE` into an Invocation that gives the free-space path loss, plus the
 * received power when --tx is given. Read checks the batch pair and resolves the power unit. It
 * then gathers LinkSettings and the setting texts, which go into the closure and the record
 * respectively. Whether a power is set decides both the layout, through LinkLayout, and the
 * panel's power entry, through EvaluateLink, so the two always agree.
 */
#include "cli/commands/link_command.h"

#include <array>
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

// The received layout adds the two transmitter settings and the rows up to kLinkRowCount. The path
// loss layout stops at kLinkRowCountWithoutPower.
const RecordLayout& LinkLayout(bool withTransmitter) {
  static const RecordLayout pathLoss{{"frequency", "distance"},
                                     {"gt", "gr"},
                                     false,
                                     Quantities(kLinkRowCountWithoutPower, LinkRowName)};
  static const RecordLayout received{{"frequency", "distance"},
                                     {"gt", "gr", "tx", "tx unit"},
                                     false,
                                     Quantities(kLinkRowCount, LinkRowName)};
  return withTransmitter ? received : pathLoss;
}

// The entries other than the frequency and the distance, the same for every evaluation.
struct LinkSettings {
  std::string transmitGain;
  std::string receiveGain;
  std::optional<std::string> power;
  // Only read when power is set. Read overwrites it with the unit given to --tx.
  LevelUnit powerUnit = kDbm;
};

EvaluationRecord EvaluateLink(const LinkSettings& settings, std::string_view frequency,
                              std::string_view distance, const ResultFormat& format) {
  std::optional<EntryInUnit> power;
  // Without a power the panel gets none, and the results use the path loss layout.
  if (settings.power) power = EntryInUnit{*settings.power, settings.powerUnit};
  MemoryLinkPanel panel(FrequencyEntry(frequency), DistanceEntry(distance), settings.transmitGain,
                        settings.receiveGain, std::move(power));
  const NamedEntry named[] = {
      {&panel.FrequencyEntry(), "FREQ", frequency},
      {&panel.DistanceEntry(), "DISTANCE", distance},
      {&panel.TransmitGainEntry(), "gt", settings.transmitGain},
      {&panel.ReceiveGainEntry(), "gr", settings.receiveGain},
      {&panel.PowerEntry(), "tx",
       settings.power ? std::string_view(*settings.power) : std::string_view()}};
  return Run(panel, format, CalculateLink, LinkLayout(settings.power.has_value()).results, named);
}

// `ombrix link FREQ DISTANCE [--tx P UNIT] [--gt DBI] [--gr DBI]`: the free-space path loss
// between two antennas, and with a transmitter's power the power received.
class LinkCommand final : public Subcommand {
 public:
  std::string_view Name() const override { return "link"; }

  void AddTo(CLI::App& command) override {
    command.add_option("FREQ", frequency_)->required();
    command.add_option("DISTANCE", distance_)->required();
    // The option takes exactly two words, P then UNIT. When --tx is repeated, the last pair is
    // kept.
    command.add_option("--tx", transmitter_)
        ->expected(2)
        ->type_name("P UNIT")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    AddValueOption(command, "--gt", transmitGain_, "DBI");
    AddValueOption(command, "--gr", receiveGain_, "DBI");
  }

  SubcommandReading Read(const CLI::App& command, const std::string& context,
                         const Presentation& presentation) const override {
    if (const std::optional<std::string> given =
            HalfBatchEntry(std::array{frequency_, distance_})) {
      return UsageError{context + Shown(*given) +
                        ": a batch reads both FREQ and DISTANCE from standard input, as - -"};
    }
    LinkSettings settings{transmitGain_, receiveGain_, std::nullopt};
    std::vector<std::string> settingTexts{transmitGain_, receiveGain_};
    // Since --tx expects two values, transmitter_ holds P at index 0 and UNIT at index 1 whenever
    // the option was given.
    if (command.count("--tx") > 0) {
      const std::variant<LevelUnit, UsageError> unit = ReadPowerUnit(context, transmitter_[1]);
      if (const auto* error = std::get_if<UsageError>(&unit)) return *error;
      settings.power = transmitter_[0];
      settings.powerUnit = std::get<LevelUnit>(unit);
      // The setting texts follow the received layout's order, gt, gr, tx, tx unit. The unit is
      // written by its name from LevelUnitNames, not as it was typed.
      settingTexts.insert(settingTexts.end(),
                          {transmitter_[0], LevelUnitNames.Name(settings.powerUnit)});
    }
    // Read before settings is moved into the closure.
    const bool withTransmitter = settings.power.has_value();
    return Invocation{LinkLayout(withTransmitter),
                      [settings = std::move(settings),
                       numbers = presentation.numbers](std::span<const std::string_view> entries) {
                        // entries[0] and entries[1] are FREQ and DISTANCE, from the command line
                        // or from one line of a batch.
                        return EvaluateLink(settings, entries[0], entries[1], numbers);
                      },
                      {frequency_, distance_},
                      std::move(settingTexts),
                      presentation.format,
                      "two words, FREQ and DISTANCE"};
  }

  CommandHelp Help() const override {
    return {{"link FREQ DISTANCE [--tx P UNIT] [--gt DBI] [--gr DBI]"},
            {"the free-space path loss [dB] = 20 log10(4 pi DISTANCE / lambda) between",
             "two antennas at the frequency FREQ (its unit " + FrequencyUnitList() + ",",
             "Hz where none is) and DISTANCE (its unit " + LengthUnitList() + ", m where",
             "none is); with --tx the received power [dBm, W] = P + gt + gr - path loss."},
            {{"--tx P UNIT", "the transmitter's power P in dBm, dBW, mW or W"},
             {"--gt DBI", "the transmitting antenna's gain in dBi (0)"},
             {"--gr DBI", "the receiving antenna's gain in dBi (0)"}},
            "ombrix link 2.4GHz 100m --tx 20 dBm --gt 2 --gr 2",
            "FREQ DISTANCE of - - read a pair per line of standard input, separated by\n"
            "blanks or tabs."};
  }

 private:
  std::string frequency_;
  std::string distance_;
  std::vector<std::string> transmitter_;
  // Antenna gains of 0 dBi unless --gt or --gr is given.
  std::string transmitGain_ = "0";
  std::string receiveGain_ = "0";
};

}  // namespace

std::unique_ptr<Subcommand> MakeLinkCommand() {
  return std::make_unique<LinkCommand>();
}

}  // namespace ombrix::cli
