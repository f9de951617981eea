// The exit statuses of `ombrix`; a batch exits with the highest status of its lines, and a
// read or write error outranks everything else.
#pragma once

namespace ombrix::cli {

enum ExitStatus : int {
  kSuccess = 0,
  kEntryRefused = 2,   // an entry is not a number, out of range or outside its kind's range
  kFloatingPoint = 3,  // a floating-point failure that no guard caught
  kUsage = 64,         // the command line does not say what to compute
  kBadFile = 65,       // a file given to read is not what its kind must be
  kCannotOpen = 66,    // a file given to read cannot be opened or read
  kInputOutput = 74,   // standard input could not be read or an output could not be written
};

}  // namespace ombrix::cli
