// ReadTouchstoneFile and ReadTouchstoneInput: the port count from the name, and the file read
// with one read.
#include <cerrno>
#include <charconv>
#include <cstring>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "sweeps/touchstone.h"

namespace ombrix::sweeps {
namespace {

// The whole file, or the errno of what failed.
struct FileText {
  std::unique_ptr<char[]> bytes;
  std::size_t size = 0;
  int error = 0;
};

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
  for (;;) {
    if (text.size == capacity) {
      auto larger = std::make_unique_for_overwrite<char[]>(2 * capacity);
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

TouchstoneResult ReadText(std::string_view name, const FileText& text, std::optional<int> ports) {
  if (text.error != 0) {
    return FileError{std::string(name), 0, std::generic_category().message(text.error), true};
  }
  return ReadTouchstone(name, std::string_view(text.bytes.get(), text.size), ports);
}

}  // namespace

std::optional<int> PortsFromName(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  if (dot == std::string_view::npos) return std::nullopt;
  const std::string_view extension = path.substr(dot + 1);
  if (extension.size() < 3 || extension.size() > 4) return std::nullopt;
  const char first = extension.front();
  const char last = extension.back();
  if ((first != 's' && first != 'S') || (last != 'p' && last != 'P')) return std::nullopt;
  const std::string_view digits = extension.substr(1, extension.size() - 2);
  if (digits.front() == '0') return std::nullopt;
  int ports = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), ports);
  if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  return ports;
}

TouchstoneResult ReadTouchstoneFile(const std::string& path, std::optional<int> ports) {
  const std::optional<int> named = PortsFromName(path);
  if (named && ports && *named != *ports) {
    return FileError{
        path, 1,
        "the name says " + std::to_string(*named) + " ports, not " + std::to_string(*ports), false};
  }
  return ReadText(path, ReadWholeFile(path), ports ? ports : named);
}

TouchstoneResult ReadTouchstoneInput(int fileDescriptor, std::string_view name, int ports) {
  return ReadText(name, ReadOpenFile(fileDescriptor), ports);
}

}  // namespace ombrix::sweeps
