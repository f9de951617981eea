// What a page knows of a file it has read, to tell whether the file has changed since: its
// kind, size and time of modification, taken before each evaluation, so that a file
// rewritten, replaced by a rename or deleted is read again rather than judged as it was.
//
//   FileStamp before = StampOf("scan.csv");   ... the file is saved again ...
//   StampOf("scan.csv") != before             read it again
#pragma once

#include <QStringList>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "sweeps/file_error.h"

namespace ombrix::toolbox {

struct FileStamp {
  bool exists = false;
  bool regular = false;  // a plain file, neither a FIFO, a device nor a folder
  std::uintmax_t size = 0;
  std::filesystem::file_time_type modified{};

  bool operator==(const FileStamp&) const = default;
};

// The stamp of the file at `path` (its bytes as the system names it); never throws.
FileStamp StampOf(const std::string& path);

// Why a file that exists but is not a regular file is not read: reading a FIFO or a device
// would wait for a writer or never end. Nothing for a regular or a missing file, which the
// readers answer themselves.
std::optional<sweeps::FileError> RefusalOfKind(const std::string& path, const FileStamp& stamp);

// The words that do not name an existing FIFO, device or folder: files (present or not),
// numbers and names, as a list saved in the settings is taken back at start.
QStringList WithoutSpecialFiles(const QStringList& words);

}  // namespace ombrix::toolbox
