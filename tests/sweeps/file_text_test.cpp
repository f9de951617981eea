// The shared reading of the sweep files: the text must be text (no NUL byte, no line longer than
// kLongestFileLine) and reading stops at the first bound an input breaks, however much more it
// would give, naming the line where it stopped.
#include "sweeps/file_text.h"

#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include "sweeps/emission_files.h"
#include "sweeps/touchstone.h"
#include "tests/support/scratch_folder.h"

namespace ombrix::sweeps {
namespace {

const std::string kLongLineReason =
    "a line longer than " + std::to_string(kLongestFileLine) + " bytes";
const std::string kNulReason = "a NUL byte, which no text has";

using FileTextTest = ombrix_testing::ScratchFolderTest;

TEST_F(FileTextTest, RefusesTheFirstNulByteOrOverlongLineAtItsLine) {
  const std::string longest(kLongestFileLine, '1');
  const struct {
    const char* name;
    std::string text;
    long line;
    const std::string& reason;
  } cases[] = {
      {"NUL after two lines", std::string("# MHz S RI\n1 0 0\n2 \0 0\n", 23), 3, kNulReason},
      {"NUL at the start", std::string("\0", 1), 1, kNulReason},
      {"a line a byte too long", "# MHz S RI\n" + longest + "1\n2 0 0\n", 2, kLongLineReason},
      {"the last line too long, without its end", "# MHz\n\n" + longest + "1", 3, kLongLineReason},
      {"a long line before a NUL", "1\n" + longest + "11\n\0" + std::string(1, '\0'), 2,
       kLongLineReason},
  };
  for (const auto& c : cases) {
    const FileText text = ReadWholeFile(Write("text.s1p", c.text));
    EXPECT_TRUE(text.Failed()) << c.name;
    EXPECT_EQ(text.error, 0) << c.name;
    EXPECT_EQ(text.refusedLine, c.line) << c.name;
    EXPECT_EQ(text.refusal, c.reason) << c.name;
  }
}

TEST_F(FileTextTest, ReadsALineOfTheLongestLength) {
  const std::string text = "# MHz S RI\n" + std::string(kLongestFileLine, ' ') + "\n1 0 0\n";
  const FileText read = ReadWholeFile(Write("text.s1p", text));
  EXPECT_FALSE(read.Failed()) << read.refusal;
  EXPECT_EQ(read.Text(), text);
}

TEST_F(FileTextTest, EveryReaderGivesTheRefusalWithItsFileAndLine) {
  const std::string path = Write("scan.s1p", std::string("# MHz S RI\n1 0\0 0\n", 18));
  const TouchstoneResult network = ReadTouchstoneFile(path, std::nullopt);
  const FileResult<FrequencyTable> scan = ReadScanFile(path, {2, 6});
  for (const FileError* error : {std::get_if<FileError>(&network), std::get_if<FileError>(&scan)}) {
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->file, path);
    EXPECT_EQ(error->line, 2);
    EXPECT_EQ(error->reason, kNulReason);
    EXPECT_FALSE(error->cannotOpen);
  }
}

TEST_F(FileTextTest, StopsAnEndlessInputAtItsFirstBound) {
  const FileText zeros = ReadWholeFile("/dev/zero");
  EXPECT_EQ(zeros.refusedLine, 1);
  EXPECT_EQ(zeros.refusal, kNulReason);

  // An endless line without NUL, from a socket whose writer goes on until the reader has gone.
  int ends[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
  std::thread writer([end = ends[1]] {
    const std::string block(4096, 'x');
    std::string start = "# MHz S RI\n1 0 0\n";
    while (::send(end, start.data(), start.size(), MSG_NOSIGNAL) > 0)
      start = block;
    ::close(end);
  });
  const FileText line = ReadOpenFile(ends[0]);
  ::shutdown(ends[0], SHUT_RDWR);
  writer.join();
  ::close(ends[0]);
  EXPECT_EQ(line.refusedLine, 3);
  EXPECT_EQ(line.refusal, kLongLineReason);
}

}  // namespace
}  // namespace ombrix::sweeps
