#include "cli/line_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include <unistd.h>

namespace ombrix::cli {
namespace {

constexpr std::size_t kReadSize = 64 * 1024;

// A line's text may be followed by a "\r" before its "\n".
constexpr std::size_t kCarriageReturn = 1;

std::string_view WithoutCarriageReturn(std::string_view line) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

}  // namespace

LineReader::LineReader(int fileDescriptor, std::size_t longestLine,
                       std::function<void()> beforeWaiting)
    : fileDescriptor_(fileDescriptor),
      longestLine_(longestLine),
      beforeWaiting_(std::move(beforeWaiting)),
      // The longest line, its end and a full read always fit. The memory is left as it is
      // given, so only the part that lines have used counts towards the program's memory.
      capacity_(longestLine + kCarriageReturn + 1 + kReadSize),
      buffer_(std::make_unique_for_overwrite<char[]>(capacity_)) {}

LineReader::Line LineReader::Next() {
  for (;;) {
    char* const begin = buffer_.get() + begin_;
    const std::size_t held = end_ - begin_;
    if (auto* newline = static_cast<char*>(std::memchr(begin, '\n', held))) {
      const std::size_t length = static_cast<std::size_t>(newline - begin);
      begin_ += length + 1;
      return Checked({begin, length});
    }
    if (held > longestLine_ + kCarriageReturn) return PassOverLongLine();
    if (ended_) {
      begin_ = end_;
      if (held == 0) return {Kind::kEnd, {}};
      return Checked({begin, held});
    }
    if (error_ != 0) return {Kind::kReadError, {}, error_};
    std::memmove(buffer_.get(), begin, held);
    begin_ = 0;
    end_ = held;
    ReadMore();
  }
}

LineReader::Line LineReader::Checked(std::string_view line) const {
  const std::string_view text = WithoutCarriageReturn(line);
  if (text.size() > longestLine_) return {Kind::kTooLong, {}};
  return {Kind::kLine, text};
}

bool LineReader::ReadMore() {
  beforeWaiting_();
  for (;;) {
    const std::size_t wanted = std::min(kReadSize, capacity_ - end_);
    const ssize_t count = read(fileDescriptor_, buffer_.get() + end_, wanted);
    if (count > 0) {
      end_ += static_cast<std::size_t>(count);
      return true;
    }
    if (count == 0) {
      ended_ = true;
      return false;
    }
    if (errno != EINTR) {
      error_ = errno;
      return false;
    }
  }
}

// The buffer holds the start of a line too long to accept and no line end: the rest of the
// line is read block by block and dropped, up to its end.
LineReader::Line LineReader::PassOverLongLine() {
  begin_ = end_ = 0;
  while (ReadMore()) {
    if (auto* newline = static_cast<char*>(std::memchr(buffer_.get(), '\n', end_))) {
      begin_ = static_cast<std::size_t>(newline - buffer_.get()) + 1;
      return {Kind::kTooLong, {}};
    }
    end_ = 0;
  }
  if (error_ != 0) return {Kind::kReadError, {}, error_};
  return {Kind::kTooLong, {}};
}

}  // namespace ombrix::cli
