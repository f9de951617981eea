/*
 * Provides the three ScanWriter forms behind MakeScanWriter. The table writer (TSV or CSV)
 * delegates rows to ScanTableRows and ignores peaks and verdicts. The text writer pads every
 * column to a width fixed at construction. The JSON writer writes one typed object per point,
 * peak, verdict and coverage summary. AppendPoint appends a point to a string it is given rather
 * than writing it; Peaks and Verdicts write directly. The table and text writers write their
 * header row in the constructor, so it precedes every point.
 */
#include "cli/scan_writers.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "arithmetic/number_text.h"
#include "cli/output_cells.h"
#include "sweeps/scan_table.h"
#include "sweeps/scan_texts.h"
#include "sweeps/sweep_table.h"

namespace ombrix::cli {
namespace {

using sweeps::LimitVerdict;
using sweeps::ScanPoint;

// "MARGINAL", the longest verdict, and two blanks before the judgement.
constexpr std::size_t kResultWidth = 8;

// An end of the band a limit judged, or none where it judged no point.
std::optional<double> JudgedEnd(bool judged, long double frequency) {
  return judged ? std::optional<double>(static_cast<double>(frequency)) : std::nullopt;
}

// Peaks and verdicts have no place in a table, so both are empty; only the header and point rows
// appear.
class TableWriter : public ScanWriter {
 public:
  TableWriter(sweeps::TableSyntax syntax, const std::vector<std::string>& headers, int digits,
              OutputChannel& out)
      : rows_(syntax, headers, digits), out_(out) {
    out_.Write(rows_.HeaderRow());
  }

  void AppendPoint(const ScanPoint& point, std::string& text) const override {
    rows_.AppendRow(point, text);
  }

  void Peaks(std::span<const ScanPeak>) override {}
  void Verdicts(std::span<const LimitVerdict>, const sweeps::ScanCoverage&, bool) override {}

 private:
  sweeps::ScanTableRows rows_;
  OutputChannel& out_;
};

class TextWriter : public ScanWriter {
 public:
  TextWriter(std::vector<std::string> headers, int digits, UnitPrefixes prefixes,
             OutputChannel& out)
      : cells_(digits, prefixes), digits_(digits), prefixes_(prefixes), out_(out) {
    // With SI prefixes, the first header becomes the prefixed frequency column's name.
    if (prefixes_ == UnitPrefixes::kSi) headers.front() = sweeps::kPrefixedFrequencyColumn;
    // Each column is as wide as its header or its widest content, whichever is larger. The first
    // column is sized for a frequency, the others for a number of `digits` digits.
    for (const std::string& header : headers)
      widths_.push_back(
          std::max(header.size(), widths_.empty() ? FrequencyWidth() : WidestNumberText(digits)));
    std::size_t column = 0;
    std::string line;
    for (const std::string& header : headers)
      AppendCell(line, header, column++);
    out_.Write(line += '\n');
  }

  void AppendPoint(const ScanPoint& point, std::string& text) const override {
    std::size_t column = 0;
    // Cells line up under the header using the constructor's widths; ForEach must yield no more
    // cells than there are headers, since widths_ is indexed by column.
    cells_.ForEach(point, [&](const std::string& cell) { AppendCell(text, cell, column++); });
    text += '\n';
  }

  // After an empty line: "peak  frequency [Hz]  level [dB]  limit [dB]  margin [dB]  note"
  // (with SI prefixes "frequency"), the note written only where a peak has one.
  void Peaks(std::span<const ScanPeak> peaks) override {
    // No peaks means no output at all, not even the empty line.
    if (peaks.empty()) return;
    // One width per column before the note; the note comes last and is never padded.
    std::array<std::size_t, sweeps::kPeakNote> widths;
    widths.fill(WidestNumberText(digits_));
    widths[sweeps::kPeakNumber] = 4;
    widths[sweeps::kPeakFrequency] = FrequencyWidth();
    std::string line = "\n";
    for (std::size_t i = 0; i < widths.size(); ++i) {
      const auto column = static_cast<sweeps::PeakColumn>(i);
      // Two blanks separate columns, and the first column gets none.
      AppendAligned(line.append(i > 0 ? 2 : 0, ' '), sweeps::PeakHeader(column, prefixes_),
                    widths[i]);
    }
    out_.Write(line.append("  ").append(sweeps::kPeakHeaders[sweeps::kPeakNote]) += '\n');
    for (const ScanPeak& peak : peaks) {
      const auto cells = sweeps::PeakCells(peak, cells_.Numbers(), prefixes_);
      line.clear();
      for (std::size_t i = 0; i < widths.size(); ++i)
        AppendAligned(line.append(i > 0 ? 2 : 0, ' '), cells[i].text, widths[i]);
      const std::string& note = cells[sweeps::kPeakNote].text;
      // Lines of peaks without a note end at the last padded column.
      out_.Write((note.empty() ? line : line + "  " + note) + '\n');
    }
  }

  // After an empty line: "NAME  FAIL  worst margin -3.20000 dB at 150 kHz  re-measure with QP
  // judged 3 of 3 points, 150 kHz to 500 kHz" (without SI prefixes "at 150000 Hz"), the names
  // and verdicts padded to align; then what no limit judged, if any.
  void Verdicts(std::span<const LimitVerdict> verdicts, const sweeps::ScanCoverage& coverage,
                bool partialAccepted) override {
    // Every limit name is padded to the longest so that the verdict words line up.
    std::size_t nameWidth = 0;
    for (const LimitVerdict& verdict : verdicts)
      nameWidth = std::max(nameWidth, verdict.limit.size());
    // The empty line is written even when there are no verdicts.
    out_.Write("\n");
    // With names "A" and "LONG", "A" gets 4-1+2 = 5 blanks. A result "PASS" then gets 8-4+2 = 6,
    // so every judgement starts at column 4+2+8+2 = 16.
    const auto start = [&](const std::string& name, const std::string& result) {
      std::string line = name;
      line.append(nameWidth - name.size() + 2, ' ');
      line += result;
      return line.append(std::max(kResultWidth, result.size()) - result.size() + 2, ' ');
    };
    for (const LimitVerdict& verdict : verdicts) {
      const sweeps::VerdictParts parts =
          sweeps::VerdictTexts(verdict, coverage.points, cells_.Numbers(), prefixes_);
      std::string line = start(parts.limit, parts.verdict) + parts.judgement;
      if (!parts.remeasure.empty()) line += "  " + parts.remeasure;
      line += "  " + parts.coverage;
      out_.Write(line += '\n');
    }
    // The coverage line appears only when some limit judged and coverage is incomplete. start("")
    // indents it to the verdict column.
    if (verdicts.empty() || coverage.Complete()) return;
    const sweeps::CoverageParts parts = sweeps::CoverageTexts(coverage, partialAccepted, prefixes_);
    out_.Write(start("", parts.result) + parts.unjudged + '\n');
  }

 private:
  // A frequency written whole, and with SI prefixes its unit: " kHz".
  std::size_t FrequencyWidth() const {
    return WidestNumberText(15) + (prefixes_ == UnitPrefixes::kSi ? 4 : 0);
  }

  void AppendCell(std::string& line, std::string_view text, std::size_t column) const {
    // Two blanks before every column but the first.
    if (column > 0) line += "  ";
    AppendAligned(line, text, widths_[column]);
  }

  sweeps::ScanPointCells cells_;
  int digits_;
  UnitPrefixes prefixes_;
  OutputChannel& out_;
  std::vector<std::size_t> widths_;
};

// Whether a value is the +∞ or −∞ that a linear reading of 0 leaves.
bool IsInfinite(const std::optional<double>& value) {
  return value && std::isinf(*value);
}

void AppendFlagMember(std::string& line, std::string_view key, bool flag) {
  // Each member helper starts with a comma, so it must follow an earlier member of the same
  // object.
  line += ',';
  AppendJsonString(line, key);
  line += flag ? ":true" : ":false";
}

void AppendNumberMember(std::string& line, std::string_view key,
                        const std::optional<double>& value) {
  line += ',';
  AppendJsonString(line, key);
  line += ':';
  AppendJsonNumber(line, value);
}

void AppendRemeasure(std::string& line, const std::optional<sweeps::Detector>& detector) {
  line += ",\"remeasure\":";
  // Null when there is no detector to re-measure with.
  if (detector) {
    AppendJsonString(line, sweeps::DetectorName(*detector));
  } else {
    line += "null";
  }
}

class JsonWriter : public ScanWriter {
 public:
  JsonWriter(const std::vector<std::string>& limitNames, OutputChannel& out) : out_(out) {
    // One pre-escaped key per limit, in the order of limitNames. Each point's limits and margins
    // are indexed in that same order.
    for (const std::string& name : limitNames)
      limitKeys_.push_back(JsonString(name) + ":{\"limit\":");
  }

  void AppendPoint(const ScanPoint& point, std::string& text) const override {
    text += R"({"type":"point","frequency":)";
    AppendJsonNumber(text, static_cast<double>(point.frequency));
    AppendNumberMember(text, "reading", point.reading);
    AppendNumberMember(text, "correction", point.correction);
    AppendNumberMember(text, "level", point.level);
    // True when the level is the infinity that a zero linear reading leaves.
    AppendFlagMember(text, "zeroReading", IsInfinite(point.level));
    text += ",\"limits\":{";
    bool first = true;
    // Limits with no value at this point are left out of the object, and `first` puts commas only
    // between written members. Each point needs at least as many limits and margins as there are
    // limit names.
    for (std::size_t i = 0; i < limitKeys_.size(); ++i) {
      if (!point.limits[i]) continue;
      if (!first) text += ',';
      first = false;
      text += limitKeys_[i];
      AppendJsonNumber(text, point.limits[i]);
      text += ",\"margin\":";
      AppendJsonNumber(text, point.margins[i]);
      text += '}';
    }
    text += "}}\n";
  }

  void Peaks(std::span<const ScanPeak> peaks) override {
    for (const ScanPeak& peak : peaks) {
      const ScanPoint& point = peak.point;
      std::string line = R"({"type":"peak","number":)" + std::to_string(peak.number);
      AppendNumberMember(line, "frequency", static_cast<double>(point.frequency));
      AppendNumberMember(line, "level", point.level);
      // Only the first limit's value and margin are given, null when the point has no limits.
      AppendNumberMember(line, "limit", point.limits.empty() ? std::nullopt : point.limits[0]);
      AppendNumberMember(line, "margin", point.margins.empty() ? std::nullopt : point.margins[0]);
      AppendRemeasure(line, peak.remeasureWith);
      out_.Write(line += "}\n");
    }
  }

  void Verdicts(std::span<const LimitVerdict> verdicts, const sweeps::ScanCoverage& coverage,
                bool partialAccepted) override {
    for (const LimitVerdict& verdict : verdicts) {
      std::string line = R"({"type":"verdict","limit":)" + JsonString(verdict.limit) +
                         ",\"verdict\":" + JsonString(sweeps::VerdictName(verdict.kind));
      AppendNumberMember(line, "worstMargin", verdict.worstMargin);
      // True when the worst margin is infinite, which the writer reports as zero readings only.
      AppendFlagMember(line, "zeroReadingsOnly", IsInfinite(verdict.worstMargin));
      // The frequency of the worst margin, or null when the verdict has no worst margin.
      AppendNumberMember(line, "frequency",
                         verdict.worstMargin
                             ? std::optional<double>(static_cast<double>(verdict.frequency))
                             : std::nullopt);
      AppendRemeasure(line, verdict.remeasureWith);
      line += ",\"judgedPoints\":" + std::to_string(verdict.judgedPoints);
      const bool judged = verdict.judgedPoints > 0;
      // Both ends are null when the limit judged no point.
      AppendNumberMember(line, "judgedFrom", JudgedEnd(judged, verdict.judgedBand.low));
      AppendNumberMember(line, "judgedTo", JudgedEnd(judged, verdict.judgedBand.high));
      out_.Write(line += "}\n");
    }
    // With no verdicts there is no coverage summary either.
    if (verdicts.empty()) return;
    std::string line = R"({"type":"coverage","result":)";
    // COMPLETE when every point was judged; otherwise PARTIAL if that is accepted, else
    // INCOMPLETE.
    AppendJsonString(line, coverage.Complete() ? "COMPLETE"
                           : partialAccepted   ? "PARTIAL"
                                               : "INCOMPLETE");
    line += ",\"points\":" + std::to_string(coverage.points) +
            ",\"judged\":" + std::to_string(coverage.judged) + ",\"unjudged\":[";
    // Each unjudged band is a two-number array [low, high], in the order coverage holds them.
    for (std::size_t k = 0; k < coverage.unjudged.size(); ++k) {
      line += k > 0 ? ",[" : "[";
      AppendJsonNumber(line, static_cast<double>(coverage.unjudged[k].low));
      line += ',';
      AppendJsonNumber(line, static_cast<double>(coverage.unjudged[k].high));
      line += ']';
    }
    out_.Write(line += "]}\n");
  }

 private:
  OutputChannel& out_;
  std::vector<std::string> limitKeys_;  // "NAME":{"limit":
};

}  // namespace

std::unique_ptr<ScanWriter> MakeScanWriter(OutputFormat format, const std::string& readingUnit,
                                           const std::vector<std::string>& limitNames, int digits,
                                           UnitPrefixes prefixes, OutputChannel& out) {
  // Built once for the text and table writers; the JSON writer uses only the limit names.
  const std::vector<std::string> headers = sweeps::ScanTableHeaders(readingUnit, limitNames);
  switch (format) {
    case OutputFormat::kText:
      return std::make_unique<TextWriter>(headers, digits, prefixes, out);
    case OutputFormat::kTsv:
      return std::make_unique<TableWriter>(sweeps::TableSyntax::kTsv, headers, digits, out);
    case OutputFormat::kCsv:
      return std::make_unique<TableWriter>(sweeps::TableSyntax::kCsv, headers, digits, out);
    case OutputFormat::kJson:
      break;
  }
  // kJson, and any value outside the enum, reach the JSON writer.
  return std::make_unique<JsonWriter>(limitNames, out);
}

}  // namespace ombrix::cli
