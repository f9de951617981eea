// Every kind of place a file may be written to: regular files replaced whole, new files, links
// followed, FIFOs and devices written in place, and failures that leave nothing behind.
#include "files/file_output.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/scratch_folder.h"
#include "tests/support/special_files.h"

namespace ombrix::files {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class FileOutputTest : public ombrix_testing::ScratchFolderTest {
 protected:
  static struct stat StatusOf(const std::string& path) {
    struct stat status {};
    lstat(path.c_str(), &status);
    return status;
  }
};

// Bytes of every value, more than a pipe holds, so that a FIFO's reader must keep up.
std::string ManyBytes() {
  std::string bytes;
  for (int k = 0; k < 300'000; ++k)
    bytes += static_cast<char>(k * 7 % 256);
  return bytes;
}

// What `write` returns when run in a child process after `prepare` (which may drop root or
// limit the size of files), so that the test's own process keeps its rights and limits.
std::optional<std::string> InChildProcess(
    const std::function<void()>& prepare,
    const std::function<std::optional<std::string>()>& write) {
  int channel[2];
  if (pipe(channel) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    prepare();
    const std::optional<std::string> error = write();
    const std::string answer = error ? "!" + *error : "";
    const bool told =
        ::write(channel[1], answer.data(), answer.size()) == static_cast<ssize_t>(answer.size());
    _exit(told ? 0 : 1);
  }
  close(channel[1]);
  std::string answer;
  char block[256];
  for (ssize_t count; (count = read(channel[0], block, sizeof block)) > 0;)
    answer.append(block, static_cast<std::size_t>(count));
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child failed";
  if (answer.empty()) return std::nullopt;
  return answer.substr(1);
}

// Root writes anywhere, so the child gives up root for nobody's rights.
void WithoutRoot() {
  constexpr uid_t kNobody = 65534;
  if (geteuid() == 0 &&
      (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
    _exit(2);
}

// Root keeps another user's file that user's; any other user owns the files it writes.
TEST_F(FileOutputTest, ReplacesARegularFileWholeKeepingItsModeAndOwner) {
  const std::string path = PathOf("scan.csv");
  Put(path, "the old table\n");
  chmod(path.c_str(), 0640);
  constexpr uid_t kNobody = 65534;
  if (geteuid() == 0) {
    ASSERT_EQ(chown(path.c_str(), kNobody, kNobody), 0);
  }
  const struct stat old = StatusOf(path);

  FileOutput output(path);
  output.Write("frequency [Hz],level [dB]\n");
  output.Write(ManyBytes());
  EXPECT_EQ(Contents(path), "the old table\n") << "the old file is there until the new is whole";
  ASSERT_EQ(output.Finish(), std::nullopt);

  EXPECT_EQ(Contents(path), "frequency [Hz],level [dB]\n" + ManyBytes());
  const struct stat written = StatusOf(path);
  EXPECT_NE(written.st_ino, old.st_ino) << "renamed over, not written into";
  EXPECT_EQ(written.st_mode & 07777, 0640U);
  EXPECT_EQ(written.st_uid, old.st_uid);
  EXPECT_EQ(written.st_gid, old.st_gid);
  EXPECT_THAT(Entries(), ElementsAre("scan.csv"));
}

TEST_F(FileOutputTest, CreatesANewFileWithTheModeTheUmaskGives) {
  for (const auto& [umaskSet, modeExpected] : {std::pair{022U, 0644U}, std::pair{027U, 0640U}}) {
    const std::string path = PathOf("new-" + std::to_string(umaskSet) + ".svg");
    const mode_t previous = umask(umaskSet);
    const std::optional<std::string> error = WriteFile(path, "<svg/>");
    umask(previous);
    ASSERT_EQ(error, std::nullopt);
    EXPECT_EQ(Contents(path), "<svg/>");
    EXPECT_EQ(StatusOf(path).st_mode & 07777, modeExpected) << "umask " << umaskSet;
  }
  EXPECT_THAT(Entries(), UnorderedElementsAre("new-18.svg", "new-23.svg"));
}

TEST_F(FileOutputTest, WritesIntoAFifoWhichStaysAFifo) {
  const std::string path = PathOf("pipe.png");
  ombrix_testing::FifoReader reader(path);
  ASSERT_TRUE(reader.Ready());
  ASSERT_EQ(WriteFile(path, ManyBytes()), std::nullopt);
  EXPECT_EQ(reader.Received(), ManyBytes());
  EXPECT_TRUE(S_ISFIFO(StatusOf(path).st_mode));
  EXPECT_THAT(Entries(), ElementsAre("pipe.png"));
}

// The program lives on when a FIFO's reader goes away: the write fails with the reason.
TEST_F(FileOutputTest, AFifoWhoseReaderWentAwayIsABrokenPipe) {
  const std::string path = PathOf("pipe.csv");
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  const int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  FileOutput output(path);
  close(reader);
  output.Write(ManyBytes());
  EXPECT_EQ(output.Finish(), path + ": cannot write: Broken pipe");
  EXPECT_TRUE(S_ISFIFO(StatusOf(path).st_mode));
}

// A link stays a link, in whatever form it names its target: the target gets the bytes.
TEST_F(FileOutputTest, FollowsLinksToTheirFinalTarget) {
  std::filesystem::create_directories(folder_ / "plots" / "old");
  Put(PathOf("plots/old/scan.svg"), "old");
  std::filesystem::create_symlink("old/scan.svg", folder_ / "plots" / "relative.svg");
  std::filesystem::create_symlink(folder_ / "plots" / "relative.svg", folder_ / "absolute.svg");
  std::filesystem::create_symlink("plots/missing.svg", folder_ / "dangling.svg");

  ASSERT_EQ(WriteFile(PathOf("absolute.svg"), "through two links"), std::nullopt);
  ASSERT_EQ(WriteFile(PathOf("dangling.svg"), "a new target"), std::nullopt);

  EXPECT_EQ(Contents(PathOf("plots/old/scan.svg")), "through two links");
  EXPECT_EQ(Contents(PathOf("plots/missing.svg")), "a new target");
  for (const char* link : {"absolute.svg", "plots/relative.svg", "dangling.svg"})
    EXPECT_TRUE(S_ISLNK(StatusOf(PathOf(link)).st_mode)) << link;
  EXPECT_THAT(Entries("plots"), UnorderedElementsAre("old", "relative.svg", "missing.svg"));
  EXPECT_THAT(Entries("plots/old"), ElementsAre("scan.svg"));
}

// A link to a FIFO, and links only the kernel follows (/dev/stdout, /proc/self/fd/N) onto a
// pipe: the bytes go into the FIFO or the pipe, and the links stay.
TEST_F(FileOutputTest, WritesThroughLinksIntoAFifoOrAPipe) {
  ombrix_testing::FifoReader reader(folder_ / "fifo");
  ASSERT_TRUE(reader.Ready());
  std::filesystem::create_symlink("fifo", folder_ / "scan.csv");
  ASSERT_EQ(WriteFile(PathOf("scan.csv"), "into the fifo"), std::nullopt);
  EXPECT_EQ(reader.Received(), "into the fifo");
  EXPECT_TRUE(S_ISLNK(StatusOf(PathOf("scan.csv")).st_mode));
  EXPECT_THAT(Entries(), UnorderedElementsAre("fifo", "scan.csv"));

  for (const std::string& link : {std::string("/dev/stdout"), std::string("/proc/self/fd/")}) {
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const std::string path = link.ends_with('/') ? link + std::to_string(channel[1]) : link;
    const auto ontoThePipe = [&] { dup2(channel[1], STDOUT_FILENO); };
    EXPECT_EQ(InChildProcess(ontoThePipe, [&] { return WriteFile(path, "into the pipe"); }),
              std::nullopt);
    close(channel[1]);
    char bytes[64] = {};
    EXPECT_EQ(std::string(bytes, static_cast<std::size_t>(read(channel[0], bytes, sizeof bytes))),
              "into the pipe")
        << path;
    close(channel[0]);
  }
}

// A window does not wait for a FIFO's reader: asked not to, the write is refused at once.
TEST_F(FileOutputTest, AFifoWithoutAReaderIsRefusedWhenNotToWait) {
  const std::string path = PathOf("pipe.svg");
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  EXPECT_EQ(WriteFile(path, "bytes", FifoReader::kRefuseWithout),
            path + ": cannot write: no program reads from it");
  EXPECT_TRUE(S_ISFIFO(StatusOf(path).st_mode));
}

// Another user's link in a sticky folder anyone may write (as /tmp) is not followed, so that it
// cannot turn root's write onto a file of root's own; the file stays as it was.
TEST_F(FileOutputTest, AnotherUsersLinkInASharedStickyFolderIsNotFollowed) {
  if (geteuid() != 0) GTEST_SKIP() << "only root gives a link to another user";
  ASSERT_EQ(chmod(folder_.c_str(), 01777), 0);
  Put(PathOf("shadow"), "root's own\n");
  std::filesystem::create_symlink("shadow", folder_ / "plot.svg");
  constexpr uid_t kNobody = 65534;
  ASSERT_EQ(lchown(PathOf("plot.svg").c_str(), kNobody, kNobody), 0);
  EXPECT_EQ(WriteFile(PathOf("plot.svg"), "<svg/>"),
            PathOf("plot.svg") + ": cannot write: Permission denied");
  EXPECT_EQ(Contents(PathOf("shadow")), "root's own\n");
  EXPECT_THAT(Entries(), UnorderedElementsAre("shadow", "plot.svg"));

  ASSERT_EQ(lchown(PathOf("plot.svg").c_str(), 0, 0), 0);  // the folder's owner's link is
  EXPECT_EQ(WriteFile(PathOf("plot.svg"), "<svg/>"), std::nullopt);
  EXPECT_EQ(Contents(PathOf("shadow")), "<svg/>");
}

// A copy of /dev/full's node in the test's folder, reached through a link: the write is refused
// with the reason, and neither a partial file nor a temporary one is left.
TEST_F(FileOutputTest, ADeviceThatIsFullGivesTheReasonAndLeavesNothing) {
  if (!ombrix_testing::MakeFullDevice(PathOf("full")))
    GTEST_SKIP() << "only root makes a device node";
  std::filesystem::create_symlink("full", folder_ / "chart.png");
  EXPECT_EQ(WriteFile(PathOf("chart.png"), ManyBytes()),
            PathOf("chart.png") + ": cannot write: No space left on device");
  EXPECT_TRUE(S_ISCHR(StatusOf(PathOf("full")).st_mode));
  EXPECT_TRUE(S_ISLNK(StatusOf(PathOf("chart.png")).st_mode));
  EXPECT_THAT(Entries(), UnorderedElementsAre("full", "chart.png"));
}

TEST_F(FileOutputTest, ReportsWhatCannotBeAFilesTarget) {
  std::filesystem::create_directory(folder_ / "folder");
  std::filesystem::create_symlink("loop-b", folder_ / "loop-a");
  std::filesystem::create_symlink("loop-a", folder_ / "loop-b");
  struct Case {
    std::string name;
    std::string reason;
  };
  for (const Case& refused :
       {Case{"folder", "Is a directory"}, Case{"loop-a", "Too many levels of symbolic links"},
        Case{"missing/scan.csv", "No such file or directory"}}) {
    EXPECT_EQ(WriteFile(PathOf(refused.name), "bytes"),
              PathOf(refused.name) + ": cannot write: " + refused.reason);
  }
  EXPECT_THAT(Entries(), UnorderedElementsAre("folder", "loop-a", "loop-b"));
  EXPECT_THAT(Entries("folder"), ElementsAre());
}

// The target became a folder while the new file was written: the rename fails with the reason
// and the temporary file goes.
TEST_F(FileOutputTest, ARenameThatFailsGivesTheReasonAndLeavesNothing) {
  const std::string path = PathOf("scan.csv");
  Put(path, "the old table\n");
  FileOutput output(path);
  output.Write("the new table\n");
  std::filesystem::remove(path);
  std::filesystem::create_directory(path);
  EXPECT_EQ(output.Finish(), path + ": cannot write: Is a directory");
  EXPECT_THAT(Entries(), ElementsAre("scan.csv"));
  EXPECT_THAT(Entries("scan.csv"), ElementsAre());
}

// The folder found at the start is the one written, though its path is moved meanwhile: the
// new file is created and renamed in it, and no path swapped in later is written.
TEST_F(FileOutputTest, WritesIntoTheFolderFoundThoughItsPathMoves) {
  std::filesystem::create_directory(folder_ / "plots");
  Put(PathOf("plots/scan.svg"), "old");
  FileOutput output(PathOf("plots/scan.svg"));
  output.Write("new");
  std::filesystem::rename(folder_ / "plots", folder_ / "moved");
  std::filesystem::create_directory(folder_ / "plots");
  ASSERT_EQ(output.Finish(), std::nullopt);
  EXPECT_EQ(Contents(PathOf("moved/scan.svg")), "new");
  EXPECT_THAT(Entries("moved"), ElementsAre("scan.svg"));
  EXPECT_THAT(Entries("plots"), ElementsAre());
}

TEST_F(FileOutputTest, AnOutputDroppedUnfinishedLeavesTheOldFile) {
  const std::string path = PathOf("scan.csv");
  Put(path, "the old table\n");
  {
    FileOutput output(path);
    output.Write(ManyBytes());
  }
  EXPECT_EQ(Contents(path), "the old table\n");
  EXPECT_THAT(Entries(), ElementsAre("scan.csv"));
}

// Neither a file in a folder we may not write nor a file we may not write is replaced, though
// the latter's folder would allow it; the old files stay as they were.
TEST_F(FileOutputTest, AReadOnlyFolderOrFileRefusesAndKeepsTheOldFile) {
  for (const auto& [folder, folderMode, fileMode] :
       {std::tuple{"read-only", 0555, 0666}, std::tuple{"open", 0777, 0444}}) {
    std::filesystem::create_directory(folder_ / folder);
    Put(PathOf(folder + std::string("/scan.csv")), "the old table\n");
    chmod(PathOf(folder + std::string("/scan.csv")).c_str(), static_cast<mode_t>(fileMode));
    chmod(PathOf(folder).c_str(), static_cast<mode_t>(folderMode));
  }
  chmod(folder_.c_str(), 0755);  // for nobody to reach them
  for (const char* name : {"read-only/scan.csv", "read-only/new.csv", "open/scan.csv"}) {
    const std::string path = PathOf(name);
    EXPECT_EQ(InChildProcess(WithoutRoot, [&] { return WriteFile(path, "the new table\n"); }),
              path + ": cannot write: Permission denied");
  }
  for (const char* folder : {"read-only", "open"}) {
    EXPECT_EQ(Contents(PathOf(folder + std::string("/scan.csv"))), "the old table\n");
    EXPECT_THAT(Entries(folder), ElementsAre("scan.csv"));
  }
}

// A file that stays ours, because its owner cannot be kept, does not take the old file's
// set-user-ID and set-group-ID bits: root's program replaced by nobody is no program of root's.
// The new file is empty, since the kernel drops those bits itself from a file written into.
TEST_F(FileOutputTest, AFileThatStaysOursTakesNoSetIdBits) {
  const std::string path = PathOf("tool");
  Put(path, "root's program\n");
  ASSERT_EQ(chmod(path.c_str(), 06777), 0);
  ASSERT_EQ(chmod(folder_.c_str(), 0777), 0);
  const uid_t owner = StatusOf(path).st_uid;
  EXPECT_EQ(InChildProcess(WithoutRoot, [&] { return WriteFile(path, ""); }), std::nullopt);
  const struct stat written = StatusOf(path);
  if (written.st_uid == owner) GTEST_SKIP() << "the owner was kept";
  EXPECT_EQ(Contents(path), "");
  EXPECT_EQ(written.st_mode & 07777, 0777U);
}

// A write that fails part way, here past the largest file the process may write (as a full
// disk would fail it), leaves the old file as it was and no temporary file.
TEST_F(FileOutputTest, AWriteThatFailsPartWayLeavesTheOldFile) {
  const std::string path = PathOf("scan.csv");
  Put(path, "the old table\n");
  const auto smallFilesOnly = [] {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{100'000, 100'000};
    setrlimit(RLIMIT_FSIZE, &limit);
  };
  EXPECT_EQ(InChildProcess(smallFilesOnly, [&] { return WriteFile(path, ManyBytes()); }),
            path + ": cannot write: File too large");
  EXPECT_EQ(Contents(path), "the old table\n");
  EXPECT_THAT(Entries(), ElementsAre("scan.csv"));
}

}  // namespace
}  // namespace ombrix::files
