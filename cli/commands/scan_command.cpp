/*
 * Reads the `scan` subcommand's options into a ScanRequest and returns a DirectRun that passes the
 * request to RunScan, rather than an Invocation. Read fills the request in three passes,
 * ReadReading, ReadCorrections and ReadJudging. Each pass reads an option only when CLI11 counted
 * it, so the request's defaults stand for the rest. Number options go through ReadOptionNumber. It
 * separates words that are not numbers, refused with a usage error naming what was expected, from
 * numbers beyond a double's range, refused by a run that prints Out of range and returns
 * kEntryRefused. --factor and --gain words that are not numbers are kept as file paths.
 */
#include "cli/commands/scan_command.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <CLI/CLI.hpp>

#include "arithmetic/float_model.h"
#include "arithmetic/level_units.h"
#include "charts/chart_description.h"
#include "cli/command_words.h"
#include "cli/commands/level_unit_words.h"
#include "cli/exit_status.h"
#include "cli/scan_run.h"
#include "entry/number_entry.h"
#include "sweeps/column_text.h"
#include "sweeps/emission_sources.h"

namespace ombrix::cli {
namespace {

// A whole number from `least` up, as --column and --peaks take it.
std::optional<std::size_t> ReadWholeNumber(std::string_view word, std::size_t least) {
  // from_chars takes only digits here, so a sign, a blank, trailing text or a number past size_t
  // is refused. 12x and -1 give nothing, and with least 2 so does 1.
  std::size_t number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  if (error != std::errc() || end != word.data() + word.size() || number < least)
    return std::nullopt;
  return number;
}

// A word of a number option: not a number, a number beyond the range of a double, into which
// every correction, distance and margin is rounded or judged, or the number.
struct OptionNumber {
  // kNotNumber leads to a usage error and kOutOfRange to the run OutOfRange builds. value means
  // something only for kNumber.
  enum class Kind { kNotNumber, kOutOfRange, kNumber } kind;
  long double value = 0;
};

OptionNumber ReadOptionNumber(std::string_view word) {
  // A parse for which ValueOrNothing gives nothing is counted as out of range, not as a
  // non-number.
  const std::optional<ParseResult> parsed = ValueOrNothing([word] { return ParseNumber(word); });
  if (!parsed) return {OptionNumber::Kind::kOutOfRange};
  if (parsed->code != 0) return {OptionNumber::Kind::kNotNumber};
  // Written as a negated <= so that a NaN or infinite value fails too. A value such as 1e400,
  // beyond a double, also lands here as out of range.
  if (!(std::fabs(parsed->value) <= std::numeric_limits<double>::max()))
    return {OptionNumber::Kind::kOutOfRange};
  return {OptionNumber::Kind::kNumber, parsed->value};
}

// The run of words that give an option a number beyond the range of a double: it says so and
// exits with status 2, as a calculator's entry out of range does.
DirectRun OutOfRange(const std::string& context, std::string_view option, std::string_view word) {
  // The message is built now and captured by value, so the run prints it whenever it is called,
  // ignoring its input and standard output.
  const std::string message =
      context + "Out of range: " + std::string(option) + ' ' + Shown(word) + '\n';
  return [message](int, OutputChannel&, OutputChannel& err) {
    err.Write(message);
    return static_cast<int>(kEntryRefused);
  };
}

// Gives, after the context, a message such as --peaks x: expected a count of 0 or more.
UsageError Expected(const std::string& context, std::string_view option, std::string_view word,
                    std::string_view what) {
  return UsageError{context + std::string(option) + ' ' + Shown(word) + ": expected " +
                    std::string(what)};
}

// An option's number, or the refusal of the words: out of range beyond a double, else a usage
// error naming `what` where the word is not a number or not one that `fits` takes.
std::variant<long double, SubcommandReading> ReadNumberOption(const std::string& context,
                                                              std::string_view option,
                                                              std::string_view word,
                                                              std::string_view what,
                                                              bool (*fits)(long double)) {
  // Range is judged before fits, so -1e400 for --impedance is out of range rather than not above
  // zero.
  const OptionNumber number = ReadOptionNumber(word);
  if (number.kind == OptionNumber::Kind::kOutOfRange) return OutOfRange(context, option, word);
  if (number.kind == OptionNumber::Kind::kNotNumber || !fits(number.value))
    return Expected(context, option, word, what);
  return number.value;
}

// Impedance and distances must be above zero, unlike the margin.
bool IsAboveZero(long double number) {
  return number > 0;
}

bool IsZeroOrMore(long double number) {
  return number >= 0;
}

// 0 is taken and 100 is not: 99.9 passes and 100 is refused.
bool IsPercentage(long double number) {
  return number >= 0 && number < 100;
}

// A --factor or --gain word: a constant in dB, or else a file's path.
std::variant<sweeps::CorrectionSource, SubcommandReading> ReadCorrectionWord(
    const std::string& context, std::string_view option, const std::string& word) {
  // Any word that reads as a number is a constant in dB, narrowed to double after the range check.
  // Only words that are not numbers become paths, and an out-of-range number is refused rather
  // than treated as a path.
  const OptionNumber number = ReadOptionNumber(word);
  switch (number.kind) {
    case OptionNumber::Kind::kNumber:
      return sweeps::CorrectionSource(static_cast<double>(number.value));
    case OptionNumber::Kind::kOutOfRange:
      return OutOfRange(context, option, word);
    case OptionNumber::Kind::kNotNumber:
      break;
  }
  return sweeps::CorrectionSource(word);
}

// Every option is stored as the words CLI11 wrote, unparsed until Read, so a refusal can name its
// option and quote its word.
class ScanCommand final : public Subcommand {
 public:
  std::string_view Name() const override { return "scan"; }

  void AddTo(CLI::App& command) override {
    command.add_option("FILE", file_)->required();
    AddValueOption(command, "--unit", unit_, "UNIT");
    AddValueOption(command, "--impedance", impedance_, "Z");
    AddValueOption(command, "--freq-unit", frequencyUnit_, "U");
    AddValueOption(command, "--column", column_, "N");
    // TakeAll keeps every repeated --factor, and below it every --limit, in the order given rather
    // than only the last.
    command.add_option("--factor", factors_)
        ->type_name("FILE|DB")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    AddValueOption(command, "--gain", gain_, "FILE|DB");
    // Exactly two words, so ReadCorrections can index both.
    command.add_option("--distance", distanceWords_)->type_name("D1 D2")->expected(2);
    command.add_option("--limit", limits_)
        ->type_name("NAME|FILE")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    AddValueOption(command, "--margin", margin_, "DB");
    AddValueOption(command, "--detector", detector_, "pk|qp|av");
    AddValueOption(command, "--peaks", peaks_, "N");
    AddValueOption(command, "--peak-width", peakWidth_, "PERCENT");
    AddValueOption(command, "--plot", plot_, "FILE");
    command.add_flag("--partial", partial_);
    AddValueOption(command, "--si", si_, "on|off");
  }

  SubcommandReading Read(const CLI::App& command, const std::string& context,
                         const Presentation& presentation) const override {
    // Fields not set below keep the ScanRequest's own defaults.
    ScanRequest request;
    request.context = context;
    request.file = file_;
    request.limits = limits_;
    request.format = presentation.format;
    // Significant digits are copied only when --digits was given; otherwise the request keeps its
    // own.
    if (command.count("--digits") > 0) request.digits = presentation.numbers.SignificantDigits();
    // The passes run in order and stop at the first refusal, so a bad --unit is reported before a
    // bad --margin.
    if (std::optional<SubcommandReading> refused = ReadReading(command, context, request))
      return std::move(*refused);
    if (std::optional<SubcommandReading> refused = ReadCorrections(command, context, request))
      return std::move(*refused);
    if (std::optional<SubcommandReading> refused = ReadJudging(command, context, request))
      return std::move(*refused);
    // The request is copied into the run, which gets its input and both channels only when it is
    // called.
    return DirectRun([request](int input, OutputChannel& out, OutputChannel& err) {
      return RunScan(request, input, out, err);
    });
  }

  // The text after the example lists the exit statuses. The out-of-range run here is the source of
  // status 2 among them.
  CommandHelp Help() const override {
    return {{"scan FILE [--unit UNIT] [--impedance Z] [--freq-unit U] [--column N]",
             "     [--factor FILE|DB]... [--gain FILE|DB] [--distance D1 D2]",
             "     [--limit NAME|FILE]... [--margin DB] [--detector pk|qp|av]",
             "     [--peaks N] [--peak-width PERCENT] [--plot FILE.svg|FILE.png]",
             "     [--partial] [--si on|off]"},
            {"an emission scan of (frequency, level) rows judged against limit lines:",
             "the reading in dBuV (other units converted at --impedance), plus every",
             "--factor, minus the preamplifier --gain, a table's dB between its points",
             "linear over log frequency; then per limit its value, the margin (limit -",
             "level, positive below it) and a verdict: PASS, MARGINAL (below --margin)",
             "or FAIL. A peak scan above a quasi-peak or average limit is marked",
             "\"re-measure with QP\" (or AV). A linear reading of 0 is a level of -INF",
             "dB, below every limit. Each verdict says how many points its limit's range",
             "held; points no limit holds make the scan INCOMPLETE, never a PASS, unless",
             "--partial accepts that. `ombrix limits` lists the built-in limits.",
             "Numbers have 6 significant digits unless --digits says."},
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
             {"--plot FILE", "draws the level, limits and peaks into an .svg or .png"},
             {"--partial", "accepts points no limit judges: status of those judged"},
             {"--si on|off", "SI prefixes in text, as 150 kHz (on)"}},
            "ombrix scan scan.csv --factor antenna.csv --limit cispr32-b-radiated-3m",
            "A FILE of - reads the scan from standard input.",
            true,
            "Exit status: 0 every limit passes, 1 one fails, 4 one is marginal, 5 no limit\n"
            "judges some points (INCOMPLETE; not with --partial), 2 an entry was refused or\n"
            "the scan cannot be judged as asked, 3 a floating-point failure,\n"
            "64 a usage error, 65 a file is not a scan, factor table or limit it can read\n"
            "(its line and reason on standard error), 66 a file cannot be opened or read,\n"
            "74 a read or write error (the picture's among them).\n"};
  }

 private:
  // Each refuses the words with a usage error or an out-of-range run, or reads them into the
  // request.
  std::optional<SubcommandReading> ReadReading(const CLI::App& command, const std::string& context,
                                               ScanRequest& request) const;
  std::optional<SubcommandReading> ReadCorrections(const CLI::App& command,
                                                   const std::string& context,
                                                   ScanRequest& request) const;
  std::optional<SubcommandReading> ReadJudging(const CLI::App& command, const std::string& context,
                                               ScanRequest& request) const;

  std::string file_;
  std::string unit_;
  std::string impedance_;
  std::string frequencyUnit_;
  std::string column_;
  std::vector<std::string> factors_;
  std::string gain_;
  // Two words when --distance is given, empty otherwise.
  std::vector<std::string> distanceWords_;
  std::vector<std::string> limits_;
  std::string margin_;
  std::string detector_;
  std::string peaks_;
  std::string peakWidth_;
  std::string plot_;
  // Copied to the request whether or not the flag was given.
  bool partial_ = false;
  std::string si_;
};

std::optional<SubcommandReading> ScanCommand::ReadReading(const CLI::App& command,
                                                          const std::string& context,
                                                          ScanRequest& request) const {
  if (command.count("--unit") > 0) {
    const std::variant<LevelUnit, UsageError> unit = ReadLevelUnit(context + "--unit ", unit_);
    if (const auto* error = std::get_if<UsageError>(&unit)) return *error;
    request.unit = std::get<LevelUnit>(unit);
  }
  // Set whether or not --unit was given, from the unit in force, which is the default one when
  // --unit is absent.
  request.layout.linearReadings = IsLinearUnit(request.unit);
  if (command.count("--impedance") > 0) {
    // Zero or a negative impedance is a usage error; a word past a double's range gets the
    // out-of-range run.
    auto impedance =
        ReadNumberOption(context, "--impedance", impedance_, "ohms above 0", IsAboveZero);
    if (auto* refused = std::get_if<SubcommandReading>(&impedance)) return std::move(*refused);
    request.impedance = std::get<long double>(impedance);
  }
  if (command.count("--freq-unit") > 0) {
    request.layout.frequencyExponent = sweeps::FrequencyUnitExponent(frequencyUnit_);
    // An unknown unit name leaves the exponent empty, and that is the refusal.
    if (!request.layout.frequencyExponent)
      return Expected(context, "--freq-unit", frequencyUnit_, "Hz, kHz, MHz or GHz");
  }
  if (command.count("--column") > 0) {
    // Column 1 holds the frequency, so the readings' column starts at 2. The cap of 1000 also
    // keeps the int cast in range.
    const std::optional<std::size_t> column = ReadWholeNumber(column_, 2);
    if (!column || *column > 1000)
      return Expected(context, "--column", column_, "2 to 1000 (the frequency is column 1)");
    request.layout.valueColumn = static_cast<int>(*column);
  }
  return std::nullopt;
}

std::optional<SubcommandReading> ScanCommand::ReadCorrections(const CLI::App& command,
                                                              const std::string& context,
                                                              ScanRequest& request) const {
  // Each --factor is appended in the order given, and the first refused word ends Read.
  for (const std::string& word : factors_) {
    auto factor = ReadCorrectionWord(context, "--factor", word);
    if (auto* refused = std::get_if<SubcommandReading>(&factor)) return std::move(*refused);
    request.factors.push_back(std::get<sweeps::CorrectionSource>(std::move(factor)));
  }
  // --gain is read the same way as a factor: a constant in dB, or else a path.
  if (command.count("--gain") > 0) {
    auto gain = ReadCorrectionWord(context, "--gain", gain_);
    if (auto* refused = std::get_if<SubcommandReading>(&gain)) return std::move(*refused);
    request.gain = std::get<sweeps::CorrectionSource>(std::move(gain));
  }
  if (command.count("--distance") > 0) {
    // Both distances must pass before either is stored, and 0 or a negative distance is refused.
    std::array<long double, 2> distances{};
    for (std::size_t i = 0; i < distances.size(); ++i) {
      auto distance =
          ReadNumberOption(context, "--distance", distanceWords_[i], "metres above 0", IsAboveZero);
      if (auto* refused = std::get_if<SubcommandReading>(&distance)) return std::move(*refused);
      distances[i] = std::get<long double>(distance);
    }
    request.distances = {distances[0], distances[1]};
  }
  return std::nullopt;
}

std::optional<SubcommandReading> ScanCommand::ReadJudging(const CLI::App& command,
                                                          const std::string& context,
                                                          ScanRequest& request) const {
  // The margin may be 0. It is narrowed to double after the range check.
  if (command.count("--margin") > 0) {
    auto margin = ReadNumberOption(context, "--margin", margin_, "dB of 0 or more", IsZeroOrMore);
    if (auto* refused = std::get_if<SubcommandReading>(&margin)) return std::move(*refused);
    request.requiredMargin = static_cast<double>(std::get<long double>(margin));
  }
  if (command.count("--detector") > 0) {
    const std::optional<sweeps::Detector> detector = sweeps::DetectorOfWord(detector_);
    if (!detector) return Expected(context, "--detector", detector_, "pk, qp or av");
    request.detector = *detector;
  }
  if (command.count("--peaks") > 0) {
    // least is 0, so --peaks 0 is accepted.
    const std::optional<std::size_t> peaks = ReadWholeNumber(peaks_, 0);
    if (!peaks) return Expected(context, "--peaks", peaks_, "a count of 0 or more");
    request.peaks = *peaks;
  }
  if (command.count("--peak-width") > 0) {
    auto width = ReadNumberOption(context, "--peak-width", peakWidth_,
                                  "a percentage from 0 to below 100", IsPercentage);
    if (auto* refused = std::get_if<SubcommandReading>(&width)) return std::move(*refused);
    // Narrowed to double after the range check, as the margin is.
    request.peakWidthPercent = static_cast<double>(std::get<long double>(width));
  }
  if (command.count("--plot") > 0) {
    // Only the name is judged here, by ChartFormatOf, before it is stored.
    if (!charts::ChartFormatOf(plot_))
      return Expected(context, "--plot", plot_, "a picture's name ending in .svg or .png");
    request.plot = plot_;
  }
  request.partialAccepted = partial_;
  if (command.count("--si") > 0) {
    // ReadUnitPrefixes gives nothing for any word it does not take, and the refusal then asks for
    // on or off.
    const std::optional<UnitPrefixes> prefixes = ReadUnitPrefixes(si_);
    if (!prefixes) return Expected(context, "--si", si_, "on or off");
    request.prefixes = *prefixes;
  }
  return std::nullopt;
}

}  // namespace

// The returned command owns every field AddTo binds through CLI11, so it must outlive the CLI::App
// that parses into them and the Read that follows.
std::unique_ptr<Subcommand> MakeScanCommand() {
  return std::make_unique<ScanCommand>();
}

}  // namespace ombrix::cli
