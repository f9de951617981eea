/*
 * Lists the built-in limit lines as a plain text table. ListLimits reads every limit named by
 * BuiltinLimitNames and stops at the first file error. LimitRows then formats each limit into six
 * columns below a header row. WriteAligned pads every column to its widest cell. LimitsCommand
 * accepts only the text format without --digits, and runs ListLimits directly rather than through
 * an evaluation.
 */
#include "cli/commands/limits_command.h"

#include <algorithm>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "arithmetic/number_text.h"
#include "cli/exit_status.h"
#include "cli/file_errors.h"
#include "sweeps/builtin_limits.h"

namespace ombrix::cli {
namespace {

// A frequency in the largest unit it is at least one of: "150 kHz", "30 MHz", "40 GHz".
std::string FrequencyText(long double hertz) {
  // The scales go from largest to smallest, so the first one that hertz reaches wins. 150000 is at
  // least 1e3 and less than 1e6, so it gives "150 kHz". Values below 1 Hz still take the Hz row
  // because its scale is 1.
  constexpr std::pair<long double, std::string_view> kUnits[] = {
      {1e9L, "GHz"}, {1e6L, "MHz"}, {1e3L, "kHz"}, {1, "Hz"}};
  for (const auto& [scale, name] : kUnits) {
    if (hertz >= scale || scale == 1)
      return PlainNumberText(hertz / scale) + ' ' + std::string(name);
  }
  return {};
}

std::string DetectorText(const sweeps::LimitLine& limit) {
  // "-" for a limit without a detector. Otherwise each change is added as ", NAME above FREQ".
  if (!limit.detector) return "-";
  std::string text(sweeps::DetectorName(*limit.detector));
  for (const sweeps::DetectorChange& change : limit.changes)
    text += ", " + std::string(sweeps::DetectorName(change.detector)) + " above " +
            FrequencyText(change.above);
  return text;
}

std::string SourceText(const sweeps::LimitLine& limit) {
  return limit.Provenance("standard") + ", " + limit.Provenance("table") + ", class " +
         limit.Provenance("class");
}

// One row per limit: name, range, unit, detector, distance, source.
std::vector<std::vector<std::string>> LimitRows(const std::vector<sweeps::LimitLine>& limits) {
  std::vector<std::vector<std::string>> rows = {
      {"name", "range", "unit", "detector", "distance", "source"}};
  for (const sweeps::LimitLine& limit : limits) {
    const std::vector<long double>& frequencies = limit.breakpoints.frequencies;
    const std::string distance = limit.Provenance("distance");
    // The range runs from the first to the last breakpoint frequency, and the source joins the
    // standard, the table and the class.
    rows.push_back({limit.breakpoints.name,
                    FrequencyText(frequencies.front()) + " - " + FrequencyText(frequencies.back()),
                    limit.Provenance("unit"), DetectorText(limit),
                    distance.empty() ? "-" : distance, SourceText(limit)});
  }
  return rows;
}

void WriteAligned(const std::vector<std::vector<std::string>>& rows, OutputChannel& out) {
  // The widths come from the header row, whose column count every limit row shares. Each width is
  // the longest cell in its column, the header included.
  std::vector<std::size_t> widths(rows.front().size(), 0);
  for (const auto& row : rows)
    for (std::size_t i = 0; i < row.size(); ++i)
      widths[i] = std::max(widths[i], row[i].size());
  for (const auto& row : rows) {
    std::string line;
    for (std::size_t i = 0; i < row.size(); ++i) {
      line += row[i];
      // Each column except the last is padded to its width plus two blanks, so lines have no
      // trailing blanks. With widths[0] = 8, "name" gets 6 blanks.
      if (i + 1 < row.size()) line.append(widths[i] - row[i].size() + 2, ' ');
    }
    out.Write(line += '\n');
  }
}

int ListLimits(OutputChannel& out, OutputChannel& err) {
  std::vector<sweeps::LimitLine> limits;
  for (const std::string& name : sweeps::BuiltinLimitNames()) {
    auto read = *sweeps::ReadBuiltinLimit(name);
    // The first limit that fails to read ends the listing before anything is written.
    if (const auto* error = std::get_if<sweeps::FileError>(&read))
      return ReportFileError(*error, err);
    limits.push_back(std::get<sweeps::LimitLine>(std::move(read)));
  }
  // No limits at all is reported as a failure to open, naming the folder searched.
  if (limits.empty()) {
    err.Write("ombrix limits: no built-in limits in " + sweeps::BuiltinLimitFolder().string() +
              "\n");
    return kCannotOpen;
  }
  WriteAligned(LimitRows(limits), out);
  return kSuccess;
}

class LimitsCommand final : public Subcommand {
 public:
  std::string_view Name() const override { return "limits"; }

  void AddTo(CLI::App&) override {}

  SubcommandReading Read(const CLI::App& command, const std::string& context,
                         const Presentation& presentation) const override {
    // The table is text only, so any other format or an explicit --digits is a usage error.
    if (presentation.format != OutputFormat::kText || command.count("--digits") > 0)
      return UsageError{context + "lists the limits as text, without --format or --digits"};
    // The int argument is ignored, and the exit status is ListLimits' own.
    return DirectRun(
        [](int, OutputChannel& out, OutputChannel& err) { return ListLimits(out, err); });
  }

  CommandHelp Help() const override {
    return {{"limits"},
            {"the built-in limit lines that `ombrix scan --limit NAME` takes: their",
             "frequency range, unit, detector, distance and source."},
            {},
            "ombrix limits",
            ""};
  }
};

}  // namespace

std::unique_ptr<Subcommand> MakeLimitsCommand() {
  return std::make_unique<LimitsCommand>();
}

}  // namespace ombrix::cli
