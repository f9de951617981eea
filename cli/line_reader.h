// Reads an input file line by line in blocks, for the batches of `ombrix`. A line is handed
// out as a view into the reader's buffer, without a copy; a line longer than the reader
// accepts is passed over without being stored, so memory stays at the longest accepted line
// and a block, whatever the input.
//
//   input "2\r\n1e400\n3"  gives  {kLine, "2"}, {kLine, "1e400"}, {kLine, "3"}, {kEnd}
//   with a longest line of 4:  "123456\n7\n"  gives  {kTooLong}, {kLine, "7"}, {kEnd}
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

namespace ombrix::cli {

class LineReader {
 public:
  enum class Kind {
    kLine,       // text holds the line without its end ("\n" or "\r\n")
    kTooLong,    // a line longer than the longest accepted, passed over
    kEnd,        // the input has ended
    kReadError,  // reading failed with error; nothing more is read
  };

  struct Line {
    Kind kind;
    std::string_view text;  // valid until the next call of Next
    int error = 0;          // the errno of a read error
  };

  // `beforeWaiting` runs before every read from the file, that is whenever the reader has
  // no complete line left: the moment to pass on what the lines so far have produced.
  LineReader(int fileDescriptor, std::size_t longestLine, std::function<void()> beforeWaiting);

  Line Next();

 private:
  // Reads what the file has into the free part of the buffer: false at its end or on an error.
  bool ReadMore();
  Line PassOverLongLine();
  // A whole line, with or without its "\r": accepted, or too long if its text is.
  Line Checked(std::string_view line) const;

  int fileDescriptor_;
  std::size_t longestLine_;
  std::function<void()> beforeWaiting_;
  std::size_t capacity_;
  std::unique_ptr<char[]> buffer_;
  std::size_t begin_ = 0;  // [begin_, end_) is read and not yet handed out
  std::size_t end_ = 0;
  bool ended_ = false;
  int error_ = 0;
};

}  // namespace ombrix::cli
