#include "cli/output_formats.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include <nlohmann/json.hpp>

namespace ombrix::cli {
namespace {

// The shortest text that reads back to the same double.
std::string ShortestText(double value) {
  std::array<char, 32> digits{};
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  return {digits.data(), written.ptr};
}

// The messages of a failed evaluation as one line.
std::string JoinedMessages(const std::vector<EntryError>& errors) {
  std::string joined;
  for (std::size_t i = 0; i < errors.size(); ++i) {
    joined += (i > 0 ? "; " : "") + errors[i].message;
  }
  return joined;
}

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
    out_.Write('\n');
  }

 private:
  bool batch_;
  OutputChannel& out_;
};

// How a table format writes a field and ends a row.
struct TableSyntax {
  char separator;
  std::string_view rowEnd;
  std::string (*field)(std::string_view text);
};

// RFC 4180: a field holding a comma, a quote or a line break is quoted, its quotes doubled.
std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    quoted += c;
    if (c == '"') quoted += '"';
  }
  return quoted + '"';
}

// A tab-separated field holds no tab or line break: they are written \t, \n and \r, and the
// backslash as \\.
std::string TsvField(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '\t':
        escaped += "\\t";
        break;
      case '\n':
        escaped += "\\n";
        break;
      case '\r':
        escaped += "\\r";
        break;
      case '\\':
        escaped += "\\\\";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

class TableWriter : public RecordWriter {
 public:
  TableWriter(TableSyntax syntax, const RecordLayout& layout, OutputChannel& out)
      : syntax_(syntax), layout_(layout), out_(out) {
    std::vector<std::string> header = layout.InputNames();
    if (layout.usesImpedance) header.emplace_back("impedance used");
    for (const Quantity& quantity : layout.results) {
      header.push_back(quantity.unit.empty() ? quantity.name
                                             : quantity.name + " [" + quantity.unit + "]");
    }
    header.emplace_back("error");
    WriteRow(header);
  }

  void Write(const EvaluationRecord& record) override {
    std::vector<std::string> row;
    for (const std::optional<std::string>& input : record.inputs)
      row.push_back(input.value_or(""));
    if (layout_.usesImpedance) {
      row.push_back(!record.impedanceUsed ? ""
                    : record.impedance    ? ShortestText(*record.impedance)
                                          : "INF");
    }
    const bool completed = record.status == kSuccess;
    for (std::size_t i = 0; i < layout_.results.size(); ++i) {
      row.push_back(completed && i < record.results.size()
                        ? std::string(record.results[i].NumberText())
                        : "");
    }
    row.push_back(JoinedMessages(record.errors));
    WriteRow(row);
  }

 private:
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

// Strings are escaped by nlohmann-json, bytes that are not UTF-8 replaced by U+FFFD; numbers
// are written by ShortestText, so each reads back to the very double.
std::string JsonString(std::string_view text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string JsonNumber(const std::optional<double>& value) {
  return value ? ShortestText(*value) : "null";
}

std::string JsonText(const std::optional<std::string>& text) {
  return text ? JsonString(*text) : "null";
}

class JsonWriter : public RecordWriter {
 public:
  JsonWriter(const RecordLayout& layout, OutputChannel& out)
      : layout_(layout), inputNames_(layout.InputNames()), out_(out) {}

  void Write(const EvaluationRecord& record) override {
    std::string line = "{\"inputs\":{";
    for (std::size_t i = 0; i < inputNames_.size() && i < record.inputs.size(); ++i) {
      if (i > 0) line += ',';
      line += JsonString(inputNames_[i]);
      line += ':';
      line += JsonText(record.inputs[i]);
    }
    line += '}';
    if (record.impedanceUsed) line += ",\"impedance\":" + JsonNumber(record.impedance);
    if (record.status == kSuccess) {
      line += ",\"results\":[";
      for (std::size_t i = 0; i < record.results.size() && i < layout_.results.size(); ++i) {
        const Quantity& quantity = layout_.results[i];
        const ResultRecord& result = record.results[i];
        if (i > 0) line += ',';
        line += "{\"quantity\":" + JsonString(quantity.name) +
                ",\"unit\":" + (quantity.unit.empty() ? "null" : JsonString(quantity.unit)) +
                ",\"text\":" + JsonString(result.NumberText()) +
                ",\"value\":" + JsonNumber(result.value) + '}';
      }
      line += ']';
    } else {
      const std::optional<std::size_t> position =
          record.errors.empty() ? std::nullopt : record.errors.front().position;
      line += ",\"error\":{\"message\":" + JsonString(JoinedMessages(record.errors)) +
              ",\"position\":" + (position ? std::to_string(*position) : "null") + '}';
    }
    line += "}\n";
    out_.Write(line);
  }

 private:
  const RecordLayout& layout_;
  std::vector<std::string> inputNames_;
  OutputChannel& out_;
};

}  // namespace

std::optional<OutputFormat> FindOutputFormat(std::string_view name) {
  const auto found = std::ranges::find(kOutputFormatNames, name);
  if (found == kOutputFormatNames.end()) return std::nullopt;
  return static_cast<OutputFormat>(found - kOutputFormatNames.begin());
}

std::unique_ptr<RecordWriter> MakeRecordWriter(OutputFormat format, const RecordLayout& layout,
                                               bool batch, OutputChannel& out) {
  switch (format) {
    case OutputFormat::kTsv:
      return std::make_unique<TableWriter>(TableSyntax{'\t', "\n", TsvField}, layout, out);
    case OutputFormat::kCsv:
      return std::make_unique<TableWriter>(TableSyntax{',', "\r\n", CsvField}, layout, out);
    case OutputFormat::kJson:
      return std::make_unique<JsonWriter>(layout, out);
    case OutputFormat::kText:
      break;
  }
  return std::make_unique<TextWriter>(batch, out);
}

}  // namespace ombrix::cli
