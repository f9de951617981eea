// The output formats of `ombrix`: one writer per format turns each evaluation record into
// text on standard output. `text` writes the result fields' texts as the window shows them;
// `tsv` and `csv` write one header row, then one row per evaluation, a text that a spreadsheet
// would run as a formula after a "'"; `json` writes one object per evaluation on a line of its
// own (JSON Lines).
//
//   ombrix level 0 dBm --format json
//   {"inputs":{"value":"0","unit":"dBm","impedance":"50"},"impedance":50,"results":[...]}
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "cli/evaluation_record.h"
#include "cli/output_channel.h"

namespace ombrix::cli {

enum class OutputFormat { kText, kTsv, kCsv, kJson };

// The formats' names as --format takes them, in the order of OutputFormat.
inline constexpr std::array<std::string_view, 4> kOutputFormatNames{"text", "tsv", "csv", "json"};

std::optional<OutputFormat> FindOutputFormat(std::string_view name);

class RecordWriter {
 public:
  virtual ~RecordWriter() = default;
  virtual void Write(const EvaluationRecord& record) = 0;
};

// A writer for the records of one subcommand. A table format writes its header row at once.
// In `text`, a batch writes each evaluation's results on one line between tabs (none for a
// failed one), a single evaluation one result a line, whatever it wrote before a failure too.
std::unique_ptr<RecordWriter> MakeRecordWriter(OutputFormat format, const RecordLayout& layout,
                                               bool batch, OutputChannel& out);

}  // namespace ombrix::cli
