#include "cli/commands/scan_command.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "charts/chart_description.h"
#include "cli/command_words.h"
#include "cli/commands/level_unit_words.h"
#include "entry/number_words.h"
#include "cli/scan_run.h"
#include "sweeps/column_text.h"

namespace ombrix::cli {
namespace {

// A whole number from `least` up, as --column and --peaks take it.
std::optional<std::size_t> ReadWholeNumber(std::string_view word, std::size_t least) {
  std::size_t number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  if (error != std::errc() || end != word.data() + word.size() || number < least)
    return std::nullopt;
  return number;
}

// A finite number of at least `least`.
std::optional<long double> ReadNumberFrom(std::string_view word, long double least) {
  const std::optional<long double> number = ReadNumber(word);
  if (!number || std::isinf(*number) || *number < least) return std::nullopt;
  return number;
}

std::optional<long double> ReadPositive(std::string_view word) {
  const std::optional<long double> number = ReadNumber(word);
  if (!number || std::isinf(*number) || !(*number > 0)) return std::nullopt;
  return number;
}

class ScanCommand final : public Subcommand {
 public:
  std::string_view Name() const override { return "scan"; }

  void AddTo(CLI::App& command) override {
    command.add_option("FILE", file_)->required();
    AddValueOption(command, "--unit", unit_, "UNIT");
    AddValueOption(command, "--impedance", impedance_, "Z");
    AddValueOption(command, "--freq-unit", frequencyUnit_, "U");
    AddValueOption(command, "--column", column_, "N");
    command.add_option("--factor", factors_)
        ->type_name("FILE|DB")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    AddValueOption(command, "--gain", gain_, "FILE|DB");
    command.add_option("--distance", distanceWords_)->type_name("D1 D2")->expected(2);
    command.add_option("--limit", limits_)
        ->type_name("NAME|FILE")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    AddValueOption(command, "--margin", margin_, "DB");
    AddValueOption(command, "--detector", detector_, "pk|qp|av");
    AddValueOption(command, "--peaks", peaks_, "N");
    AddValueOption(command, "--peak-width", peakWidth_, "PERCENT");
    AddValueOption(command, "--plot", plot_, "FILE");
  }

  SubcommandReading Read(const CLI::App& command, const std::string& context,
                         const Presentation& presentation) const override {
    ScanRequest request;
    request.context = context;
    request.file = file_;
    request.factors = factors_;
    request.limits = limits_;
    request.format = presentation.format;
    if (command.count("--digits") > 0) request.digits = presentation.numbers.SignificantDigits();
    if (command.count("--gain") > 0) request.gain = gain_;
    if (std::optional<UsageError> error = ReadReading(command, context, request)) return *error;
    if (std::optional<UsageError> error = ReadJudging(command, context, request)) return *error;
    return DirectRun([request](int input, OutputChannel& out, OutputChannel& err) {
      return RunScan(request, input, out, err);
    });
  }

  CommandHelp Help() const override {
    return {{"scan FILE [--unit UNIT] [--impedance Z] [--freq-unit U] [--column N]",
             "     [--factor FILE|DB]... [--gain FILE|DB] [--distance D1 D2]",
             "     [--limit NAME|FILE]... [--margin DB] [--detector pk|qp|av]",
             "     [--peaks N] [--peak-width PERCENT] [--plot FILE.svg|FILE.png]"},
            {"an emission scan of (frequency, level) rows judged against limit lines:",
             "the reading in dBuV (other units converted at --impedance), plus every",
             "--factor, minus the preamplifier --gain, a table's dB between its points",
             "linear over log frequency; then per limit its value, the margin (limit -",
             "level, positive below it) and a verdict: PASS, MARGINAL (below --margin)",
             "or FAIL. A peak scan above a quasi-peak or average limit is marked",
             "\"re-measure with QP\" (or AV). Exit status 0 when every limit passes, 1",
             "when one fails, 4 when one is marginal. `ombrix limits` lists the",
             "built-in limits. Numbers have 6 significant digits unless --digits says."},
            {{"--unit UNIT", "the unit of the readings (dBuv)"},
             kImpedanceOption,
             {"--freq-unit U", "Hz, kHz, MHz or GHz (from the header, else Hz)"},
             {"--column N", "the column of the readings (2)"},
             {"--factor F|DB", "adds a table file or a constant in dB (antenna factor)"},
             {"--gain F|DB", "subtracts a preamplifier's gain, a file or in dB"},
             {"--distance D1 D2", "measured at D1 metres, judged at D2"},
             {"--limit L", "a built-in limit's name or a limit file"},
             {"--margin DB", "the margin required below each limit (0)"},
             {"--detector DET", "the scan's detector: pk, qp or av (pk)"},
             {"--peaks N", "the count of peaks listed (10)"},
             {"--peak-width P", "each peak the worst within P % of its frequency (1)"},
             {"--plot FILE", "draws the level, limits and peaks into an .svg or .png"}},
            "ombrix scan scan.csv --factor antenna.csv --limit cispr32-b-radiated-3m",
            "A FILE of - reads the scan from standard input."};
  }

 private:
  std::optional<UsageError> ReadReading(const CLI::App& command, const std::string& context,
                                        ScanRequest& request) const;
  std::optional<UsageError> ReadJudging(const CLI::App& command, const std::string& context,
                                        ScanRequest& request) const;

  std::string file_;
  std::string unit_;
  std::string impedance_;
  std::string frequencyUnit_;
  std::string column_;
  std::vector<std::string> factors_;
  std::string gain_;
  std::vector<std::string> distanceWords_;
  std::vector<std::string> limits_;
  std::string margin_;
  std::string detector_;
  std::string peaks_;
  std::string peakWidth_;
  std::string plot_;
};

UsageError Expected(const std::string& context, std::string_view option, std::string_view word,
                    std::string_view what) {
  return UsageError{context + std::string(option) + ' ' + Shown(word) + ": expected " +
                    std::string(what)};
}

std::optional<UsageError> ScanCommand::ReadReading(const CLI::App& command,
                                                   const std::string& context,
                                                   ScanRequest& request) const {
  if (command.count("--unit") > 0) {
    const std::variant<LevelUnit, UsageError> unit = ReadLevelUnit(context + "--unit ", unit_);
    if (const auto* error = std::get_if<UsageError>(&unit)) return *error;
    request.unit = std::get<LevelUnit>(unit);
  }
  if (command.count("--impedance") > 0) {
    const std::optional<long double> impedance = ReadPositive(impedance_);
    if (!impedance) return Expected(context, "--impedance", impedance_, "ohms above 0");
    request.impedance = *impedance;
  }
  if (command.count("--freq-unit") > 0) {
    request.layout.frequencyExponent = sweeps::FrequencyUnitExponent(frequencyUnit_);
    if (!request.layout.frequencyExponent)
      return Expected(context, "--freq-unit", frequencyUnit_, "Hz, kHz, MHz or GHz");
  }
  if (command.count("--column") > 0) {
    const std::optional<std::size_t> column = ReadWholeNumber(column_, 2);
    if (!column || *column > 1000)
      return Expected(context, "--column", column_, "2 to 1000 (the frequency is column 1)");
    request.layout.valueColumn = static_cast<int>(*column);
  }
  if (command.count("--distance") > 0) {
    const std::optional<long double> measured = ReadPositive(distanceWords_[0]);
    const std::optional<long double> judged = ReadPositive(distanceWords_[1]);
    if (!measured) return Expected(context, "--distance", distanceWords_[0], "metres above 0");
    if (!judged) return Expected(context, "--distance", distanceWords_[1], "metres above 0");
    request.distances = {*measured, *judged};
  }
  return std::nullopt;
}

std::optional<UsageError> ScanCommand::ReadJudging(const CLI::App& command,
                                                   const std::string& context,
                                                   ScanRequest& request) const {
  if (command.count("--margin") > 0) {
    const std::optional<long double> margin = ReadNumberFrom(margin_, 0);
    if (!margin) return Expected(context, "--margin", margin_, "dB of 0 or more");
    request.requiredMargin = static_cast<double>(*margin);
  }
  if (command.count("--detector") > 0) {
    const std::optional<sweeps::Detector> detector = sweeps::DetectorOfWord(detector_);
    if (!detector) return Expected(context, "--detector", detector_, "pk, qp or av");
    request.detector = *detector;
  }
  if (command.count("--peaks") > 0) {
    const std::optional<std::size_t> peaks = ReadWholeNumber(peaks_, 0);
    if (!peaks) return Expected(context, "--peaks", peaks_, "a count of 0 or more");
    request.peaks = *peaks;
  }
  if (command.count("--peak-width") > 0) {
    const std::optional<long double> width = ReadNumberFrom(peakWidth_, 0);
    if (!width || *width >= 100)
      return Expected(context, "--peak-width", peakWidth_, "a percentage from 0 to below 100");
    request.peakWidthPercent = static_cast<double>(*width);
  }
  if (command.count("--plot") > 0) {
    if (!charts::ChartFormatOf(plot_))
      return Expected(context, "--plot", plot_, "a picture's name ending in .svg or .png");
    request.plot = plot_;
  }
  return std::nullopt;
}

}  // namespace

std::unique_ptr<Subcommand> MakeScanCommand() {
  return std::make_unique<ScanCommand>();
}

}  // namespace ombrix::cli
