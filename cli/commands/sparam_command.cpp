/*
 * Implements the sparam subcommand. SparamCommand registers its options with CLI11. Read copies
 * the parsed words into a SparamRequest, checks the settings through ReadSettings, and returns a
 * DirectRun that later calls RunSparam with the input descriptor and the output channels.
 * RunSparam reads the Touchstone network from standard input or a file. Once the port count is
 * known, it turns the --param words into parameters, builds a SparameterSweep, and writes each
 * point through a SweepWriter, collecting a summary when asked. A usage error gives kUsage and a
 * file error the status ReportFileError returns; a point whose S could not be formed gives
 * kFloatingPoint, and the sweep still goes on.
 */
#include "cli/commands/sparam_command.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <CLI/CLI.hpp>

#include "arithmetic/number_text.h"
#include "cli/command_words.h"
#include "cli/exit_status.h"
#include "cli/file_errors.h"
#include "cli/sweep_points.h"
#include "cli/sweep_writers.h"
#include "entry/number_words.h"
#include "sweeps/sparameter_sweep.h"
#include "sweeps/sweep_summary.h"
#include "sweeps/touchstone.h"

namespace ombrix::cli {
namespace {

// The default number of significant digits, kept unless --digits is written on the command line.
constexpr int kSweepDigits = 6;

// What `ombrix sparam` was asked, once its words are read.
struct SparamRequest {
  std::string context;  // "ombrix sparam: ", which begins a usage error
  std::string file;
  // Set only when --ports was given. ReadSettings requires it when file is standard input.
  std::optional<int> ports;
  std::vector<std::string> parameterWords;  // checked once the port count is known
  // Empty when --band was not given; once set, its low end is never above its high end.
  std::optional<sweeps::Band> band;
  // Empty unless --impedance gave a finite value above 0.
  std::optional<long double> impedance;
  bool summary = false;
  int digits = kSweepDigits;
  OutputFormat format = OutputFormat::kText;
  UnitPrefixes prefixes = UnitPrefixes::kSi;
};

// The file's network, or the exit status of a file that could not be read.
std::variant<sweeps::NetworkData, int> ReadNetwork(const SparamRequest& request, int input,
                                                   OutputChannel& err) {
  // ReadSettings refuses a FILE of - without --ports, so request.ports always holds a value on the
  // standard-input branch. A named file passes the optional on, and it may be empty.
  sweeps::TouchstoneResult read =
      request.file == kStandardInput
          ? sweeps::ReadTouchstoneInput(input, kStandardInputName, *request.ports)
          : sweeps::ReadTouchstoneFile(request.file, request.ports);
  // A read failure is reported on err, and its exit status is returned in place of the network.
  if (const auto* error = std::get_if<sweeps::FileError>(&read))
    return ReportFileError(*error, err);
  return std::get<sweeps::NetworkData>(std::move(read));
}

// The parameters the words name ("S11", "S21,S12"), or the usage error for the first that
// names none of the network's or one named before.
std::variant<std::vector<sweeps::Parameter>, UsageError> ChosenParameters(
    const std::string& context, const std::vector<std::string>& words, int ports) {
  std::vector<sweeps::Parameter> parameters;
  for (const std::string& list : words) {
    // Splits each word at its commas. The bound start <= size lets an empty piece, as after a
    // trailing comma, reach FindParameter too. For "S21,S12" (size 7): the comma at 3 gives S21,
    // start 4 gives S12 up to the end at 7, and start 8 ends the loop.
    for (std::size_t start = 0; start <= list.size();) {
      const std::size_t end = std::min(list.find(',', start), list.size());
      const std::string_view word = std::string_view(list).substr(start, end - start);
      const std::optional<sweeps::Parameter> parameter = sweeps::FindParameter(word, ports);
      if (!parameter) {
        // The hint names the network's last parameter, the one at index ports - 1 on both sides.
        return UsageError{context + "--param " + Shown(word) + ": no parameter of a " +
                          std::to_string(ports) + "-port network, expected S11 to " +
                          sweeps::ParameterName({ports - 1, ports - 1})};
      }
      // Duplicates are checked across all words, so --param S11 --param S11 is refused just as
      // S11,S11 is.
      if (std::ranges::find(parameters, *parameter) != parameters.end()) {
        return UsageError{context + "--param " + Shown(word) + ": given twice"};
      }
      parameters.push_back(*parameter);
      // Skips the comma; after the last piece this passes list.size() and ends the loop.
      start = end + 1;
    }
  }
  return parameters;
}

// One line on standard error for each point where S could not be formed.
void ReportFailedPoint(const sweeps::SweepPoint& point, const SparamRequest& request,
                       OutputChannel& err) {
  // The frequency is written with PlainNumberText, not with the requested digits or prefixes.
  err.Write("ombrix: " + Shown(request.file) + ": no S at " + PlainNumberText(point.frequency) +
            " Hz: " + point.failure + "\n");
}

// Returns the exit status. It is kUsage for a bad parameter or an empty band, the file error's
// status, kFloatingPoint when any point failed, and otherwise kSuccess.
int RunSparam(const SparamRequest& request, int input, OutputChannel& out, OutputChannel& err) {
  const std::variant<sweeps::NetworkData, int> read = ReadNetwork(request, input, err);
  if (const int* status = std::get_if<int>(&read)) return *status;
  const sweeps::NetworkData& network = std::get<sweeps::NetworkData>(read);

  // Parameters are checked only here, since the port count is known only after the file is read.
  auto parameters = ChosenParameters(request.context, request.parameterWords, network.ports);
  if (const auto* error = std::get_if<UsageError>(&parameters)) {
    err.Write(UsageText(*error));
    return kUsage;
  }
  const sweeps::SparameterSweep sweep(
      network, {std::get<std::vector<sweeps::Parameter>>(std::move(parameters)), request.band,
                request.impedance, request.summary});
  // A band holding none of the file's frequencies is a usage error rather than an empty output.
  if (sweep.PointCount() == 0) {
    err.Write(UsageText({request.context + "--band: no frequency of the file lies in it"}));
    return kUsage;
  }
  const std::unique_ptr<SweepWriter> writer =
      MakeSweepWriter(request.format, sweep.Parameters(), request.digits, request.prefixes, out);
  // Always built, but filled and written only when --summary was given.
  sweeps::SweepSummary summary(sweep.Parameters());
  int status = kSuccess;
  // Called for each point WriteSweepPoints passes on. A failed point is reported on err and sets
  // the status, yet the remaining points are still handled.
  WriteSweepPoints<sweeps::SweepPoint>(sweep, *writer, out, [&](const sweeps::SweepPoint& point) {
    if (request.summary) summary.Add(point);
    if (!point.failure.empty()) {
      ReportFailedPoint(point, request, err);
      status = kFloatingPoint;
    }
  });
  // Written after all points; ReadSettings has already refused --summary with csv and tsv.
  if (request.summary) writer->Summary(summary.Lines());
  return status;
}

// A port count from 1 to sweeps::kLargestPortCount without leading zeros, as --ports takes it.
std::optional<int> ReadPortCount(std::string_view word) {
  int count = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), count);
  // The whole word must be consumed by from_chars, so "12x" fails on its end, and "012" and "0"
  // fail on the leading zero. An empty or overlong word fails on the error.
  if (error != std::errc() || end != word.data() + word.size() || word.starts_with('0') ||
      count > sweeps::kLargestPortCount) {
    return std::nullopt;
  }
  return count;
}

// Holds the raw option words that CLI11 fills. Read turns them into a SparamRequest, which the run
// captures by value, so the run refers to no member of the command.
class SparamCommand final : public Subcommand {
 public:
  std::string_view Name() const override { return "sparam"; }

  // Option values are kept as text here and checked in ReadSettings, so a bad value gets this
  // command's own usage message.
  void AddTo(CLI::App& command) override {
    command.add_option("FILE", file_)->required();
    command.add_option("--param", parameterWords_)
        ->type_name("Sij")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    // expected(2) makes --band take exactly two words, so bandWords_[0] and bandWords_[1] exist
    // whenever --band is counted.
    command.add_option("--band", bandWords_)->type_name("F1 F2")->expected(2);
    command.add_flag("--summary", summary_);
    AddValueOption(command, "--impedance", impedance_, "Z0");
    AddValueOption(command, "--ports", ports_, "N");
    AddValueOption(command, "--si", si_, "on|off");
  }

  SubcommandReading Read(const CLI::App& command, const std::string& context,
                         const Presentation& presentation) const override {
    SparamRequest request;
    request.context = context;
    request.file = file_;
    request.parameterWords = parameterWords_;
    request.summary = summary_;
    request.format = presentation.format;
    // --digits is read with the presentation's numbers. Its digits replace kSweepDigits only when
    // the option was written.
    if (command.count("--digits") > 0) request.digits = presentation.numbers.SignificantDigits();
    if (std::optional<UsageError> error = ReadSettings(command, context, request)) return *error;
    // The request is captured by value and run later with the input and the channels.
    return DirectRun([request](int input, OutputChannel& out, OutputChannel& err) {
      return RunSparam(request, input, out, err);
    });
  }

  CommandHelp Help() const override {
    return {{"sparam FILE [--param Sij ...] [--band F1 F2] [--summary] [--impedance Z0]",
             "       [--ports N] [--si on|off]"},
            {"every quantity of the parameters of a Touchstone file (.sNp, version 1 or 2),",
             "per frequency: magnitude, dB and angle of each, and for a reflection Sii VSWR,",
             "return loss, mismatch loss and the impedance R + jX it presents; for a",
             "transmission the group delay. --summary adds the worst VSWR and return loss,",
             "the range of each transmission in dB, and whether the network is passive",
             "and reciprocal. Numbers have 6 significant digits unless --digits says."},
            {{"--param Sij", "the parameters shown, as S21 or S10_2 (every one)"},
             {"--band F1 F2", "keeps F1 to F2, as 2.4GHz, \"2400 MHz\" or 2.4e9"},
             {"--summary", "adds the summary (text and json)"},
             {"--impedance Z0", "renormalises every port to Z0 ohms first"},
             {"--ports N", "the port count of a file from standard input"},
             {"--si on|off", "SI prefixes in text, as 1.1 GHz and 1.00000 ns (on)"}},
            "ombrix sparam antenna.s1p --band 2.4GHz 2.5GHz --summary",
            "A FILE of - reads the file from standard input; --ports N is then required.",
            true};
  }

 private:
  std::optional<UsageError> ReadSettings(const CLI::App& command, const std::string& context,
                                         SparamRequest& request) const;

  std::string file_;
  std::vector<std::string> parameterWords_;
  std::vector<std::string> bandWords_;
  bool summary_ = false;
  // These three stay as text until ReadSettings reads them, and only when their option was
  // counted.
  std::string impedance_;
  std::string ports_;
  std::string si_;
};

std::optional<UsageError> SparamCommand::ReadSettings(const CLI::App& command,
                                                      const std::string& context,
                                                      SparamRequest& request) const {
  // --ports is read whenever it is given, even for a named file, where ReadTouchstoneFile receives
  // it too.
  if (command.count("--ports") > 0) {
    request.ports = ReadPortCount(ports_);
    if (!request.ports)
      return UsageError{context + "--ports " + Shown(ports_) + ": expected 1 to 99"};
  } else if (file_ == kStandardInput) {
    return UsageError{context + "-: a file from standard input needs --ports N"};
  }
  if (command.count("--band") > 0) {
    const std::optional<long double> low = ReadFrequency(bandWords_[0]);
    const std::optional<long double> high = ReadFrequency(bandWords_[1]);
    // Both words are read before either is checked; the first unreadable one, F1 before F2, is the
    // one reported.
    for (const auto& [word, frequency] : {std::pair{&bandWords_[0], low}, {&bandWords_[1], high}}) {
      if (!frequency) {
        return UsageError{context + "--band " + Shown(*word) +
                          ": expected a frequency such as 2.4GHz, \"2400 MHz\" or 2.4e9"};
      }
    }
    // F1 equal to F2 passes this check.
    if (*high < *low) return UsageError{context + "--band: F2 is below F1"};
    request.band = sweeps::Band{*low, *high};
  }
  if (command.count("--impedance") > 0) {
    const std::optional<long double> impedance = ReadNumber(impedance_);
    // The !(x > 0) test refuses NaN as well as zero and negatives, and isinf refuses infinity.
    if (!impedance || !(*impedance > 0) || std::isinf(*impedance)) {
      return UsageError{context + "--impedance " + Shown(impedance_) +
                        ": expected an impedance in ohms above 0"};
    }
    request.impedance = impedance;
  }
  if (command.count("--si") > 0) {
    const std::optional<UnitPrefixes> prefixes = ReadUnitPrefixes(si_);
    if (!prefixes) return UsageError{context + "--si " + Shown(si_) + ": expected on or off"};
    request.prefixes = *prefixes;
  }
  // Checked last, so a bad --ports, --band, --impedance or --si is reported before this conflict.
  if (request.summary &&
      (request.format == OutputFormat::kCsv || request.format == OutputFormat::kTsv)) {
    return UsageError{context +
                      "--summary: csv and tsv hold one row per frequency; the summary is written "
                      "in text and json"};
  }
  return std::nullopt;
}

}  // namespace

std::unique_ptr<Subcommand> MakeSparamCommand() {
  return std::make_unique<SparamCommand>();
}

}  // namespace ombrix::cli
