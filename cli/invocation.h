// What the words of a subcommand ask `ombrix` to run: the layout of its records, the
// evaluation of one set of entries, the entries as given and the settings that every record
// repeats, and how the records are written.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/evaluation_record.h"
#include "cli/output_channel.h"
#include "cli/output_formats.h"

namespace ombrix::cli {

// The entry that stands for "one entry per line of standard input".
inline constexpr std::string_view kStandardInput = "-";
// How messages name a file read from standard input.
inline constexpr std::string_view kStandardInputName = "(standard input)";

using Evaluator = std::function<EvaluationRecord(std::span<const std::string_view> entries)>;

struct Invocation {
  RecordLayout layout;
  Evaluator evaluate;
  std::vector<std::string> entries;   // as given; all "-" for a batch from standard input
  std::vector<std::string> settings;  // the texts of the layout's settings
  OutputFormat format;
  std::string lineShape;  // what a batch line of several entries holds
};

// A command that reads and writes by itself rather than one evaluation of entries at a time
// (a file of many points): it runs with the program's standard input and outputs and gives
// the exit status.
using DirectRun = std::function<int(int input, OutputChannel& out, OutputChannel& err)>;

}  // namespace ombrix::cli
