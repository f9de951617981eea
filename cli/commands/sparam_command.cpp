#include "cli/commands/sparam_command.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "cli/command_words.h"
#include "cli/exit_status.h"
#include "cli/number_words.h"
#include "cli/sweep_writers.h"
#include "sweeps/sparameter_sweep.h"
#include "sweeps/sweep_summary.h"
#include "sweeps/touchstone.h"

namespace ombrix::cli {
namespace {

constexpr int kSweepDigits = 6;
// How messages name a file read from standard input.
constexpr std::string_view kStandardInputName = "(standard input)";

// What `ombrix sparam` was asked, once its words are read.
struct SparamRequest {
  std::string file;
  std::optional<int> ports;
  std::vector<std::string> parameterWords;  // checked once the port count is known
  std::optional<sweeps::Band> band;
  std::optional<long double> impedance;
  bool summary = false;
  int digits = kSweepDigits;
  OutputFormat format = OutputFormat::kText;
};

// The whole of standard input, or the errno of a failed read.
std::variant<std::string, int> ReadInput(int input) {
  std::string text;
  char block[1 << 16];
  for (;;) {
    const ssize_t count = read(input, block, sizeof block);
    if (count == 0) return text;
    if (count < 0 && errno != EINTR) return errno;
    if (count > 0) text.append(block, static_cast<std::size_t>(count));
  }
}

int ReportFileError(const sweeps::FileError& error, OutputChannel& err) {
  std::string message = "ombrix: " + Shown(error.file);
  if (error.line > 0) message += ':' + std::to_string(error.line);
  err.Write(message + ": " + error.reason + "\n");
  return error.cannotOpen ? kCannotOpen : kBadFile;
}

// The file's network, or the exit status of a file that could not be read.
std::variant<sweeps::NetworkData, int> ReadNetwork(const SparamRequest& request, int input,
                                                   OutputChannel& err) {
  sweeps::TouchstoneResult read;
  if (request.file == kStandardInput) {
    std::variant<std::string, int> text = ReadInput(input);
    if (const int* error = std::get_if<int>(&text)) {
      err.Write("ombrix: read error: " + std::generic_category().message(*error) + "\n");
      return kInputOutput;
    }
    read = sweeps::ReadTouchstone(kStandardInputName, std::get<std::string>(text), request.ports);
  } else {
    read = sweeps::ReadTouchstoneFile(request.file, request.ports);
  }
  if (const auto* error = std::get_if<sweeps::FileError>(&read))
    return ReportFileError(*error, err);
  return std::get<sweeps::NetworkData>(std::move(read));
}

// The parameters the words name ("S11", "S21,S12"), or the usage error for the first that
// names none of the network's.
std::variant<std::vector<sweeps::Parameter>, UsageError> ChosenParameters(
    const std::vector<std::string>& words, int ports) {
  std::vector<sweeps::Parameter> parameters;
  for (const std::string& list : words) {
    for (std::size_t start = 0; start <= list.size();) {
      const std::size_t end = std::min(list.find(',', start), list.size());
      const std::string_view word = std::string_view(list).substr(start, end - start);
      const std::optional<sweeps::Parameter> parameter = sweeps::FindParameter(word, ports);
      if (!parameter) {
        return UsageError{"ombrix sparam: --param " + Shown(word) + ": no parameter of a " +
                          std::to_string(ports) + "-port network, expected S11 to " +
                          sweeps::ParameterName({ports - 1, ports - 1})};
      }
      parameters.push_back(*parameter);
      start = end + 1;
    }
  }
  return parameters;
}

int RunSparam(const SparamRequest& request, int input, OutputChannel& out, OutputChannel& err) {
  const std::variant<sweeps::NetworkData, int> read = ReadNetwork(request, input, err);
  if (const int* status = std::get_if<int>(&read)) return *status;
  const sweeps::NetworkData& network = std::get<sweeps::NetworkData>(read);

  auto parameters = ChosenParameters(request.parameterWords, network.ports);
  if (const auto* error = std::get_if<UsageError>(&parameters)) {
    err.Write(UsageText(*error));
    return kUsage;
  }
  const sweeps::SparameterSweep sweep(
      network, {std::get<std::vector<sweeps::Parameter>>(std::move(parameters)), request.band,
                request.impedance});
  const std::unique_ptr<SweepWriter> writer =
      MakeSweepWriter(request.format, sweep.Parameters(), request.digits, out);
  sweeps::SweepSummary summary(sweep.Parameters());
  sweeps::SweepPoint point;
  for (std::size_t index = 0; index < sweep.PointCount() && !out.Failed(); ++index) {
    sweep.Evaluate(index, point);
    writer->Point(point);
    if (request.summary) summary.Add(point);
  }
  if (request.summary) writer->Summary(summary.Lines());
  return kSuccess;
}

// A whole number of at least 1, as --ports takes it.
std::optional<int> ReadPortCount(std::string_view word) {
  int count = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), count);
  if (error != std::errc() || end != word.data() + word.size() || count < 1 || count > 99) {
    return std::nullopt;
  }
  return count;
}

class SparamCommand final : public Subcommand {
 public:
  std::string_view Name() const override { return "sparam"; }

  void AddTo(CLI::App& command) override {
    command.add_option("FILE", file_)->required();
    command.add_option("--param", parameterWords_)
        ->type_name("Sij")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    command.add_option("--band", bandWords_)->type_name("F1 F2")->expected(2);
    command.add_flag("--summary", summary_);
    AddValueOption(command, "--impedance", impedance_, "Z0");
    AddValueOption(command, "--ports", ports_, "N");
  }

  SubcommandReading Read(const CLI::App& command, const std::string& context,
                         const Presentation& presentation) const override {
    SparamRequest request{file_, {},       parameterWords_, {},
                          {},    summary_, kSweepDigits,    presentation.format};
    if (command.count("--digits") > 0) request.digits = presentation.numbers.SignificantDigits();
    if (std::optional<UsageError> error = ReadSettings(command, context, request)) return *error;
    return DirectRun([request](int input, OutputChannel& out, OutputChannel& err) {
      return RunSparam(request, input, out, err);
    });
  }

  CommandHelp Help() const override {
    return {{"sparam FILE [--param Sij ...] [--band F1 F2] [--summary] [--impedance Z0]",
             "       [--ports N]"},
            {"every quantity of the parameters of a Touchstone file (.sNp, version 1 or 2),",
             "per frequency: magnitude, dB and angle of each, and for a reflection Sii VSWR,",
             "return loss, mismatch loss and the impedance R + jX it presents; for a",
             "transmission the group delay. --summary adds the worst VSWR and return loss,",
             "the range of each transmission in dB, and whether the network is passive",
             "and reciprocal. Numbers have 6 significant digits unless --digits says."},
            {{"--param Sij", "the parameters shown, as S21 or S10_2 (every one)"},
             {"--band F1 F2", "keeps F1 to F2, as 2.4GHz, 2400MHz or 2.4e9"},
             {"--summary", "adds the summary (text and json)"},
             {"--impedance Z0", "renormalises every port to Z0 ohms first"},
             {"--ports N", "the port count of a file from standard input"}},
            "ombrix sparam antenna.s1p --band 2.4GHz 2.5GHz --summary",
            "A FILE of - reads the file from standard input; --ports N is then required."};
  }

 private:
  std::optional<UsageError> ReadSettings(const CLI::App& command, const std::string& context,
                                         SparamRequest& request) const;

  std::string file_;
  std::vector<std::string> parameterWords_;
  std::vector<std::string> bandWords_;
  bool summary_ = false;
  std::string impedance_;
  std::string ports_;
};

std::optional<UsageError> SparamCommand::ReadSettings(const CLI::App& command,
                                                      const std::string& context,
                                                      SparamRequest& request) const {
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
    for (const auto& [word, frequency] : {std::pair{&bandWords_[0], low}, {&bandWords_[1], high}}) {
      if (!frequency) {
        return UsageError{context + "--band " + Shown(*word) +
                          ": expected a frequency such as 2.4GHz, 2400MHz or 2.4e9"};
      }
    }
    if (*high < *low) return UsageError{context + "--band: F2 is below F1"};
    request.band = sweeps::Band{*low, *high};
  }
  if (command.count("--impedance") > 0) {
    const std::optional<long double> impedance = ReadNumber(impedance_);
    if (!impedance || !(*impedance > 0) || std::isinf(*impedance)) {
      return UsageError{context + "--impedance " + Shown(impedance_) +
                        ": expected an impedance in ohms above 0"};
    }
    request.impedance = impedance;
  }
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
