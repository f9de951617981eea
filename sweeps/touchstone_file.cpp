// ReadTouchstoneFile and ReadTouchstoneInput: the port count from the name, and the file read
// into one buffer.
#include <charconv>
#include <limits>
#include <string>
#include <system_error>

#include "sweeps/file_text.h"
#include "sweeps/touchstone.h"

namespace ombrix::sweeps {
namespace {

// A failed read gives ReadError's FileError; otherwise the buffer is parsed with `name` naming the
// file in any refusal.
TouchstoneResult ReadText(std::string_view name, const FileText& text, std::optional<int> ports) {
  if (text.Failed()) return ReadError(name, text);
  return ReadTouchstone(name, text.Text(), ports);
}

}  // namespace

std::optional<long long> PortsFromName(std::string_view path) {
  // The last dot is taken, so "a.b.s2p" gives "s2p"; a path without a dot names no count.
  const std::size_t dot = path.rfind('.');
  if (dot == std::string_view::npos) return std::nullopt;
  const std::string_view extension = path.substr(dot + 1);
  // Three characters at least leave one or more between "s" and "p".
  if (extension.size() < 3) return std::nullopt;
  const char first = extension.front();
  const char last = extension.back();
  if ((first != 's' && first != 'S') || (last != 'p' && last != 'P')) return std::nullopt;
  const std::string_view digits = extension.substr(1, extension.size() - 2);
  // A leading zero is refused: "s02p" and "s0p" give none.
  if (digits.front() == '0') return std::nullopt;
  long long ports = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), ports);
  if (end != digits.data() + digits.size()) return std::nullopt;
  // A count too large for a long long becomes its largest value, so the check against
  // kLargestPortCount still refuses it.
  if (error == std::errc::result_out_of_range) return std::numeric_limits<long long>::max();
  if (error != std::errc{}) return std::nullopt;
  return ports;
}

TouchstoneResult ReadTouchstoneFile(const std::string& path, std::optional<int> ports) {
  const std::optional<long long> named = PortsFromName(path);
  if (named && ports && *named != *ports) {
    return FileError{
        path, 1,
        "the name says " + std::to_string(*named) + " ports, not " + std::to_string(*ports), false};
  }
  if (named && *named > kLargestPortCount) {
    return FileError{path, 1,
                     "the name says more than " + std::to_string(kLargestPortCount) +
                         " ports, the most a file may have",
                     false};
  }
  // By here a named count lies within kLargestPortCount; a given count wins, and agrees with the
  // name if both exist.
  if (!ports && named) ports = static_cast<int>(*named);
  return ReadText(path, ReadWholeFile(path), ports);
}

// Input has no name to check, so the count is always the caller's.
TouchstoneResult ReadTouchstoneInput(int fileDescriptor, std::string_view name, int ports) {
  return ReadText(name, ReadOpenFile(fileDescriptor), ports);
}

}  // namespace ombrix::sweeps
