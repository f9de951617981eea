// The whole text of a file read into one buffer, for the readers of the sweep files, with the
// bounds every such file keeps: no NUL byte, no line longer than kLongestFileLine and no more
// than kLargestFile bytes, so that an endless input such as /dev/zero is refused at a line
// instead of filling the memory.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "sweeps/file_error.h"

namespace ombrix::sweeps {

// The longest line a sweep file may have, in bytes without its line end: the same bound as a
// batch line of `ombrix`.
inline constexpr std::size_t kLongestFileLine = std::size_t{1} << 20;
// The most bytes a sweep file may have (1 GiB): reading stops there.
inline constexpr std::size_t kLargestFile = std::size_t{1} << 30;

// The bytes of a file; or the errno of what failed; or, where the bytes stop being a text
// within the bounds, the line at which reading stopped and why.
struct FileText {
  std::unique_ptr<char[]> bytes;
  std::size_t size = 0;
  int error = 0;
  long refusedLine = 0;
  std::string refusal;

  std::string_view Text() const { return {bytes.get(), size}; }
  bool Failed() const { return error != 0 || !refusal.empty(); }
};

// Reads an open file, such as standard input, to its end: a regular file in one read of its
// size and one that finds its end; a file without a size, such as a pipe, into a growing buffer.
// Reading stops at the first NUL byte, at a line longer than kLongestFileLine and after
// kLargestFile bytes.
FileText ReadOpenFile(int descriptor);

// Opens and reads the file at `path`; a folder is refused with EISDIR.
FileText ReadWholeFile(const std::string& path);

// Why a failed read (Failed()) has no text, as the readers report it: a file that cannot be
// opened or read (line 0, cannotOpen), or one refused at a line.
FileError ReadError(std::string_view name, const FileText& text);

}  // namespace ombrix::sweeps
