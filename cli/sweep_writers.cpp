#include "cli/sweep_writers.h"

#include <algorithm>
#include <string>

#include "arithmetic/number_text.h"
#include "cli/output_cells.h"
#include "sweeps/sweep_table.h"

namespace ombrix::cli {
namespace {

using sweeps::Parameter;
using sweeps::Quantity;
using sweeps::SummaryLine;
using sweeps::SweepColumn;
using sweeps::SweepPoint;

constexpr std::string_view kFrequencyHeader = sweeps::kFrequencyColumn;

ResultFormat Numbers(int digits) {
  return ResultFormat::WithSignificantDigits(digits).value();
}

// A frequency with as many digits as it needs, up to 15.
std::string FrequencyText(long double frequency) {
  return PlainNumberText(frequency);
}

class TableWriter : public SweepWriter {
 public:
  TableWriter(sweeps::SweepTableSyntax syntax, const std::vector<Parameter>& parameters, int digits,
              OutputChannel& out)
      : syntax_(syntax), columns_(sweeps::SweepColumns(parameters)), numbers_(Numbers(digits)) {
    out.Write(sweeps::SweepHeaderRow(columns_, syntax_));
  }

  void AppendPoint(const SweepPoint& point, std::string& text) const override {
    sweeps::AppendSweepRow(text, columns_, numbers_, point, syntax_);
  }

  void Summary(std::span<const SummaryLine>) override {}

 private:
  sweeps::SweepTableSyntax syntax_;
  std::vector<SweepColumn> columns_;
  ResultFormat numbers_;
};

class TextWriter : public SweepWriter {
 public:
  TextWriter(const std::vector<Parameter>& parameters, int digits, OutputChannel& out)
      : columns_(sweeps::SweepColumns(parameters)), numbers_(Numbers(digits)), out_(out) {
    widths_.push_back(std::max(kFrequencyHeader.size(), WidestNumberText(15)));
    for (const SweepColumn& column : columns_)
      widths_.push_back(std::max(column.header.size(), WidestNumberText(digits)));
    std::string line;
    AppendAligned(line, kFrequencyHeader, widths_[0]);
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      line += "  ";
      AppendAligned(line, columns_[i].header, widths_[i + 1]);
    }
    out_.Write(line += '\n');
  }

  void AppendPoint(const SweepPoint& point, std::string& text) const override {
    AppendAligned(text, FrequencyText(point.frequency), widths_[0]);
    std::string cell;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      text += "  ";
      cell.clear();
      sweeps::AppendSweepCell(cell, numbers_, columns_[i].quantity, point, i);
      AppendAligned(text, cell, widths_[i + 1]);
    }
    text += '\n';
  }

  // After an empty line: "S11  largest VSWR  1.50000  at 2000000000 Hz", a network check
  // followed by its verdict.
  void Summary(std::span<const SummaryLine> lines) override {
    std::size_t subjectWidth = 0;
    std::size_t quantityWidth = 0;
    for (const SummaryLine& line : lines) {
      subjectWidth = std::max(subjectWidth, line.subject.size());
      quantityWidth = std::max(quantityWidth, line.quantity.size());
    }
    out_.Write("\n");
    for (const SummaryLine& line : lines) {
      std::string text = line.subject;
      text.append(subjectWidth - line.subject.size() + 2, ' ');
      text += line.quantity;
      text.append(quantityWidth - line.quantity.size() + 2, ' ');
      if (line.value) {
        text += numbers_.Result(*line.value) + "  at " + FrequencyText(line.frequency) + " Hz";
      } else {
        text += "none";
      }
      if (line.verdict)
        text += "  " + std::string(line.verdictName) + (*line.verdict ? ": yes" : ": no");
      out_.Write(text += '\n');
    }
  }

 private:
  std::vector<SweepColumn> columns_;
  ResultFormat numbers_;
  OutputChannel& out_;
  std::vector<std::size_t> widths_;
};

class JsonWriter : public SweepWriter {
 public:
  JsonWriter(const std::vector<Parameter>& parameters, OutputChannel& out) : out_(out) {
    for (const Parameter parameter : parameters) {
      std::vector<std::string> keys;
      for (const Quantity quantity : sweeps::QuantitiesOf(parameter))
        keys.push_back(JsonString(sweeps::NameOf(quantity).member) + ':');
      parameters_.push_back({',' + JsonString(sweeps::ParameterName(parameter)) + ":{", keys});
    }
  }

  void AppendPoint(const SweepPoint& point, std::string& text) const override {
    text += R"({"type":"point","frequency":)";
    AppendJsonNumber(text, static_cast<double>(point.frequency));
    std::size_t value = 0;
    for (const ParameterKeys& parameter : parameters_) {
      text += parameter.head;
      for (std::size_t i = 0; i < parameter.quantities.size(); ++i) {
        if (i > 0) text += ',';
        text += parameter.quantities[i];
        AppendJsonNumber(text, point.values[value++]);
      }
      text += '}';
    }
    text += "}\n";
  }

  void Summary(std::span<const SummaryLine> lines) override {
    for (const SummaryLine& line : lines) {
      std::string text = R"({"type":"summary","subject":)" + JsonString(line.subject) +
                         ",\"quantity\":" + JsonString(line.quantity) + ",\"value\":";
      AppendJsonNumber(text, line.value);
      text += ",\"frequency\":";
      AppendJsonNumber(text, line.value ? std::optional<double>(static_cast<double>(line.frequency))
                                        : std::nullopt);
      if (line.verdict) {
        text += ',' + JsonString(line.verdictName) + ':' + (*line.verdict ? "true" : "false");
      }
      out_.Write(text += "}\n");
    }
  }

 private:
  struct ParameterKeys {
    std::string head;                     // ,"S11":{
    std::vector<std::string> quantities;  // "magnitude":
  };

  OutputChannel& out_;
  std::vector<ParameterKeys> parameters_;
};

}  // namespace

std::unique_ptr<SweepWriter> MakeSweepWriter(OutputFormat format,
                                             const std::vector<Parameter>& parameters, int digits,
                                             OutputChannel& out) {
  switch (format) {
    case OutputFormat::kText:
      return std::make_unique<TextWriter>(parameters, digits, out);
    case OutputFormat::kTsv:
      return std::make_unique<TableWriter>(sweeps::kSweepTsv, parameters, digits, out);
    case OutputFormat::kCsv:
      return std::make_unique<TableWriter>(sweeps::kSweepCsv, parameters, digits, out);
    case OutputFormat::kJson:
      break;
  }
  return std::make_unique<JsonWriter>(parameters, out);
}

}  // namespace ombrix::cli
