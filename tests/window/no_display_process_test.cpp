// Starts the built harnwick-ombrix without a display it can use, as a user would from a shell
// with no desktop, and reads what it printed and how it exited.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// One row of the suite: a name used as the generated test name and in failure output, the whole
// environment the program is started with, and the exact text it must print to standard error.
struct NoDisplayCase {
  const char* name;
  std::vector<std::string> environment;
  const char* message;

  friend void PrintTo(const NoDisplayCase& c, std::ostream* os) { *os << c.name; }
};

class NoDisplayTest : public testing::TestWithParam<NoDisplayCase> {};

TEST_P(NoDisplayTest, SaysSoInOneLineAndExitsWithStatusOne) {
  // The file is named after this test process's pid, so test processes running side by side do not
  // share one; O_TRUNC clears any file left by an earlier process with the same pid.
  const std::filesystem::path err =
      std::filesystem::temp_directory_path() / ("harnwick-ombrix-err-" + std::to_string(getpid()));
  // Standard input comes from /dev/null and standard error goes to the file; standard output is
  // inherited and not checked.
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::string program = OMBRIX_WINDOW_EXECUTABLE;
  char* argv[] = {program.data(), nullptr};
  // The environment is replaced, not extended: the child sees only these variables, so a DISPLAY
  // from the shell running the tests cannot reach it. envp points into `words`, so those copies
  // must outlive the spawn.
  std::vector<std::string> words = GetParam().environment;
  std::vector<char*> envp;
  for (std::string& word : words)
    envp.push_back(word.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  // argv[0] is also the path to run, since posix_spawn does no PATH search.
  ASSERT_EQ(posix_spawn(&pid, argv[0], &files, nullptr, argv, envp.data()), 0);
  posix_spawn_file_actions_destroy(&files);
  int status = 0;
  waitpid(pid, &status, 0);
  std::ifstream file(err);
  const std::string printed{std::istreambuf_iterator<char>(file), {}};
  std::filesystem::remove(err);

  // A signal leaves no exit status to compare, so the test stops here.
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(printed, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Start, NoDisplayTest,
    testing::Values(NoDisplayCase{"display_not_set",
                                  {"HOME=/tmp"},
                                  "harnwick-ombrix: cannot open display (DISPLAY is not set)\n"},
                    NoDisplayCase{"display_not_answering",
                                  {"HOME=/tmp", "DISPLAY=:4242"},
                                  "harnwick-ombrix: cannot open display :4242\n"},
                    NoDisplayCase{"x11_asked_for",
                                  {"HOME=/tmp", "DISPLAY=:4242", "QT_QPA_PLATFORM=xcb"},
                                  "harnwick-ombrix: cannot open display :4242\n"}),
    [](const testing::TestParamInfo<NoDisplayCase>& row) { return row.param.name; });

}  // namespace
