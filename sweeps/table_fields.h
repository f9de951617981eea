// How a cell of a tab- or comma-separated table is spelt, for the command line's tables and
// the files the toolbox exports alike.
//
//   CsvField("a,b") == "\"a,b\""    TsvField("a\tb") == "a\\tb"    TextCell("=1+1") == "'=1+1"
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

}  // namespace ombrix::sweeps
