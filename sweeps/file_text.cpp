#include "sweeps/file_text.h"

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "sweeps/large_pages.h"

namespace ombrix::sweeps {

// Reads to the end into one buffer of the file's size and a byte more, so that a regular
// file takes one read of its bytes and one that finds its end; a file that grows meanwhile,
// or one without a size such as a pipe, makes the buffer grow.
FileText ReadOpenFile(int descriptor) {
  struct stat status {};
  if (::fstat(descriptor, &status) != 0) return {nullptr, 0, errno};
  if (S_ISDIR(status.st_mode)) return {nullptr, 0, EISDIR};
  constexpr std::size_t kUnknownSize = 1 << 16;
  std::size_t capacity =
      S_ISREG(status.st_mode) ? static_cast<std::size_t>(status.st_size) + 1 : kUnknownSize;
  FileText text{std::make_unique_for_overwrite<char[]>(capacity), 0, 0};
  AdviseHugePages(text.bytes.get(), capacity);
  for (;;) {
    if (text.size == capacity) {
      auto larger = std::make_unique_for_overwrite<char[]>(2 * capacity);
      AdviseHugePages(larger.get(), 2 * capacity);
      std::memcpy(larger.get(), text.bytes.get(), text.size);
      text.bytes = std::move(larger);
      capacity *= 2;
    }
    const ssize_t count = ::read(descriptor, text.bytes.get() + text.size, capacity - text.size);
    if (count == 0) return text;
    if (count < 0 && errno != EINTR) return {nullptr, 0, errno};
    if (count > 0) text.size += static_cast<std::size_t>(count);
  }
}

FileText ReadWholeFile(const std::string& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return {nullptr, 0, errno};
  FileText text = ReadOpenFile(descriptor);
  ::close(descriptor);
  return text;
}

std::string ReadFailure(const FileText& text) {
  return std::generic_category().message(text.error);
}

}  // namespace ombrix::sweeps
