#include "cli/output_cells.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

namespace ombrix::cli {
namespace {

// A byte that nlohmann-json writes unchanged inside a string: printable ASCII other than the
// quote and the backslash.
bool IsPlainJsonByte(char c) {
  return c >= ' ' && c <= '~' && c != '"' && c != '\\';
}

// Whether the text is a decimal number, which a spreadsheet reads as a number and never as a
// formula: a sign, digits with a point or a comma, an exponent ("-5", "+3", "-1e5", "-1,5").
bool IsDecimalNumber(std::string_view text) {
  if (text.starts_with('+') || text.starts_with('-')) text.remove_prefix(1);
  if (text.empty() ||
      !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '.' || text[0] == ',')) {
    return false;  // so that neither a second sign nor "inf" and "nan" pass
  }
  std::string number(text);
  if (const std::size_t comma = number.find(','); comma != std::string::npos) number[comma] = '.';
  double value = 0;
  const char* const end = number.data() + number.size();
  return std::from_chars(number.data(), end, value).ptr == end;  // out of range still counts
}

}  // namespace

void AppendShortestText(std::string& text, double value) {
  std::array<char, 32> digits{};
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  text.append(digits.data(), written.ptr);
}

std::string ShortestText(double value) {
  std::string text;
  AppendShortestText(text, value);
  return text;
}

std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    quoted += c;
    if (c == '"') quoted += '"';
  }
  return quoted + '"';
}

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

void AppendJsonString(std::string& line, std::string_view text) {
  if (std::ranges::all_of(text, IsPlainJsonByte)) {
    line += '"';
    line += text;
    line += '"';
    return;
  }
  line += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string JsonString(std::string_view text) {
  std::string quoted;
  AppendJsonString(quoted, text);
  return quoted;
}

void AppendJsonNumber(std::string& line, const std::optional<double>& value) {
  if (value && std::isfinite(*value)) {
    AppendShortestText(line, *value == 0 ? 0.0 : *value);
  } else {
    line += "null";
  }
}

std::string TextCell(std::string_view text) {
  constexpr std::string_view kFormulaStarts = "=+-@\t\r";
  if (text.empty() || kFormulaStarts.find(text.front()) == std::string_view::npos ||
      IsDecimalNumber(text)) {
    return std::string(text);
  }
  return "'" + std::string(text);
}

std::size_t WidestNumberText(int digits) {
  return std::max<std::size_t>(static_cast<std::size_t>(digits) + 8, 16);
}

void AppendAligned(std::string& line, std::string_view text, std::size_t width) {
  line.append(width > text.size() ? width - text.size() : 0, ' ');
  line += text;
}

}  // namespace ombrix::cli
