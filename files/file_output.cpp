#include "files/file_output.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <optional>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ombrix::files {
namespace {

// Holds SIGPIPE back from this thread while a FIFO is written, so that a reader that went away
// ends the write with EPIPE instead of ending the program; the signal the write raised is
// taken back afterwards, unless one was pending before.
class PipeSignalHeldBack {
 public:
  PipeSignalHeldBack() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_, &previous_);
    sigset_t pending;
    sigpending(&pending);
    pendingBefore_ = sigismember(&pending, SIGPIPE) == 1;
  }
  ~PipeSignalHeldBack() {
    sigset_t pending;
    sigpending(&pending);
    if (!pendingBefore_ && sigismember(&pending, SIGPIPE) == 1) {
      const timespec now{};
      while (sigtimedwait(&pipe_, nullptr, &now) < 0 && errno == EINTR) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
  }
  PipeSignalHeldBack(const PipeSignalHeldBack&) = delete;
  PipeSignalHeldBack& operator=(const PipeSignalHeldBack&) = delete;

 private:
  sigset_t pipe_;
  sigset_t previous_;
  bool pendingBefore_ = false;
};

}  // namespace

FileOutput::FileOutput(std::string path, FifoReader fifoReader)
    : path_(std::move(path)), fifoReader_(fifoReader) {
  Open();
}

FileOutput::~FileOutput() {
  Discard();
  if (folder_ >= 0) close(folder_);
}

void FileOutput::Open() {
  target_ = FindWriteTarget(path_);
  if (target_.error != 0) return Fail(target_.error);
  if (target_.kind == WriteTarget::Kind::kInPlace) return OpenInPlace();
  folder_ = OpenFolderOf(target_.path, name_);
  if (folder_ < 0) return Fail(errno);
  if (target_.kind == WriteTarget::Kind::kRegular) {
    // The file found must still be there, and be one we may write: a file we may not write is
    // not replaced either, though its folder would allow it.
    struct stat status {};
    if (fstatat(folder_, name_.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return Fail(errno);
    if (status.st_dev != target_.device || status.st_ino != target_.inode) return Fail(kReplaced);
    if (faccessat(folder_, name_.c_str(), W_OK, AT_EACCESS) != 0) return Fail(errno);
  }
  std::string temporary;
  descriptor_ = CreateFileBeside(folder_, name_, temporary);
  if (descriptor_ < 0) return Fail(errno);
  temporary_ = std::move(temporary);
  if (target_.kind == WriteTarget::Kind::kRegular) TakeOverModeAndOwner();
}

// The old file's owner and group where the system allows (root, or a group of our own). A
// file that stays ours does not take the old file's set-user-ID or set-group-ID bit.
void FileOutput::TakeOverModeAndOwner() {
  const bool ownerKept = fchown(descriptor_, target_.owner, target_.group) == 0;
  if (!ownerKept) {
    // The old group where it is one of ours; failing that the new file is in our group, as
    // any file we create, which is no reason not to write it.
    (void)fchown(descriptor_, static_cast<uid_t>(-1), target_.group);
  }
  if (fchmod(descriptor_, ownerKept ? target_.mode : target_.mode & 01777) != 0) Fail(errno);
}

// The node found is opened, not a link put in its place since (the final name is not followed),
// and it must still be that node; a FIFO without a reader is waited for unless told not to.
void FileOutput::OpenInPlace() {
  const bool refuseUnread = fifoReader_ == FifoReader::kRefuseWithout;
  const int flags = O_WRONLY | O_NOCTTY | O_CLOEXEC | (target_.finalName ? O_NOFOLLOW : 0) |
                    (refuseUnread ? O_NONBLOCK : 0);
  do {
    descriptor_ = open(target_.path.c_str(), flags);
  } while (descriptor_ < 0 && errno == EINTR);
  if (descriptor_ < 0) return Fail(errno == ENXIO && refuseUnread ? kNoReader : errno);
  struct stat status {};
  if (fstat(descriptor_, &status) != 0) return Fail(errno);
  if ((status.st_mode & S_IFMT) != target_.format || status.st_dev != target_.device ||
      status.st_ino != target_.inode)
    return Fail(kReplaced);
  if (refuseUnread && fcntl(descriptor_, F_SETFL, fcntl(descriptor_, F_GETFL) & ~O_NONBLOCK) != 0)
    Fail(errno);
}

void FileOutput::Write(std::string_view bytes) {
  if (error_ != 0) return;
  if (block_.size() + bytes.size() < kBlockSize) {
    block_ += bytes;
    return;
  }
  WriteOut(block_);
  block_.clear();
  WriteOut(bytes);
}

void FileOutput::WriteOut(std::string_view bytes) {
  std::optional<PipeSignalHeldBack> pipeSignal;
  if (temporary_.empty()) pipeSignal.emplace();
  while (!bytes.empty() && error_ == 0) {
    const ssize_t written = write(descriptor_, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
    } else if (written == 0 || errno != EINTR) {
      Fail(written == 0 ? EIO : errno);
    }
  }
}

std::optional<std::string> FileOutput::Finish() {
  if (error_ == 0) WriteOut(block_);
  block_.clear();
  if (error_ == 0) PutInPlace();
  if (error_ == 0) return std::nullopt;
  return path_ + ": cannot write: " + Reason(error_);
}

void FileOutput::PutInPlace() {
  if (!temporary_.empty() && fsync(descriptor_) != 0) return Fail(errno);
  const int descriptor = std::exchange(descriptor_, -1);
  if (close(descriptor) != 0 && errno != EINTR) return Fail(errno);
  if (temporary_.empty()) return;
  if (renameat(folder_, temporary_.c_str(), folder_, name_.c_str()) != 0) return Fail(errno);
  temporary_.clear();
  FlushFolder();
}

// The rename is on the disk once the folder is: flushed too. A folder we may write but not
// read (a drop box) is open only by name and cannot be flushed; the file is in place all the
// same.
void FileOutput::FlushFolder() {
  if ((fcntl(folder_, F_GETFL) & O_PATH) == 0 && fsync(folder_) != 0) Fail(errno);
}

std::string FileOutput::Reason(int error) {
  if (error == kNoReader) return "no program reads from it";
  if (error == kReplaced) return "it was replaced while being opened";
  return std::generic_category().message(error);
}

void FileOutput::Fail(int error) {
  if (error_ == 0) error_ = error;
  Discard();
}

void FileOutput::Discard() {
  if (descriptor_ >= 0) close(std::exchange(descriptor_, -1));
  if (!temporary_.empty()) unlinkat(folder_, std::exchange(temporary_, {}).c_str(), 0);
}

std::optional<std::string> WriteFile(const std::string& path, std::string_view bytes,
                                     FifoReader fifoReader) {
  FileOutput output(path, fifoReader);
  output.Write(bytes);
  return output.Finish();
}

}  // namespace ombrix::files
