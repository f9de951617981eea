// How every file the program writes is written, pictures and tables alike, by the command
// line, the charts and the toolbox:
// - a regular file we may write, or a new one, is written under a name of its own beside it
//   (same folder, the mode a new file gets, or the old file's mode and owner when replacing
//   it), flushed to the disk and then renamed over it, so that it appears whole or not at all,
//   and the folder flushed after the rename;
// - a symbolic link is followed, and its final target written by the same rule: the link stays;
//   another user's link in a sticky folder anyone may write (/tmp) is not followed;
// - anything else, a FIFO or a device, is opened and written into in place (bytes written
//   before a failure stay written there).
// Any failure (a full disk, a read-only folder, a reader that went away) is reported with the
// reason and leaves no temporary file, and a file that was there stays as it was.
//
//   FileOutput out("scan.csv");
//   out.Write(header);
//   out.Write(rows);
//   out.Finish()             nothing: scan.csv now holds both
//   WriteFile("/full/disk/scan.csv", rows)
//                            "/full/disk/scan.csv: cannot write: No space left on device"
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "files/write_target.h"

namespace ombrix::files {

// What a FIFO that no program reads from does to the write: the shell's redirection waits for
// a reader, but a window must not freeze.
enum class FifoReader {
  kWaitFor,
  kRefuseWithout,  // "PATH: cannot write: no program reads from it"
};

class FileOutput {
 public:
  // Opens `path`'s target for writing, or keeps why it could not for Finish.
  explicit FileOutput(std::string path, FifoReader fifoReader = FifoReader::kWaitFor);
  // Unfinished, the output is dropped: the temporary file is removed.
  ~FileOutput();
  FileOutput(const FileOutput&) = delete;
  FileOutput& operator=(const FileOutput&) = delete;

  // Nothing more is written after a failure.
  void Write(std::string_view bytes);

  // Nothing when every byte is written and in place; otherwise what went wrong first,
  // "PATH: cannot write: REASON". Once only.
  std::optional<std::string> Finish();

 private:
  static constexpr std::size_t kBlockSize = 64 * 1024;
  // Failures of our own, beside the errno values.
  static constexpr int kNoReader = -1;
  static constexpr int kReplaced = -2;

  void Open();
  void OpenInPlace();
  void TakeOverModeAndOwner();
  void FlushFolder();
  static std::string Reason(int error);
  void WriteOut(std::string_view bytes);
  void PutInPlace();
  void Fail(int error);  // keeps the first failure, and drops the output
  void Discard();

  std::string path_;  // as given, for the message
  FifoReader fifoReader_;
  WriteTarget target_;
  int folder_ = -1;        // the target's folder, but for a target written in place
  std::string name_;       // the target's name in it
  std::string temporary_;  // in it, the file renamed over the target; empty when written in place
  int descriptor_ = -1;
  int error_ = 0;
  std::string block_;
};

// Writes `bytes` as the whole of `path`'s file by FileOutput's rule.
std::optional<std::string> WriteFile(const std::string& path, std::string_view bytes,
                                     FifoReader fifoReader = FifoReader::kWaitFor);

}  // namespace ombrix::files
