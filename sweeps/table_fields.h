// How a cell of a tab- or comma-separated table is spelt and how its cells and rows are
// separated, for the command line's tables and the files the toolbox exports alike.
//
//   CsvField("a,b") == "\"a,b\""    TsvField("a\tb") == "a\\tb"    TextCell("=1+1") == "'=1+1"
//   TableSyntax::kCsv: a comma between cells, CR LF after each row, fields by CsvField
#pragma once

#include <string>
#include <string_view>

namespace ombrix::sweeps {

// RFC 4180: a field holding a comma, a quote or a line break is quoted, its quotes doubled.
std::string CsvField(std::string_view text);

// A tab-separated field holds no tab or line break: they are written \t, \n and \r, and the
// backslash as \\.
std::string TsvField(std::string_view text);

// A cell of text that may come from the user (an entry, a setting, an error message, a file's
// name): one that a spreadsheet would run as a formula, beginning with "=", "+", "-", "@", a tab
// or a carriage return, gets a leading "'" unless it is a number. Result cells are left alone.
std::string TextCell(std::string_view text);

// How a table format separates its cells, ends its rows and spells a field of text: csv with a
// comma, CR LF and CsvField, tsv with a tab, LF and TsvField.
struct TableSyntax {
  char separator;
  std::string_view rowEnd;
  std::string (*field)(std::string_view text);

  static const TableSyntax kCsv;
  static const TableSyntax kTsv;
};
inline constexpr TableSyntax TableSyntax::kCsv{',', "\r\n", CsvField};
inline constexpr TableSyntax TableSyntax::kTsv{'\t', "\n", TsvField};

}  // namespace ombrix::sweeps
