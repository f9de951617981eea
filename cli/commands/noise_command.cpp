/*
 * Reads the `noise` subcommand into NoiseSettings and returns an Invocation whose evaluator builds
 * a fresh MemoryNoisePanel for each bandwidth entry and runs CalculateNoise through Run. The
 * figure options map to NoiseFigureForm by position: index i in kFigureOptions is form i + 1,
 * after kNone. NoiseLayout and EvaluateNoise both use this to recover an option's name without its
 * dashes. Read accepts at most one figure option and --snr only with one. It then lists the
 * setting texts in the order NoiseLayout lists the setting names: temperature, figure, snr. Only
 * the bandwidth varies between entries.
 */
#include "cli/commands/noise_command.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>

#include "calculators/memory_panels.h"
#include "cli/command_words.h"
#include "cli/commands/radio_words.h"
#include "cli/panel_evaluation.h"

namespace ombrix::cli {
namespace {

// The options that give a noise figure, one of which may be given, in the order of the forms
// after kNone.
constexpr std::array<std::string_view, 3> kFigureOptions{"--nf", "--factor", "--te"};

// The noise figure as given, and the signal-to-noise ratio where there is one.
struct NoiseSettings {
  std::string temperature;
  // kNone when no figure option is given; otherwise the option's index in kFigureOptions plus one.
  NoiseFigureForm form;
  std::string figure;
  // Present only when --snr was given alongside a figure option.
  std::optional<std::string> signalToNoise;
};

// Names the one entry bandwidth and the settings temperature, then the figure option's name, then
// snr, in the order Read pushes the setting texts. The row count depends on the form and on
// whether there is an SNR.
RecordLayout NoiseLayout(const NoiseSettings& settings) {
  RecordLayout layout{{"bandwidth"}, {"temperature"}, false, {}};
  if (settings.form != NoiseFigureForm::kNone) {
    // For example --factor is form 2, index 1, and gives the setting name factor.
    const std::string_view option = kFigureOptions[static_cast<std::size_t>(settings.form) - 1];
    layout.settingNames.emplace_back(option.substr(2));
  }
  if (settings.signalToNoise) layout.settingNames.emplace_back("snr");
  layout.results =
      Quantities(NoiseRowCount(settings.form, settings.signalToNoise.has_value()), NoiseRowName);
  return layout;
}

EvaluationRecord EvaluateNoise(const NoiseSettings& settings, std::string_view bandwidth,
                               const std::vector<Quantity>& quantities,
                               const ResultFormat& format) {
  // FrequencyEntry splits the unit off the bandwidth word, so 25kHz reaches the panel as 25 in
  // kilohertz.
  MemoryNoisePanel panel(FrequencyEntry(bandwidth), settings.temperature, settings.form,
                         settings.figure, settings.signalToNoise);
  // Empty when no figure is given, as that entry's text then is.
  const std::string figureName =
      settings.form == NoiseFigureForm::kNone
          ? std::string()
          : std::string(kFigureOptions[static_cast<std::size_t>(settings.form) - 1].substr(2));
  // The bandwidth is quoted with its unit: a position within its number is one within the word.
  const NamedEntry entries[] = {
      {&panel.BandwidthEntry(), "BANDWIDTH", bandwidth},
      {&panel.TemperatureEntry(), "temperature", settings.temperature},
      {&panel.FigureEntry(), figureName, settings.figure},
      {&panel.SignalToNoiseEntry(), "snr",
       settings.signalToNoise ? std::string_view(*settings.signalToNoise) : std::string_view()}};
  return Run(panel, format, CalculateNoise, quantities, entries);
}

// `ombrix noise BANDWIDTH [--nf DB | --factor F | --te K] [--snr DB] [--temperature K]`.
class NoiseCommand final : public Subcommand {
 public:
  std::string_view Name() const override { return "noise"; }

  void AddTo(CLI::App& command) override {
    command.add_option("BANDWIDTH", bandwidth_)->required();
    AddValueOption(command, "--nf", figures_[0], "DB");
    AddValueOption(command, "--factor", figures_[1], "F");
    AddValueOption(command, "--te", figures_[2], "K");
    AddValueOption(command, "--snr", signalToNoise_, "DB");
    AddValueOption(command, "--temperature", temperature_, "K");
  }

  SubcommandReading Read(const CLI::App& command, const std::string& context,
                         const Presentation& presentation) const override {
    NoiseSettings settings{temperature_, NoiseFigureForm::kNone, {}, {}};
    // Walks the options in kFigureOptions order, and the second one present is refused by its own
    // name. So --nf 3 --te 300 is refused as --te.
    for (std::size_t option = 0; option < kFigureOptions.size(); ++option) {
      if (command.count(std::string(kFigureOptions[option])) == 0) continue;
      if (settings.form != NoiseFigureForm::kNone) {
        return UsageError{context + std::string(kFigureOptions[option]) +
                          ": the noise figure is given once, by --nf, --factor or --te"};
      }
      settings.form = static_cast<NoiseFigureForm>(option + 1);
      settings.figure = figures_[option];
    }
    // --snr without a figure option is refused, whatever its word.
    if (command.count("--snr") > 0) {
      if (settings.form == NoiseFigureForm::kNone) {
        return UsageError{context +
                          "--snr: a sensitivity needs a noise figure, by --nf, "
                          "--factor or --te"};
      }
      settings.signalToNoise = signalToNoise_;
    }
    // Temperature is always a setting, 290 when --temperature is absent. The figure and SNR texts
    // follow only when present.
    std::vector<std::string> settingTexts{temperature_};
    if (settings.form != NoiseFigureForm::kNone) settingTexts.push_back(settings.figure);
    if (settings.signalToNoise) settingTexts.push_back(*settings.signalToNoise);
    // The layout is taken here, before the capture below moves settings into the evaluator.
    RecordLayout layout = NoiseLayout(settings);
    return Invocation{layout,
                      [settings = std::move(settings), quantities = layout.results,
                       numbers = presentation.numbers](std::span<const std::string_view> entries) {
                        return EvaluateNoise(settings, entries[0], quantities, numbers);
                      },
                      {bandwidth_},
                      std::move(settingTexts),
                      presentation.format,
                      {}};
  }

  CommandHelp Help() const override {
    return {
        {"noise BANDWIDTH [--nf DB | --factor F | --te K] [--snr DB]", "      [--temperature K]"},
        {"the thermal noise k T B of BANDWIDTH from a source at --temperature K",
         "(290), in dBm and W, with k = 1.380649e-23 J/K. BANDWIDTH is a number with",
         "an optional unit " + FrequencyUnitList() + ": 1MHz, 25kHz, 1e6. A noise figure,",
         "as NF in dB, as a noise factor F = 10^(NF/10) or as a noise temperature",
         "Te = 290 (F - 1) K, adds all three forms and the noise floor k (T + Te) B",
         "of the receiver fed by that source (thermal noise + NF at 290 K); --snr",
         "then adds the sensitivity, noise floor + SNR."},
        {{"--nf DB", "the noise figure in dB"},
         {"--factor F", "the noise figure as a noise factor, linear"},
         {"--te K", "the noise figure as a noise temperature in K"},
         {"--snr DB", "the signal-to-noise ratio the receiver needs, in dB"},
         {"--temperature K", "the source's temperature in K (290)"}},
        "ombrix noise 1MHz --nf 3 --snr 10",
        "A BANDWIDTH of - reads one BANDWIDTH per line of standard input."};
  }

 private:
  std::string bandwidth_;
  // Indexed like kFigureOptions; only the slot of the option given is read.
  std::array<std::string, 3> figures_;
  std::string signalToNoise_;
  std::string temperature_ = "290";
};

}  // namespace

// The returned command owns the fields AddTo binds through CLI11, so it must outlive the CLI::App
// that parses into them.
std::unique_ptr<Subcommand> MakeNoiseCommand() {
  return std::make_unique<NoiseCommand>();
}

}  // namespace ombrix::cli
