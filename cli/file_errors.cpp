#include "cli/file_errors.h"

#include <string>

#include "cli/command_words.h"
#include "cli/exit_status.h"

namespace ombrix::cli {

int ReportFileError(const sweeps::FileError& error, OutputChannel& err) {
  std::string message = "ombrix: " + Shown(error.file);
  if (error.line > 0) message += ':' + std::to_string(error.line);
  err.Write(message + ": " + error.reason + "\n");
  return error.cannotOpen ? kCannotOpen : kBadFile;
}

}  // namespace ombrix::cli
