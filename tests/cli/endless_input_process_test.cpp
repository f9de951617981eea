// The commands that read sweep files, given an input that never ends: each stops at the first
// bound of the text it breaks and exits with the status of a bad file, naming where it stopped.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ombrix_process.h"

namespace {

using ombrix_process::OmbrixProcessTest;
using ombrix_process::ProcessRun;
using testing::IsEmpty;

TEST_F(OmbrixProcessTest, EndlessZerosAreRefusedAtTheirFirstLine) {
  const std::vector<std::vector<std::string>> commands = {
      {"sparam", "/dev/zero", "--ports", "1"},
      {"scan", "/dev/zero"},
  };
  for (const std::vector<std::string>& command : commands) {
    const ProcessRun run = Ombrix(command);
    EXPECT_EQ(run.status, 65) << command[0];
    EXPECT_THAT(run.out, IsEmpty()) << command[0];
    EXPECT_EQ(run.err, "ombrix: /dev/zero:1: a NUL byte, which no text has\n") << command[0];
  }
}

}  // namespace
