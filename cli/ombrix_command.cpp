#include "cli/ombrix_command.h"

#include <algorithm>
#include <functional>
#include <new>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

#include "arithmetic/level_units.h"
#include "cli/calculator_commands.h"
#include "cli/command_line.h"
#include "cli/exit_status.h"
#include "cli/line_reader.h"
#include "cli/output_channel.h"

namespace ombrix::cli {
namespace {

using Evaluator = std::function<Evaluation(std::span<const std::string_view> entries)>;

struct Invocation {
  Evaluator evaluate;
  std::vector<std::string> entries;  // as given; all "-" for a batch from standard input
  std::string lineShape;             // what a batch line of several entries holds
};

Invocation ToInvocation(const LevelRequest& request) {
  return {[request](std::span<const std::string_view> entries) {
            return EvaluateLevel(request.unit, request.impedance, entries[0], request.resultFormat);
          },
          {request.value},
          {}};
}

Invocation ToInvocation(const LevelGainRequest& request) {
  return {[request](std::span<const std::string_view> entries) {
            return EvaluateLevelAfterGain(request.unit, request.impedance, entries[0], request.gain,
                                          request.resultFormat);
          },
          {request.value},
          {}};
}

Invocation ToInvocation(const GainRequest& request) {
  return {[format = request.resultFormat](std::span<const std::string_view> entries) {
            return EvaluateGain(entries[0], entries[1], format);
          },
          {request.inputVoltage, request.outputVoltage},
          "two numbers, VIN and VOUT"};
}

Invocation ToInvocation(const ReflectionRequest& request) {
  return {[request](std::span<const std::string_view> entries) {
            return EvaluateReflection(request.inputKind, entries[0], request.rowCount,
                                      request.resultFormat);
          },
          {request.value},
          {}};
}

Invocation ToInvocation(const LoadRequest& request) {
  if (!request.reactance) {
    return {[request](std::span<const std::string_view> entries) {
              return EvaluateLoad(entries[0], "0", request.lineImpedance, request.resultFormat);
            },
            {request.resistance},
            {}};
  }
  return {[request](std::span<const std::string_view> entries) {
            return EvaluateLoad(entries[0], entries[1], request.lineImpedance,
                                request.resultFormat);
          },
          {request.resistance, *request.reactance},
          "two numbers, R and X"};
}

Invocation ToInvocation(const MismatchRequest& request) {
  return {[request](std::span<const std::string_view> entries) {
            return EvaluateMismatch(request.inputKind, entries[0], entries[1],
                                    request.resultFormat);
          },
          {request.source, request.load},
          "two numbers, A and B"};
}

Invocation ToInvocation(const LevelSumRequest& request) {
  return {[request](std::span<const std::string_view> entries) {
            return EvaluateLevelSum(request.units, entries, request.impedance,
                                    request.resultFormat);
          },
          request.values, std::to_string(request.values.size()) + " numbers, one for each VALUE"};
}

Invocation ToInvocation(const FieldRequest& request) {
  return {[request](std::span<const std::string_view> entries) {
            const FieldEntries fieldEntries{
                request.source,    request.unit,       request.waveImpedance, request.antennaFactor,
                request.cableLoss, request.preampGain, request.impedance};
            return EvaluateField(fieldEntries, entries[0], request.resultFormat);
          },
          {request.value},
          {}};
}

bool IsBatch(const Invocation& invocation) {
  return std::ranges::all_of(invocation.entries,
                             [](const std::string& entry) { return entry == kStandardInput; });
}

std::string ErrorText(int error) {
  return std::generic_category().message(error);
}

// A calculator holds its entries' texts several times over: an entry it cannot hold is
// refused like any other, and the program goes on.
Evaluation EvaluateHeld(const Invocation& invocation, std::span<const std::string_view> entries) {
  try {
    return invocation.evaluate(entries);
  } catch (const std::bad_alloc&) {
    return {kEntryRefused, {}, {"not enough memory to hold this entry"}};
  }
}

int RunOnce(const Invocation& invocation, OutputChannel& out, OutputChannel& err) {
  const std::vector<std::string_view> entries(invocation.entries.begin(), invocation.entries.end());
  const Evaluation evaluation = EvaluateHeld(invocation, entries);
  for (const std::string& text : evaluation.results) {
    out.Write(text);
    out.Write('\n');
  }
  for (const std::string& error : evaluation.errors) {
    err.Write(error);
    err.Write('\n');
  }
  return evaluation.status;
}

// Splits a line into the entries of one evaluation: the line itself for a single entry, or
// the words between blanks and tabs for several. False when the line holds another count.
bool SplitLine(std::string_view line, std::size_t count, std::vector<std::string_view>& entries) {
  entries.clear();
  if (count == 1) {
    entries.push_back(line);
    return true;
  }
  std::size_t start = line.find_first_not_of(" \t");
  while (start != std::string_view::npos) {
    const std::size_t end = line.find_first_of(" \t", start);
    entries.push_back(line.substr(start, end - start));
    start = line.find_first_not_of(" \t", end);
  }
  return entries.size() == count;
}

// One line of results, their texts between tabs (empty when the line was refused), and the
// line's errors, each after the line's number.
void WriteBatchLine(const Evaluation& evaluation, long lineNumber, OutputChannel& out,
                    OutputChannel& err) {
  if (evaluation.status == kSuccess) {
    for (std::size_t i = 0; i < evaluation.results.size(); ++i) {
      if (i > 0) out.Write('\t');
      out.Write(evaluation.results[i]);
    }
  }
  out.Write('\n');
  for (const std::string& error : evaluation.errors) {
    err.Write("line " + std::to_string(lineNumber) + ": ");
    err.Write(error);
    err.Write('\n');
  }
}

int RunBatch(const Invocation& invocation, int input, OutputChannel& out, OutputChannel& err) {
  // Whatever the lines so far have produced goes out before the program waits for more.
  LineReader reader(input, kLongestLine, [&out, &err] {
    out.Flush();
    err.Flush();
  });
  std::vector<std::string_view> entries;
  int worst = kSuccess;
  // Once standard output fails (a full disk, a reader that has gone) the batch stops.
  for (long lineNumber = 1; !out.Failed(); ++lineNumber) {
    const LineReader::Line line = reader.Next();
    Evaluation evaluation;
    switch (line.kind) {
      case LineReader::Kind::kEnd:
        return worst;
      case LineReader::Kind::kReadError:
        err.Write("ombrix: read error: " + ErrorText(line.error) + "\n");
        return kInputOutput;
      case LineReader::Kind::kTooLong:
        evaluation = {
            kEntryRefused, {}, {"longer than " + std::to_string(kLongestLine) + " bytes: refused"}};
        break;
      case LineReader::Kind::kLine:
        if (SplitLine(line.text, invocation.entries.size(), entries)) {
          evaluation = EvaluateHeld(invocation, entries);
        } else {
          evaluation = {kEntryRefused, {}, {"expected " + invocation.lineShape}};
        }
        break;
    }
    WriteBatchLine(evaluation, lineNumber, out, err);
    worst = std::max(worst, static_cast<int>(evaluation.status));
  }
  return worst;
}

// Runs what the command line asks for and says how it ended.
class Runner {
 public:
  Runner(int input, OutputChannel& out, OutputChannel& err) : input_(input), out_(out), err_(err) {}

  int operator()(const HelpRequest&) {
    out_.Write(HelpText());
    return kSuccess;
  }
  int operator()(const VersionRequest&) {
    out_.Write("ombrix " OMBRIX_VERSION "\n");
    return kSuccess;
  }
  int operator()(const UsageError& error) {
    err_.Write(error.problem + "\nTry 'ombrix --help' for more information.\n");
    return kUsage;
  }
  template <typename Request>
  int operator()(const Request& request) {
    const Invocation invocation = ToInvocation(request);
    return IsBatch(invocation) ? RunBatch(invocation, input_, out_, err_)
                               : RunOnce(invocation, out_, err_);
  }

 private:
  int input_;
  OutputChannel& out_;
  OutputChannel& err_;
};

// Writes out what is left; a write that failed makes the status 74.
int Finish(int status, OutputChannel& out, OutputChannel& err) {
  if (!out.Flush()) {
    err.Write("ombrix: write error: " + ErrorText(out.Error()) + "\n");
    status = kInputOutput;
  }
  if (!err.Flush()) status = kInputOutput;
  return status;
}

}  // namespace

int RunOmbrix(std::span<const std::string_view> arguments, StandardFiles files) {
  InitLevelUnits();
  InitReflectionLists();
  OutputChannel out(files.output);
  OutputChannel err(files.error);
  const int status = std::visit(Runner(files.input, out, err), ReadCommandLine(arguments));
  return Finish(status, out, err);
}

}  // namespace ombrix::cli
