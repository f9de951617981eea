#include "sweeps/file_text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "sweeps/large_pages.h"

namespace ombrix::sweeps {
namespace {

// Follows the bytes as they are read and stops at the first that breaks a bound of the text.
class TextBounds {
 public:
  // Checks the bytes read since the last call; false, with the refusal in `text`, where they
  // break a bound.
  bool Check(FileText& text);

 private:
  bool LinesFitBefore(FileText& text, std::size_t end);

  std::size_t checked_ = 0;    // the bytes before this are checked
  std::size_t lineStart_ = 0;  // the start of the last line begun in them
};

void Refuse(FileText& text, std::size_t position, std::string reason) {
  const char* bytes = text.bytes.get();
  text.refusedLine = 1 + std::count(bytes, bytes + position, '\n');
  text.refusal = std::move(reason);
  text.bytes.reset();
  text.size = 0;
}

// Every line that starts before `end` must end within kLongestFileLine bytes, or lie wholly
// within the bytes read so far: a line end is looked for from the far end of each stretch of
// that many bytes, so that a long text costs a few short searches per MiB.
bool TextBounds::LinesFitBefore(FileText& text, std::size_t end) {
  const char* bytes = text.bytes.get();
  while (end - lineStart_ > kLongestFileLine) {
    const void* newline = ::memrchr(bytes + lineStart_, '\n', kLongestFileLine + 1);
    if (newline == nullptr) {
      Refuse(text, lineStart_, "a line longer than " + std::to_string(kLongestFileLine) + " bytes");
      return false;
    }
    lineStart_ = static_cast<std::size_t>(static_cast<const char*>(newline) - bytes) + 1;
  }
  const std::size_t from = std::max(lineStart_, checked_);
  if (const void* newline = ::memrchr(bytes + from, '\n', end - from)) {
    lineStart_ = static_cast<std::size_t>(static_cast<const char*>(newline) - bytes) + 1;
  }
  return true;
}

bool TextBounds::Check(FileText& text) {
  const char* bytes = text.bytes.get();
  const void* nul = std::memchr(bytes + checked_, '\0', text.size - checked_);
  const std::size_t end =
      nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - bytes) : text.size;
  if (!LinesFitBefore(text, end)) return false;
  if (nul) {
    Refuse(text, end, "a NUL byte, which no text has");
    return false;
  }
  if (text.size > kLargestFile) {
    Refuse(text, kLargestFile,
           "the file goes on past " + std::to_string(kLargestFile) + " bytes, the most read");
    return false;
  }
  checked_ = text.size;
  return true;
}

FileText Failure(int error) {
  FileText text;
  text.error = error;
  return text;
}

// Moves the text into a buffer twice as large, or as large as the bounds let it be read.
void Grow(FileText& text, std::size_t& capacity) {
  const std::size_t larger = std::min(2 * capacity, kLargestFile + 1);
  auto bytes = std::make_unique_for_overwrite<char[]>(larger);
  AdviseHugePages(bytes.get(), larger);
  std::memcpy(bytes.get(), text.bytes.get(), text.size);
  text.bytes = std::move(bytes);
  capacity = larger;
}

}  // namespace

// Reads to the end into one buffer of the file's size and a byte more, so that a regular
// file takes one read of its bytes and one that finds its end; a file that grows meanwhile,
// or one without a size such as a pipe, makes the buffer grow. The bytes are checked as they
// come, so that an endless input stops at the first bound it breaks.
FileText ReadOpenFile(int descriptor) {
  struct stat status {};
  if (::fstat(descriptor, &status) != 0) return Failure(errno);
  if (S_ISDIR(status.st_mode)) return Failure(EISDIR);
  constexpr std::size_t kUnknownSize = 1 << 16;
  std::size_t capacity = S_ISREG(status.st_mode)
                             ? std::min(static_cast<std::size_t>(status.st_size), kLargestFile) + 1
                             : kUnknownSize;
  FileText text;
  text.bytes = std::make_unique_for_overwrite<char[]>(capacity);
  AdviseHugePages(text.bytes.get(), capacity);
  TextBounds bounds;
  for (;;) {
    if (text.size == capacity) Grow(text, capacity);
    const ssize_t count = ::read(descriptor, text.bytes.get() + text.size, capacity - text.size);
    if (count == 0) return text;
    if (count < 0 && errno != EINTR) return Failure(errno);
    if (count <= 0) continue;
    text.size += static_cast<std::size_t>(count);
    if (!bounds.Check(text)) return text;
  }
}

FileText ReadWholeFile(const std::string& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return Failure(errno);
  FileText text = ReadOpenFile(descriptor);
  ::close(descriptor);
  return text;
}

FileError ReadError(std::string_view name, const FileText& text) {
  if (text.error != 0) {
    return {std::string(name), 0, std::generic_category().message(text.error), true};
  }
  return {std::string(name), text.refusedLine, text.refusal, false};
}

}  // namespace ombrix::sweeps
