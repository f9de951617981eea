// Files that are not regular files, for the tests of how the program writes its files: a FIFO
// with a reader on its far end, and a copy of /dev/full's node made in a test's own folder
// (only root may make one), never the system's own node.
#pragma once

#include <cerrno>
#include <filesystem>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace ombrix_testing {

// A FIFO at `path` whose bytes a thread collects. The reader holds a writing end of its own,
// so that it sees the end of the bytes only when Received() closes that end: a writer that
// never comes leaves the test waiting for nothing.
class FifoReader {
 public:
  explicit FifoReader(const std::filesystem::path& path) {
    if (mkfifo(path.c_str(), 0600) != 0) return;
    reading_ = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    holding_ = open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (reading_ < 0 || holding_ < 0) return;
    fcntl(reading_, F_SETFL, fcntl(reading_, F_GETFL) & ~O_NONBLOCK);
    thread_ = std::thread([this] {
      char block[4096];
      for (ssize_t count; (count = read(reading_, block, sizeof block)) != 0;) {
        if (count > 0) received_.append(block, static_cast<std::size_t>(count));
        if (count < 0 && errno != EINTR) break;
      }
    });
  }
  ~FifoReader() {
    Received();
    if (reading_ >= 0) close(reading_);
  }
  FifoReader(const FifoReader&) = delete;
  FifoReader& operator=(const FifoReader&) = delete;

  bool Ready() const { return thread_.joinable(); }

  // Every byte written into the FIFO until now; its reader ends here.
  const std::string& Received() {
    if (holding_ >= 0) close(holding_);
    holding_ = -1;
    if (thread_.joinable()) thread_.join();
    return received_;
  }

 private:
  int reading_ = -1;
  int holding_ = -1;
  std::thread thread_;
  std::string received_;
};

// Makes at `path` a character device node like /dev/full (major 1, minor 7), on which every
// write fails with ENOSPC. False where it cannot: only root may make device nodes.
inline bool MakeFullDevice(const std::filesystem::path& path) {
  constexpr unsigned kMemoryDevices = 1, kFull = 7;
  return geteuid() == 0 && mknod(path.c_str(), S_IFCHR | 0666, makedev(kMemoryDevices, kFull)) == 0;
}

}  // namespace ombrix_testing
