// Runs the built `ombrix` as a user would, with arguments and standard input, and reads what
// it printed and how it exited: the fixture of the command line's process tests.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace ombrix_process {

struct ProcessRun {
  std::vector<std::string> out;  // lines
  std::string err;
  int status;
};

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);)
    lines.push_back(line);
  return lines;
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Where a run's standard input comes from and its standard output goes, when not to the
// test's own files: a path to open instead, a descriptor of the test, or nothing (closed).
struct Redirection {
  enum class Kind { kTestFile, kPath, kDescriptor, kClosed };
  Kind kind = Kind::kTestFile;
  std::string path;
  int descriptor = -1;

  static Redirection To(std::string path) { return {Kind::kPath, std::move(path)}; }
  static Redirection Descriptor(int descriptor) { return {Kind::kDescriptor, {}, descriptor}; }
  static Redirection Closed() { return {Kind::kClosed, {}, -1}; }
};

class OmbrixProcessTest : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/ombrix-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    directory_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }

  // A folder of the test's own, removed after it.
  const std::filesystem::path& Directory() const { return directory_; }

  ProcessRun Ombrix(const std::vector<std::string>& arguments, const std::string& input = "",
                    const Redirection& stdinFrom = {}, const Redirection& stdoutTo = {}) {
    const auto in = directory_ / "in", out = directory_ / "out", err = directory_ / "err";
    std::ofstream(in) << input;
    std::ofstream(out).flush();
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    Redirect(files, 0, stdinFrom, in, O_RDONLY);
    Redirect(files, 1, stdoutTo, out, O_WRONLY | O_CREAT | O_TRUNC);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> words{OMBRIX_EXECUTABLE};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
      argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, OMBRIX_EXECUTABLE, &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    int status = -1;
    if (spawned == 0) waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status)) << "ombrix did not exit normally";
    return {Lines(ReadFile(out)), ReadFile(err), WEXITSTATUS(status)};
  }

 private:
  static void Redirect(posix_spawn_file_actions_t& files, int descriptor,
                       const Redirection& redirection, const std::filesystem::path& testFile,
                       int flags) {
    switch (redirection.kind) {
      case Redirection::Kind::kTestFile:
        posix_spawn_file_actions_addopen(&files, descriptor, testFile.c_str(), flags, 0600);
        break;
      case Redirection::Kind::kPath:
        posix_spawn_file_actions_addopen(&files, descriptor, redirection.path.c_str(), flags, 0);
        break;
      case Redirection::Kind::kDescriptor:
        posix_spawn_file_actions_adddup2(&files, redirection.descriptor, descriptor);
        break;
      case Redirection::Kind::kClosed:
        posix_spawn_file_actions_addclose(&files, descriptor);
        break;
    }
  }

  std::filesystem::path directory_;
};

}  // namespace ombrix_process
