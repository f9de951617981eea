/*
 * Reads a file's kind, size and modification time through std::filesystem with error codes, so no
 * query throws. A missing or unreadable path gives the default stamp, with everything false or
 * zero. RefusalOfKind and WithoutSpecialFiles judge a path by that stamp and let through anything
 * absent or regular.
 */
#include "toolbox/file_stamp.h"

#include <system_error>

#include "toolbox/system_names.h"

namespace ombrix::toolbox {

FileStamp StampOf(const std::string& path) {
  FileStamp stamp;
  std::error_code error;
  const std::filesystem::path file(path);
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  // A status error counts as a missing file, so exists stays false.
  if (error || !std::filesystem::exists(status)) return stamp;
  stamp.exists = true;
  stamp.regular = std::filesystem::is_regular_file(status);
  if (!stamp.regular) return stamp;
  stamp.size = std::filesystem::file_size(file, error);
  // A failed size or time query falls back to zero or a default time, so two such stamps compare
  // equal.
  if (error) stamp.size = 0;
  stamp.modified = std::filesystem::last_write_time(file, error);
  if (error) stamp.modified = {};
  return stamp;
}

std::optional<sweeps::FileError> RefusalOfKind(const std::string& path, const FileStamp& stamp) {
  if (!stamp.exists || stamp.regular) return std::nullopt;
  std::error_code error;
  // Only the message depends on this check, and an error here reads as false, so the file is
  // reported as not regular.
  const bool folder = std::filesystem::is_directory(std::filesystem::path(path), error);
  return sweeps::FileError{
      path, 0, folder ? "a folder, not a file" : "not a regular file (a FIFO or a device)", true};
}

QStringList WithoutSpecialFiles(const QStringList& words) {
  QStringList kept;
  for (const QString& word : words) {
    const FileStamp stamp = StampOf(SystemPath(word));
    if (!stamp.exists || stamp.regular) kept << word;
  }
  return kept;
}

}  // namespace ombrix::toolbox
