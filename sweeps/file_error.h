// Why a sweep file was refused: the file, the line and the reason, never part of an answer.
#pragma once

#include <string>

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

}  // namespace ombrix::sweeps
