// How the output formats of `ombrix` spell one cell or value: a number as the shortest text
// that reads back to its double, a field of csv or tsv, a string or a number of JSON.
//
//   ShortestText(0.1) == "0.1"       CsvField("a,b") == "\"a,b\""    TsvField("a\tb") == "a\\tb"
//   AppendJsonNumber(line, nullopt) and of infinity append "null"; of -0.0, "0"
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sweeps/table_fields.h"

namespace ombrix::cli {

// Appends the shortest text that reads back to the same double.
void AppendShortestText(std::string& text, double value);
std::string ShortestText(double value);

// The widest text of a number with `digits` significant digits, as the text tables align
// them: in E-notation a sign, the digits, the point and an exponent of up to four digits with
// its sign; plain, a sign and up to 15 digits before the point.
std::size_t WidestNumberText(int digits);

// Appends `text` right-aligned in `width` characters.
void AppendAligned(std::string& line, std::string_view text, std::size_t width);

// The fields, text cells and syntax of both table formats.
using sweeps::CsvField;
using sweeps::TableSyntax;
using sweeps::TextCell;
using sweeps::TsvField;

// Appends `text` as a JSON string, escaped by nlohmann-json with bytes that are not UTF-8
// replaced by U+FFFD. A text of plain bytes alone, as every number text is, is copied between
// quotes without a JSON value of its own.
void AppendJsonString(std::string& line, std::string_view text);
std::string JsonString(std::string_view text);

// Appends the number by ShortestText, so that it reads back to the very double; negative zero
// is written 0, and no number or an infinite one null, as JSON has no infinity.
void AppendJsonNumber(std::string& line, const std::optional<double>& value);

}  // namespace ombrix::cli
