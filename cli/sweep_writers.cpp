/*
 * Builds the writers behind MakeSweepWriter. A table writer for tsv and csv hands each row to the
 * sweep table helpers. An aligned text writer fixes every column's width once, in its constructor.
 * A json writer prepares each column's member head once. Headers are written in the constructors,
 * so they come before any point. AppendPoint reads only state that is fixed at construction, which
 * lets two threads call it at once. Summary writes straight to the channel once the points are
 * done.
 */
#include "cli/sweep_writers.h"

#include <algorithm>
#include <string>

#include "arithmetic/number_text.h"
#include "arithmetic/si_prefix.h"
#include "cli/output_cells.h"
#include "sweeps/sweep_table.h"

namespace ombrix::cli {
namespace {

using sweeps::Parameter;
using sweeps::SummaryLine;
using sweeps::SweepColumn;
using sweeps::SweepPoint;

// The longest prefixed unit a cell holds after its number: " kHz", " ns".
constexpr std::size_t kPrefixedUnitWidth = 4;

// The optional is opened with value() unchecked, so digits must already be in the accepted range.
ResultFormat Numbers(int digits) {
  return ResultFormat::WithSignificantDigits(digits).value();
}

class TableWriter : public SweepWriter {
 public:
  TableWriter(sweeps::TableSyntax syntax, const std::vector<Parameter>& parameters, int digits,
              OutputChannel& out)
      : syntax_(syntax), columns_(sweeps::SweepColumns(parameters)), numbers_(Numbers(digits)) {
    // Written at construction, so the header row always comes before the first point row.
    out.Write(sweeps::SweepHeaderRow(columns_, syntax_));
  }

  void AppendPoint(const SweepPoint& point, std::string& text) const override {
    sweeps::AppendSweepRow(text, columns_, numbers_, point, syntax_);
  }

  void Summary(std::span<const SummaryLine>) override {}

 private:
  sweeps::TableSyntax syntax_;
  std::vector<SweepColumn> columns_;
  ResultFormat numbers_;
};

// With SI prefixes the frequency and the group delays hold their units: "1.1 GHz", "1.00000 ns"
// under the headers "frequency" and "S21 group delay".
class TextWriter : public SweepWriter {
 public:
  TextWriter(const std::vector<Parameter>& parameters, int digits, UnitPrefixes prefixes,
             OutputChannel& out)
      : columns_(sweeps::SweepColumns(parameters)),
        numbers_(Numbers(digits)),
        prefixes_(prefixes),
        out_(out) {
    // The frequency column is sized for 15 significant digits, whatever digits is, because
    // frequencies are written whole by SiWholeText or PlainNumberText and not through numbers_.
    const bool prefixed = prefixes_ == UnitPrefixes::kSi;
    const std::size_t unitWidth = prefixed ? kPrefixedUnitWidth : 0;
    std::vector<std::string> headers{prefixed ? sweeps::kPrefixedFrequencyColumn
                                              : sweeps::kFrequencyColumn};
    widths_.push_back(std::max(headers[0].size(), WidestNumberText(15) + unitWidth));
    for (const SweepColumn& column : columns_) {
      headers.push_back(prefixed ? sweeps::PrefixedColumnHeader(column) : column.header);
      // A cell gets room for a prefixed unit only where the prefixed header differs from the plain
      // one. An example is "S21 group delay", whose cells then read "1.00000 ns". Each width is
      // the larger of its header and its widest cell.
      const std::size_t cellWidth =
          WidestNumberText(digits) + (headers.back() == column.header ? 0 : unitWidth);
      widths_.push_back(std::max(headers.back().size(), cellWidth));
    }
    std::string line;
    for (std::size_t i = 0; i < headers.size(); ++i)
      AppendAligned(line.append(i > 0 ? 2 : 0, ' '), headers[i], widths_[i]);
    out_.Write(line += '\n');
  }

  void AppendPoint(const SweepPoint& point, std::string& text) const override {
    const bool prefixed = prefixes_ == UnitPrefixes::kSi;
    AppendAligned(text,
                  prefixed ? SiWholeText(point.frequency, "Hz") : PlainNumberText(point.frequency),
                  widths_[0]);
    std::string cell;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      text += "  ";
      cell.clear();
      if (prefixed) {
        // i indexes both columns_ and the point's values, which follow the same SweepColumns
        // order.
        sweeps::AppendPrefixedSweepCell(cell, numbers_, columns_[i].quantity, point, i);
      } else {
        sweeps::AppendSweepCell(cell, numbers_, columns_[i].quantity, point, i);
      }
      // widths_ is offset by one, because widths_[0] belongs to the frequency column.
      AppendAligned(text, cell, widths_[i + 1]);
    }
    text += '\n';
  }

  // After an empty line, a line each aligned: "S11  largest VSWR  1.50000  at 2 GHz".
  void Summary(std::span<const SummaryLine> lines) override {
    // The alignment is taken over all lines before any is written, so every line shares the same
    // column positions.
    const sweeps::SummaryAlignment alignment = sweeps::AlignmentOf(lines);
    out_.Write("\n");
    for (const SummaryLine& line : lines)
      out_.Write(sweeps::SummaryLineText(line, numbers_, alignment, prefixes_) + '\n');
  }

 private:
  std::vector<SweepColumn> columns_;
  ResultFormat numbers_;
  UnitPrefixes prefixes_;
  OutputChannel& out_;
  std::vector<std::size_t> widths_;
};

class JsonWriter : public SweepWriter {
 public:
  // Each column's member, after the head of its parameter's object where it is the first.
  JsonWriter(const std::vector<Parameter>& parameters, OutputChannel& out) : out_(out) {
    // Columns of one parameter lie next to each other, so first and last are found by comparing
    // neighbours. For S11 the first head is ,"S11":{"magnitude": and the member of that
    // parameter's last column closes its object.
    const std::vector<SweepColumn> columns = sweeps::SweepColumns(parameters);
    for (std::size_t i = 0; i < columns.size(); ++i) {
      const Parameter parameter = columns[i].parameter;
      const bool first = i == 0 || columns[i - 1].parameter != parameter;
      const bool last = i + 1 == columns.size() || columns[i + 1].parameter != parameter;
      members_.push_back(
          {(first ? ',' + JsonString(sweeps::ParameterName(parameter)) + ":{" : ",") +
               JsonString(sweeps::RowOf(columns[i].quantity).member) + ':',
           last});
    }
  }

  void AppendPoint(const SweepPoint& point, std::string& text) const override {
    text += R"({"type":"point","frequency":)";
    // The frequency is written as a double, as every other JSON number is.
    AppendJsonNumber(text, static_cast<double>(point.frequency));
    for (std::size_t i = 0; i < members_.size(); ++i) {
      text += members_[i].head;
      // members_[i] was built from the same column order, so it names values[i].
      AppendJsonNumber(text, point.values[i]);
      if (members_[i].closesObject) text += '}';
    }
    text += "}\n";
  }

  void Summary(std::span<const SummaryLine> lines) override {
    for (const SummaryLine& line : lines) {
      std::string text = R"({"type":"summary","subject":)" + JsonString(line.subject) +
                         ",\"quantity\":" + JsonString(line.quantity) + ",\"value\":";
      AppendJsonNumber(text, line.value);
      text += ",\"frequency\":";
      // A line with no value writes null for its frequency too, not the frequency of a missing
      // result.
      AppendJsonNumber(text, line.value ? std::optional<double>(static_cast<double>(line.frequency))
                                        : std::nullopt);
      // The verdict member is present only when the line has one, written as true or false under
      // its own name.
      if (line.verdict) {
        text += ',' + JsonString(line.verdictName) + ':' + (*line.verdict ? "true" : "false");
      }
      out_.Write(text += "}\n");
    }
  }

 private:
  struct Member {
    std::string head;  // ,"S11":{"magnitude":  or  ,"dB":
    bool closesObject;
  };

  OutputChannel& out_;
  std::vector<Member> members_;
};

}  // namespace

std::unique_ptr<SweepWriter> MakeSweepWriter(OutputFormat format,
                                             const std::vector<Parameter>& parameters, int digits,
                                             UnitPrefixes prefixes, OutputChannel& out) {
  // kJson leaves the switch, so json and any value outside the listed cases both reach the json
  // writer below.
  switch (format) {
    case OutputFormat::kText:
      return std::make_unique<TextWriter>(parameters, digits, prefixes, out);
    case OutputFormat::kTsv:
      return std::make_unique<TableWriter>(sweeps::TableSyntax::kTsv, parameters, digits, out);
    case OutputFormat::kCsv:
      return std::make_unique<TableWriter>(sweeps::TableSyntax::kCsv, parameters, digits, out);
    case OutputFormat::kJson:
      break;
  }
  return std::make_unique<JsonWriter>(parameters, out);
}

}  // namespace ombrix::cli
