#include "sweeps/table_fields.h"

#include <cctype>
#include <charconv>

namespace ombrix::sweeps {
namespace {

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

std::string TextCell(std::string_view text) {
  constexpr std::string_view kFormulaStarts = "=+-@\t\r";
  if (text.empty() || kFormulaStarts.find(text.front()) == std::string_view::npos ||
      IsDecimalNumber(text)) {
    return std::string(text);
  }
  return "'" + std::string(text);
}

}  // namespace ombrix::sweeps
