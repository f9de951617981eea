// Where a write to a path lands, by the rule every file the program writes follows
// (file_output.h): the path's symbolic links followed to their final target, and what that
// target is; and the temporary file beside a regular target that is renamed over it.
//
//   FindWriteTarget("plots/latest.svg")   a link to scan.svg: {kRegular, "plots/scan.svg", ...}
//   FindWriteTarget("/dev/null")          {kInPlace, "/dev/null"}
#pragma once

#include <string>

#include <sys/types.h>

namespace ombrix::files {

struct WriteTarget {
  enum class Kind {
    kNew,      // nothing there yet: created beside, then renamed into place
    kRegular,  // a regular file: replaced whole by a file beside it, with its mode and owner
    kInPlace,  // anything else (a FIFO, a device): opened and written into
  };
  Kind kind = Kind::kNew;
  std::string path;  // the final target
  mode_t mode = 0;   // of the regular file replaced
  uid_t owner = 0;
  gid_t group = 0;
  int error = 0;  // the errno that stopped the search (ELOOP after 40 links), else 0
};

WriteTarget FindWriteTarget(const std::string& path);

// Creates a new file beside `target` under a name of its own (".NAME.XXXXXXXX" in the same
// folder), with the mode a new file gets; its descriptor, or -1 with errno set. The name
// goes into `temporary`.
int CreateFileBeside(const std::string& target, std::string& temporary);

}  // namespace ombrix::files
