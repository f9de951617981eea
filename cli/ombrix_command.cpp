#include "cli/ombrix_command.h"

#include <algorithm>
#include <memory>
#include <new>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

#include "arithmetic/level_units.h"
#include "cli/command_help.h"
#include "cli/command_line.h"
#include "cli/evaluation_record.h"
#include "cli/exit_status.h"
#include "cli/invocation.h"
#include "cli/line_reader.h"
#include "cli/output_channel.h"
#include "cli/output_formats.h"

namespace ombrix::cli {
namespace {

bool IsBatch(const Invocation& invocation) {
  return std::ranges::all_of(invocation.entries,
                             [](const std::string& entry) { return entry == kStandardInput; });
}

std::string ErrorText(int error) {
  return std::generic_category().message(error);
}

// A record of an evaluation refused before it ran, for want of `message`.
EvaluationRecord Refused(std::string message) {
  EvaluationRecord record;
  record.status = kEntryRefused;
  record.errors.push_back({std::move(message), std::nullopt});
  return record;
}

// Evaluates the entries and records them with the settings as the record's inputs. A
// calculator holds its entries' texts several times over: an entry it cannot hold is refused
// like any other, and the program goes on.
EvaluationRecord EvaluateHeld(const Invocation& invocation,
                              std::span<const std::string_view> entries) {
  EvaluationRecord record;
  try {
    record = invocation.evaluate(entries);
    record.inputs.assign(entries.begin(), entries.end());
  } catch (const std::bad_alloc&) {
    record = Refused("not enough memory to hold this entry");
  }
  return record;
}

// Adds the settings to the inputs, and no text for entries that a line did not hold.
void AddSettings(const Invocation& invocation, EvaluationRecord& record) {
  record.inputs.resize(invocation.layout.entryNames.size());
  record.inputs.insert(record.inputs.end(), invocation.settings.begin(), invocation.settings.end());
}

int RunOnce(const Invocation& invocation, RecordWriter& writer, OutputChannel& err) {
  const std::vector<std::string_view> entries(invocation.entries.begin(), invocation.entries.end());
  EvaluationRecord record = EvaluateHeld(invocation, entries);
  AddSettings(invocation, record);
  writer.Write(record);
  for (const EntryError& error : record.errors) {
    err.Write(error.message);
    err.Write('\n');
  }
  return record.status;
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

// A UTF-8 byte-order mark, which some editors write at the start of a text file, is no part
// of the first line's entries.
std::string_view WithoutByteOrderMark(std::string_view line, long lineNumber) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (lineNumber == 1 && line.starts_with(kByteOrderMark))
    line.remove_prefix(kByteOrderMark.size());
  return line;
}

// Each error of a line goes to standard error after the line's number.
void ReportLineErrors(const EvaluationRecord& record, long lineNumber, OutputChannel& err) {
  for (const EntryError& error : record.errors) {
    err.Write("line " + std::to_string(lineNumber) + ": ");
    err.Write(error.message);
    err.Write('\n');
  }
}

int RunBatch(const Invocation& invocation, int input, RecordWriter& writer, OutputChannel& out,
             OutputChannel& err) {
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
    EvaluationRecord record;
    switch (line.kind) {
      case LineReader::Kind::kEnd:
        return worst;
      case LineReader::Kind::kReadError:
        err.Write("ombrix: read error: " + ErrorText(line.error) + "\n");
        return kInputOutput;
      case LineReader::Kind::kTooLong:
        record = Refused("longer than " + std::to_string(kLongestLine) + " bytes: refused");
        break;
      case LineReader::Kind::kLine:
        if (SplitLine(WithoutByteOrderMark(line.text, lineNumber), invocation.entries.size(),
                      entries)) {
          record = EvaluateHeld(invocation, entries);
        } else {
          record = Refused("expected " + invocation.lineShape);
        }
        break;
    }
    AddSettings(invocation, record);
    writer.Write(record);
    ReportLineErrors(record, lineNumber, err);
    worst = std::max(worst, static_cast<int>(record.status));
  }
  return worst;
}

// Runs what the command line asks for and says how it ended.
class Runner {
 public:
  Runner(int input, OutputChannel& out, OutputChannel& err) : input_(input), out_(out), err_(err) {}

  int operator()(const HelpRequest& request) {
    out_.Write(request.command.empty() ? HelpText() : CommandHelpText(request.command));
    return kSuccess;
  }
  int operator()(const VersionRequest&) {
    out_.Write("ombrix " OMBRIX_VERSION "\n");
    return kSuccess;
  }
  int operator()(const UsageError& error) {
    err_.Write(UsageText(error));
    return kUsage;
  }
  int operator()(const DirectRun& run) { return run(input_, out_, err_); }
  int operator()(const Invocation& invocation) {
    const bool batch = IsBatch(invocation);
    const std::unique_ptr<RecordWriter> writer =
        MakeRecordWriter(invocation.format, invocation.layout, batch, out_);
    return batch ? RunBatch(invocation, input_, *writer, out_, err_)
                 : RunOnce(invocation, *writer, err_);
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
