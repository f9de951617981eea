// How `ombrix` reports a file it was given to read and refused: "ombrix: FILE:LINE: reason" on
// standard error, and the exit status: 66 where it could not be opened or read, else 65.
#pragma once

#include "cli/output_channel.h"
#include "sweeps/file_error.h"

namespace ombrix::cli {

int ReportFileError(const sweeps::FileError& error, OutputChannel& err);

}  // namespace ombrix::cli
