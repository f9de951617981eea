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
  std::string path;       // the final target
  bool finalName = true;  // false for a link only the kernel follows (to a pipe, say)
  dev_t device = 0;       // of the node found, to tell it from one put in its place since
  ino_t inode = 0;
  mode_t format = 0;  // S_IFREG, S_IFIFO ...
  mode_t mode = 0;    // of the regular file replaced
  uid_t owner = 0;
  gid_t group = 0;
  // The errno that stopped the search, else 0: ELOOP after 40 links, EACCES for another user's
  // link in a sticky folder anyone may write (which the kernel's protected_symlinks refuses).
  int error = 0;
};

WriteTarget FindWriteTarget(const std::string& path);

// The folder holding `target`, opened so that files are created, renamed and removed in it by
// name (openat, renameat, unlinkat) and it is flushed, whatever becomes of its path meanwhile;
// -1 with errno set. A folder we may write but not read is opened only to be named (O_PATH),
// and cannot be flushed. `name` gets the target's name in it.
int OpenFolderOf(const std::string& target, std::string& name);

// Creates a new file in `folder` beside `name` under a name of its own (".NAME.XXXXXXXX"),
// with the mode a new file gets; its descriptor, or -1 with errno set. The name goes into
// `temporary`.
int CreateFileBeside(int folder, const std::string& name, std::string& temporary);

}  // namespace ombrix::files
