// The exit statuses of `ombrix`; a batch exits with the highest status of its lines, and a
// read or write error outranks everything else. A scan's verdicts give 1, 5 and 4; a scan is
// never a batch line.
#pragma once

namespace ombrix::cli {

enum ExitStatus : int {
  kSuccess = 0,
  kLimitFailed = 1,    // a scan exceeds a limit
  kEntryRefused = 2,   // an entry is not a number, out of range or outside its kind's range
  kFloatingPoint = 3,  // a floating-point failure that no guard caught
  kLimitMarginal = 4,  // a scan meets every limit, one of them by less than the margin asked
  kIncomplete = 5,     // some points of a scan are held by no limit's range: not judged
  kUsage = 64,         // the command line does not say what to compute
  kBadFile = 65,       // a file given to read is not what its kind must be
  kCannotOpen = 66,    // a file given to read cannot be opened or read
  kInputOutput = 74,   // standard input could not be read or an output could not be written
};

}  // namespace ombrix::cli
