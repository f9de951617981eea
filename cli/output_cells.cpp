/*
 * Spells numbers and strings for the output formats. A number is written as the shortest text that
 * std::to_chars finds to read back exactly. A string of plain bytes is copied between quotes, and
 * any other string is escaped by nlohmann-json. Text-table cells are right-aligned to a width
 * taken from the digit count.
 */
#include "cli/output_cells.h"

#include <algorithm>
#include <array>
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

}  // namespace

void AppendShortestText(std::string& text, double value) {
  // The shortest text of any double is at most 24 characters, so 32 always suffice.
  std::array<char, 32> digits{};
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  text.append(digits.data(), written.ptr);
}

std::string ShortestText(double value) {
  std::string text;
  AppendShortestText(text, value);
  return text;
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
    // -0.0 compares equal to 0, so it is written as 0.
    AppendShortestText(line, *value == 0 ? 0.0 : *value);
  } else {
    line += "null";
  }
}

std::size_t WidestNumberText(int digits) {
  // The 8 covers a sign, the point, the "e", the exponent's sign and four exponent digits; 6
  // digits give 14, which is raised to the floor of 16.
  return std::max<std::size_t>(static_cast<std::size_t>(digits) + 8, 16);
}

void AppendAligned(std::string& line, std::string_view text, std::size_t width) {
  // A text wider than `width` is appended whole, unpadded.
  line.append(width > text.size() ? width - text.size() : 0, ' ');
  line += text;
}

}  // namespace ombrix::cli
