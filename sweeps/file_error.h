// Why a sweep file was refused: the file, the line and the reason, never part of an answer;
// and the one text that says so wherever it is shown, "FILE:LINE: reason".
#pragma once

#include <string>
#include <string_view>

namespace ombrix::sweeps {

// `line` is 1-based: the line at fault, or the line count + 1 for what is missing at the end;
// 0 only when the file could not be opened or read. A command exits with status 66 when
// cannotOpen, else 65.
struct FileError {
  std::string file;
  long line = 0;
  std::string reason;
  bool cannotOpen = false;
};

// "FILE:LINE: reason", or "FILE: reason" where no line is at fault; the file as `shownFile`
// says where the view names it otherwise (escaped, or as its user wrote it).
std::string FileErrorText(const FileError& error);
std::string FileErrorText(const FileError& error, std::string_view shownFile);

}  // namespace ombrix::sweeps
