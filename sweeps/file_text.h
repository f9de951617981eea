// The whole text of a file read into one buffer, for the readers of the sweep files.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace ombrix::sweeps {

// The bytes of a file, or the errno of what failed.
struct FileText {
  std::unique_ptr<char[]> bytes;
  std::size_t size = 0;
  int error = 0;

  std::string_view Text() const { return {bytes.get(), size}; }
};

// Reads an open file, such as standard input, to its end: a regular file in one read of its
// size and one that finds its end; a file without a size, such as a pipe, into a growing buffer.
FileText ReadOpenFile(int descriptor);

// Opens and reads the file at `path`; a folder is refused with EISDIR.
FileText ReadWholeFile(const std::string& path);

// The text of a read's failure, as messages show it: "No such file or directory".
std::string ReadFailure(const FileText& text);

}  // namespace ombrix::sweeps
