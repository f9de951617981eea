// The batch reader over real files: line ends, lines at and beyond the longest accepted,
// a long line passed over across many reads, and a read error.
#include "cli/line_reader.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace ombrix::cli {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using Kind = LineReader::Kind;

// What a reader hands out, a line as its text and a refused one as "<too long>".
std::vector<std::string> ReadAll(int fileDescriptor, std::size_t longestLine, int* waits) {
  // Each callback from the reader adds one to *waits. The loop ends at kEnd, and a read error
  // throws away what was read so far, returning just "<error>".
  LineReader reader(fileDescriptor, longestLine, [waits] { ++*waits; });
  std::vector<std::string> lines;
  for (LineReader::Line line = reader.Next(); line.kind != Kind::kEnd; line = reader.Next()) {
    if (line.kind == Kind::kReadError) return {"<error>"};
    // A refused line is recorded as "<too long>" in place of its text, so the tests can check that
    // reading goes on after it.
    lines.push_back(line.kind == Kind::kTooLong ? "<too long>" : std::string(line.text));
  }
  return lines;
}

// Writes the input into an anonymous temporary file and flushes the stdio buffer so the bytes
// reach the descriptor. It then seeks the descriptor back to the start, because the reader reads
// through the descriptor and not through the FILE.
std::vector<std::string> ReadAll(const std::string& input, std::size_t longestLine) {
  std::FILE* file = std::tmpfile();
  std::fputs(input.c_str(), file);
  std::fflush(file);
  lseek(fileno(file), 0, SEEK_SET);
  int waits = 0;
  std::vector<std::string> lines = ReadAll(fileno(file), longestLine, &waits);
  std::fclose(file);
  return lines;
}

// One row of the table: the test name, the file content, the longest line accepted in bytes, and
// the lines the reader must hand out.
struct Case {
  const char* name;
  std::string input;
  std::size_t longestLine;
  std::vector<std::string> lines;
};

class LineReaderTest : public testing::TestWithParam<Case> {};

TEST_P(LineReaderTest, HandsOutTheLines) {
  EXPECT_THAT(ReadAll(GetParam().input, GetParam().longestLine),
              ElementsAreArray(GetParam().lines));
}

// With a longest line of 4, "1234" is accepted even before "\r\n", since the carriage return is
// not counted. "12345" is refused, yet the line after it is still read, and a final "\r" with no
// newline is dropped. The 1,000,000-byte line is passed over across many reads, and so is the
// unended 300,000-byte line at the end. The last case shows the longest line is the caller's limit
// and is not bounded by the size of one read.
INSTANTIATE_TEST_SUITE_P(
    Inputs, LineReaderTest,
    testing::Values(
        Case{"empty", "", 4, {}},
        Case{"line_ends_of_both_kinds_and_none", "2\r\n1e400\n3", 8, {"2", "1e400", "3"}},
        Case{"empty_lines", "\n\r\n", 4, {"", ""}},
        Case{"longest_line_accepted", "1234\n", 4, {"1234"}},
        Case{"longest_line_with_carriage_return_accepted", "1234\r\n", 4, {"1234"}},
        Case{"one_byte_more_refused", "1234\n12345\n6\n", 4, {"1234", "<too long>", "6"}},
        Case{"one_byte_more_with_carriage_return_refused",
             "12345\r\n6\r\n1234\r",
             4,
             {"<too long>", "6", "1234"}},
        Case{"too_long_at_the_end", "7\n123456", 4, {"7", "<too long>"}},
        Case{"too_long_over_many_reads",
             std::string(1'000'000, '1') + "\n7\n" + std::string(300'000, '1'),
             4,
             {"<too long>", "7", "<too long>"}},
        Case{"long_line_over_many_reads_accepted",
             "1\n" + std::string(200'000, '2') + "\n3\n",
             200'000,
             {"1", std::string(200'000, '2'), "3"}}),
    [](const testing::TestParamInfo<Case>& row) { return row.param.name; });

TEST(LineReaderErrorTest, ReportsTheErrorOfARead) {
  // read() on a directory descriptor fails with EISDIR, which the reader must hand out in
  // line.error with kind kReadError.
  const int directory = open("/", O_RDONLY | O_DIRECTORY);
  ASSERT_GE(directory, 0);
  LineReader reader(directory, 4, [] {});
  const LineReader::Line line = reader.Next();
  close(directory);
  EXPECT_EQ(line.kind, Kind::kReadError);
  EXPECT_EQ(line.error, EISDIR);
}

TEST(LineReaderWaitTest, CallsBackBeforeEveryReadOnly) {
  // All four bytes sit in the pipe before its write end is closed. Reading them takes one read and
  // finding the end takes one more, so a count of 2 shows the callback runs once per read and not
  // once per line.
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  ASSERT_EQ(write(ends[1], "1\n2\n", 4), 4);
  close(ends[1]);
  int waits = 0;
  EXPECT_THAT(ReadAll(ends[0], 4, &waits), ElementsAre("1", "2"));
  close(ends[0]);
  EXPECT_EQ(waits, 2);  // the read of both lines, and the one that finds the end
}

}  // namespace
}  // namespace ombrix::cli
