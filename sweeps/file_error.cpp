/*
 * Formats a FileError as "FILE:LINE: reason", leaving the line out when it is 0.
 */
#include "sweeps/file_error.h"

namespace ombrix::sweeps {

std::string FileErrorText(const FileError& error) {
  return FileErrorText(error, error.file);
}

std::string FileErrorText(const FileError& error, std::string_view shownFile) {
  std::string text(shownFile);
  if (error.line > 0) text += ':' + std::to_string(error.line);
  return text + ": " + error.reason;
}

}  // namespace ombrix::sweeps
