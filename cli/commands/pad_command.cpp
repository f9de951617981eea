/*
 * Reads the `pad` subcommand in one of two modes and returns an Invocation whose evaluator builds
 * a fresh MemoryPadPanel for each entry and runs CalculatePad through Run. With --to, the entry is
 * the lower impedance Z2 and the pad is minimum-loss. Without it, the entry is the attenuation DB,
 * with resistors exact or rounded to E24 or E96. Read refuses words that belong to the other mode
 * before choosing. Each mode builds its own layout, whose rows PadQuantities takes from
 * PadRowCount and PadRowName for that kind and series.
 */
#include "cli/commands/pad_command.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>

#include "calculators/memory_panels.h"
#include "cli/command_words.h"
#include "cli/panel_evaluation.h"
#include "cli/word_spelling.h"

namespace ombrix::cli {
namespace {

// Case is ignored, so e96 gives kE96. Any other word, the empty one included, gives nothing, and
// kExact is never returned.
std::optional<ResistorSeries> FindSeries(std::string_view word) {
  if (EqualIgnoringCase(word, "E24")) return ResistorSeries::kE24;
  if (EqualIgnoringCase(word, "E96")) return ResistorSeries::kE96;
  return std::nullopt;
}

// One quantity per row for the kind and series, with the row's name and unit copied into owned
// strings.
std::vector<Quantity> PadQuantities(PadKind kind, ResistorSeries series) {
  std::vector<Quantity> quantities;
  for (int row = 0; row < PadRowCount(kind, series); ++row) {
    const RowName name = PadRowName(kind, row);
    quantities.push_back({std::string(name.quantity), std::string(name.unit)});
  }
  return quantities;
}

EvaluationRecord EvaluateAttenuator(std::string_view attenuation, std::string_view impedance,
                                    ResistorSeries series, const std::vector<Quantity>& quantities,
                                    const ResultFormat& format) {
  MemoryPadPanel panel(std::string(attenuation), std::string(impedance), series);
  const NamedEntry entries[] = {{&panel.AttenuationEntry(), "DB", attenuation},
                                {&panel.ImpedanceEntry(), "impedance", impedance}};
  return Run(panel, format, CalculatePad, quantities, entries);
}

EvaluationRecord EvaluateMinimumLoss(std::string_view lower, std::string_view impedance,
                                     const std::vector<Quantity>& quantities,
                                     const ResultFormat& format) {
  // MinimumLoss takes the impedance before the lower impedance, the reverse of this function's
  // parameters.
  MemoryPadPanel panel(MemoryPadPanel::MinimumLoss{std::string(impedance), std::string(lower)});
  const NamedEntry entries[] = {{&panel.LowerImpedanceEntry(), "Z2", lower},
                                {&panel.ImpedanceEntry(), "impedance", impedance}};
  return Run(panel, format, CalculatePad, quantities, entries);
}

// `ombrix pad DB [--impedance Z] [--series E24|E96]` and `ombrix pad --to Z2 [--impedance Z]`.
class PadCommand final : public Subcommand {
 public:
  std::string_view Name() const override { return "pad"; }

  void AddTo(CLI::App& command) override {
    // DB is left optional here and checked in Read, since --to replaces it. attenuation_ stays
    // empty when DB is absent.
    command.add_option("DB", attenuation_);
    AddValueOption(command, "--impedance", impedance_, "Z");
    AddValueOption(command, "--series", series_, "E24|E96");
    AddValueOption(command, "--to", lowerImpedance_, "Z2");
  }

  SubcommandReading Read(const CLI::App& command, const std::string& context,
                         const Presentation& presentation) const override {
    // --to decides the mode before DB is checked. With --to, DB and --series are refused; without
    // it, DB must be there.
    if (command.count("--to") > 0) {
      if (attenuation_) {
        return UsageError{context + Shown(*attenuation_) + ": a pad --to Z2 takes no DB"};
      }
      if (command.count("--series") > 0) {
        return UsageError{context + "--series: only an attenuator of DB takes it"};
      }
      return MinimumLossPad(presentation);
    }
    if (!attenuation_) return UsageError{context + "DB or --to Z2 is required"};
    // kExact, no rounding, unless --series names a known series. E12 or any other word is refused
    // with the word quoted.
    ResistorSeries series = ResistorSeries::kExact;
    if (command.count("--series") > 0) {
      const std::optional<ResistorSeries> found = FindSeries(series_);
      if (!found) {
        return UsageError{context + "--series " + Shown(series_) + ": expected E24 or E96"};
      }
      series = *found;
    }
    return Attenuator(series, presentation);
  }

  CommandHelp Help() const override {
    return {{"pad (DB [--series E24|E96] | --to Z2) [--impedance Z]"},
            {"the resistors of a symmetric attenuator of DB dB in Z ohms (50),",
             "with K = 10^(DB/20): Pi shunt Z (K + 1)/(K - 1) and series",
             "Z (K^2 - 1)/(2K), T series Z (K - 1)/(K + 1) and shunt 2 Z K/(K^2 - 1).",
             "With --series, each resistor rounded to the nearest value of the",
             "series by ratio (IEC 60063), then the attenuation and return loss the",
             "rounded resistors give between Z and Z. With --to, the minimum-loss",
             "pad from Z to Z2 < Z: the series resistor sqrt(Z (Z - Z2)) on the",
             "side of Z, the shunt resistor Z2 sqrt(Z/(Z - Z2)) across Z2, and the",
             "loss 20 log10(sqrt(Z/Z2) + sqrt(Z/Z2 - 1)) in dB."},
            {{"--impedance Z", "the impedance in ohms (50)"},
             {"--series E24|E96", "round the resistors to a series of preferred values"},
             {"--to Z2", "the minimum-loss pad to a lower impedance Z2 in ohms"}},
            "ombrix pad 6 --series E24",
            "A DB (or a Z2 of --to) of - reads one per line of standard input."};
  }

 private:
  // Read calls this only once attenuation_ holds a word, and that word becomes the single entry.
  Invocation Attenuator(ResistorSeries series, const Presentation& presentation) const {
    // The entry is named db, and the settings are impedance and, when rounding, series. The series
    // text is written E24 or E96 whatever case was typed.
    RecordLayout layout{{"db"}, {"impedance"}, false, PadQuantities(PadKind::kAttenuator, series)};
    std::vector<std::string> settings{impedance_};
    if (series != ResistorSeries::kExact) {
      layout.settingNames.emplace_back("series");
      settings.push_back(series == ResistorSeries::kE24 ? "E24" : "E96");
    }
    // The evaluator captures copies of the impedance word and the series, so every entry runs with
    // the same settings.
    return {layout,
            [impedance = impedance_, series, quantities = layout.results,
             numbers = presentation.numbers](std::span<const std::string_view> entries) {
              return EvaluateAttenuator(entries[0], impedance, series, quantities, numbers);
            },
            {*attenuation_},
            std::move(settings),
            presentation.format,
            {}};
  }

  Invocation MinimumLossPad(const Presentation& presentation) const {
    // The entry is --to's word, named z2. The impedance is the one setting, and rounding never
    // applies.
    RecordLayout layout{
        {"z2"}, {"impedance"}, false, PadQuantities(PadKind::kMinimumLoss, ResistorSeries::kExact)};
    return {layout,
            [impedance = impedance_, quantities = layout.results,
             numbers = presentation.numbers](std::span<const std::string_view> entries) {
              return EvaluateMinimumLoss(entries[0], impedance, quantities, numbers);
            },
            {lowerImpedance_},
            {impedance_},
            presentation.format,
            {}};
  }

  std::optional<std::string> attenuation_;
  // The default of 50 ohms, used as the setting text when --impedance is absent.
  std::string impedance_ = "50";
  // Read only when --series was counted, so an empty word never reaches FindSeries.
  std::string series_;
  std::string lowerImpedance_;
};

}  // namespace

// The command owns the fields its options write into, so keep it alive for as long as its CLI::App
// parses.
std::unique_ptr<Subcommand> MakePadCommand() {
  return std::make_unique<PadCommand>();
}

}  // namespace ombrix::cli
