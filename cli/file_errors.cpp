/*
 * Reports a refused input file as one "ombrix:" line on the error channel; the status is 66 where
 * it could not be opened, else 65.
 */
#include "cli/file_errors.h"

#include <string>

#include "cli/command_words.h"
#include "cli/exit_status.h"
#include "sweeps/file_error.h"

namespace ombrix::cli {

int ReportFileError(const sweeps::FileError& error, OutputChannel& err) {
  err.Write("ombrix: " + sweeps::FileErrorText(error, Shown(error.file)) + "\n");
  return error.cannotOpen ? kCannotOpen : kBadFile;
}

}  // namespace ombrix::cli
