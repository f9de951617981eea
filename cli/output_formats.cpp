/*
 * Turns evaluation records into the four output formats. FindOutputFormat maps a --format word to
 * its enum by position, and MakeRecordWriter picks the writer that then takes every record of one
 * subcommand through Write. The table and JSON writers read the RecordLayout once when
 * constructed: the table writer to emit its header row, the JSON writer to pre-escape every key
 * and result head. The table writer also keeps a reference to the layout. Each writer writes
 * straight to the OutputChannel it was given, so that channel, and for tables the layout, must
 * outlive the writer.
 */
#include "cli/output_formats.h"

#include <algorithm>
#include <array>
#include <string>

#include "cli/output_cells.h"

namespace ombrix::cli {
namespace {

// The messages of a failed evaluation as one line.
std::string JoinedMessages(const std::vector<EntryError>& errors) {
  std::string joined;
  // Messages are joined with "; " and nothing goes before the first, so {"a", "b"} gives "a; b"
  // and an empty list gives an empty string.
  for (std::size_t i = 0; i < errors.size(); ++i) {
    joined += (i > 0 ? "; " : "") + errors[i].message;
  }
  return joined;
}

// Outside a batch, each result goes on its own line whatever the status, so texts written before a
// failure still show. In a batch, each record writes exactly one newline, so output line N belongs
// to evaluation N.
class TextWriter : public RecordWriter {
 public:
  TextWriter(bool batch, OutputChannel& out) : batch_(batch), out_(out) {}

  void Write(const EvaluationRecord& record) override {
    if (!batch_) {
      for (const ResultRecord& result : record.results) {
        out_.Write(result.shownText);
        out_.Write('\n');
      }
      return;
    }
    if (record.status == kSuccess) {
      for (std::size_t i = 0; i < record.results.size(); ++i) {
        if (i > 0) out_.Write('\t');
        out_.Write(record.results[i].shownText);
      }
    }
    // Written for failed records too, so a failed batch evaluation leaves an empty line rather
    // than none.
    out_.Write('\n');
  }

 private:
  bool batch_;
  OutputChannel& out_;
};

// Columns are the layout's input names, an "impedance used" column only when the layout uses
// impedance, one column per result quantity, and a final error column. Every row fills the same
// columns in that order.
class TableWriter : public RecordWriter {
 public:
  TableWriter(TableSyntax syntax, const RecordLayout& layout, OutputChannel& out)
      : syntax_(syntax), layout_(layout), out_(out) {
    std::vector<std::string> header = layout.InputNames();
    if (layout.usesImpedance) header.emplace_back("impedance used");
    for (const Quantity& quantity : layout.results) {
      // A quantity "level" with unit "dBm" heads its column "level [dBm]"; an empty unit leaves
      // just "level".
      header.push_back(quantity.unit.empty() ? quantity.name
                                             : quantity.name + " [" + quantity.unit + "]");
    }
    header.emplace_back("error");
    // The header is written on construction, so making the writer already produces output even if
    // no record follows.
    WriteRow(header);
  }

  void Write(const EvaluationRecord& record) override {
    std::vector<std::string> row;
    // A missing input becomes an empty cell. Only free text (inputs and errors) goes through
    // TextCell; numbers are written as they are.
    for (const std::optional<std::string>& input : record.inputs)
      row.push_back(TextCell(input.value_or("")));
    if (layout_.usesImpedance) {
      // Empty when the record used no impedance, the shortest text of the value when it has one,
      // and "INF" when one was used but holds no value.
      row.push_back(!record.impedanceUsed ? ""
                    : record.impedance    ? ShortestText(*record.impedance)
                                          : "INF");
    }
    const bool completed = record.status == kSuccess;
    // Result cells are filled only for a successful record and only up to the results it has. The
    // rest stay empty, so every row keeps the header's column count.
    for (std::size_t i = 0; i < layout_.results.size(); ++i) {
      row.push_back(completed && i < record.results.size()
                        ? std::string(record.results[i].NumberText())
                        : "");
    }
    row.push_back(TextCell(JoinedMessages(record.errors)));
    WriteRow(row);
  }

 private:
  // Every field, the header's included, passes through the syntax's field function. Separators go
  // only between fields, and rowEnd closes the row.
  void WriteRow(const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (i > 0) out_.Write(syntax_.separator);
      out_.Write(syntax_.field(fields[i]));
    }
    out_.Write(syntax_.rowEnd);
  }

  TableSyntax syntax_;
  const RecordLayout& layout_;
  OutputChannel& out_;
};

void AppendJsonText(std::string& line, const std::optional<std::string>& text) {
  if (text) {
    AppendJsonString(line, *text);
  } else {
    line += "null";
  }
}

// Writes each record as one line, the same for every record of a layout: its names are
// escaped once, each input's key and each result's quantity and unit.
class JsonWriter : public RecordWriter {
 public:
  JsonWriter(const RecordLayout& layout, OutputChannel& out) : out_(out) {
    for (const std::string& name : layout.InputNames())
      inputKeys_.push_back(JsonString(name) + ':');
    for (const Quantity& quantity : layout.results) {
      // A quantity without a unit gets "unit":null rather than an empty string.
      resultHeads_.push_back("{\"quantity\":" + JsonString(quantity.name) + ",\"unit\":" +
                             (quantity.unit.empty() ? "null" : JsonString(quantity.unit)) +
                             ",\"text\":");
    }
  }

  void Write(const EvaluationRecord& record) override {
    line_ = "{\"inputs\":{";
    // Name i pairs with input i, stopping at the shorter of the two lists; a missing input is
    // written as null.
    for (std::size_t i = 0; i < inputKeys_.size() && i < record.inputs.size(); ++i) {
      if (i > 0) line_ += ',';
      line_ += inputKeys_[i];
      AppendJsonText(line_, record.inputs[i]);
    }
    line_ += '}';
    if (record.impedanceUsed) {
      line_ += ",\"impedance\":";
      AppendJsonNumber(line_, record.impedance);
    }
    // A record carries either a results array or an error object, never both. Every non-success
    // status, floating-point failures included, gets the error object.
    if (record.status == kSuccess) {
      AppendResults(record.results);
    } else {
      AppendError(record.errors);
    }
    line_ += "}\n";
    out_.Write(line_);
  }

 private:
  // Each result becomes {"quantity":…,"unit":…,"text":…,"value":…}, with text taken from
  // NumberText and value from the result's optional number.
  void AppendResults(const std::vector<ResultRecord>& results) {
    line_ += ",\"results\":[";
    for (std::size_t i = 0; i < results.size() && i < resultHeads_.size(); ++i) {
      if (i > 0) line_ += ',';
      line_ += resultHeads_[i];
      AppendJsonString(line_, results[i].NumberText());
      line_ += ",\"value\":";
      AppendJsonNumber(line_, results[i].value);
      line_ += '}';
    }
    line_ += ']';
  }

  void AppendError(const std::vector<EntryError>& errors) {
    line_ += ",\"error\":{\"message\":";
    AppendJsonString(line_, JoinedMessages(errors));
    line_ += ",\"position\":";
    // The message joins all errors, but position comes from the first error only. It is null when
    // there is no error or the first carries no position.
    if (!errors.empty() && errors.front().position) {
      line_ += std::to_string(*errors.front().position);
    } else {
      line_ += "null";
    }
    line_ += '}';
  }

  std::vector<std::string> inputKeys_;    // "name":
  std::vector<std::string> resultHeads_;  // {"quantity":…,"unit":…,"text":
  OutputChannel& out_;
  std::string line_;  // kept between records, so that its storage is reused
};

}  // namespace

std::optional<OutputFormat> FindOutputFormat(std::string_view name) {
  // The enum value is the name's index, so "csv" at index 2 gives kCsv; an unknown name gives
  // nullopt.
  const auto found = std::ranges::find(kOutputFormatNames, name);
  if (found == kOutputFormatNames.end()) return std::nullopt;
  return static_cast<OutputFormat>(found - kOutputFormatNames.begin());
}

std::unique_ptr<RecordWriter> MakeRecordWriter(OutputFormat format, const RecordLayout& layout,
                                               bool batch, OutputChannel& out) {
  switch (format) {
    case OutputFormat::kTsv:
      return std::make_unique<TableWriter>(TableSyntax::kTsv, layout, out);
    case OutputFormat::kCsv:
      return std::make_unique<TableWriter>(TableSyntax::kCsv, layout, out);
    case OutputFormat::kJson:
      return std::make_unique<JsonWriter>(layout, out);
    case OutputFormat::kText:
      break;
  }
  // kText, and any value outside the enum, reach the text writer; batch only matters here.
  return std::make_unique<TextWriter>(batch, out);
}

}  // namespace ombrix::cli
