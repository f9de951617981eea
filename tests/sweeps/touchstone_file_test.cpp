// Reading a Touchstone file from disk: the port count from its name, and the files that
// cannot be opened or read.
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "sweeps/touchstone.h"
#include "tests/support/scratch_folder.h"

namespace ombrix::sweeps {
namespace {

// The expected count is nullopt wherever the name must give no port count.
struct NameCase {
  const char* path;
  std::optional<long long> ports;
};

class PortsFromFileName : public testing::TestWithParam<NameCase> {};

// The path is streamed after a failure so each failing name is shown.
TEST_P(PortsFromFileName, ReadsTheNOfSnp) {
  EXPECT_EQ(PortsFromName(GetParam().path), GetParam().ports) << GetParam().path;
}

// The extension's letters are read in any case, and a dot in a folder's name is ignored. A count
// too large for long long becomes its maximum. A zero or leading-zero count, a non-digit, a
// missing "p", another extension, a bare "s2p" or an extension on a folder gives no count.
INSTANTIATE_TEST_SUITE_P(
    Names, PortsFromFileName,
    testing::Values(NameCase{"amp.s2p", 2}, NameCase{"dir.x/AMP.S1P", 1}, NameCase{"a.s10p", 10},
                    NameCase{"a.s99p", 99}, NameCase{"a.s100p", 100}, NameCase{"a.S1000P", 1000},
                    NameCase{"a.s99999999999999999999p", std::numeric_limits<long long>::max()},
                    NameCase{"a.s0p", std::nullopt}, NameCase{"a.s02p", std::nullopt},
                    NameCase{"a.sxp", std::nullopt}, NameCase{"a.s2", std::nullopt},
                    NameCase{"a.ts", std::nullopt}, NameCase{"s2p", std::nullopt},
                    NameCase{"a.s2p/b", std::nullopt}));

using TouchstoneFile = ombrix_testing::ScratchFolderTest;

// With no port count passed, the name gives 2, so the four pairs after the frequency fill a
// two-port.
TEST_F(TouchstoneFile, TakesThePortCountFromTheName) {
  const std::string path = Write("amp.S2P", "# MHz S RI\n1 1 0 2 0 3 0 4 0\n");
  const TouchstoneResult result = ReadTouchstoneFile(path, std::nullopt);
  ASSERT_TRUE(std::holds_alternative<NetworkData>(result));
  EXPECT_EQ(std::get<NetworkData>(result).ports, 2);
}

// ".ts" gives no count from the name, so the version 2 keyword gives 1.
TEST_F(TouchstoneFile, TakesTheVersion2PortCountFromTheKeyword) {
  const std::string path = Write("net.ts",
                                 "[Version] 2.0\n# MHz S RI\n[Number of Ports] 1\n"
                                 "[Number of Frequencies] 1\n[Network Data]\n1 1 0\n[End]\n");
  const TouchstoneResult result = ReadTouchstoneFile(path, std::nullopt);
  ASSERT_TRUE(std::holds_alternative<NetworkData>(result));
  EXPECT_EQ(std::get<NetworkData>(result).ports, 1);
}

TEST_F(TouchstoneFile, RefusesANameThatDisagreesWithThePortsGiven) {
  const std::string path = Write("amp.s2p", "# MHz S RI\n1 1 0 2 0 3 0 4 0\n");
  const TouchstoneResult result = ReadTouchstoneFile(path, 3);
  const auto* error = std::get_if<FileError>(&result);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->line, 1);
  EXPECT_EQ(error->reason, "the name says 2 ports, not 3");
  EXPECT_FALSE(error->cannotOpen);
}

// The name alone is refused here: both the count of 100 and the clamped long long maximum fail,
// though the file holds only an option line.
TEST_F(TouchstoneFile, RefusesANameOfMorePortsThanAFileMayHaveForThatReason) {
  for (const char* name : {"big.s100p", "big.s99999999999999999999p"}) {
    const TouchstoneResult result = ReadTouchstoneFile(Write(name, "# MHz S RI\n"), std::nullopt);
    const auto* error = std::get_if<FileError>(&result);
    ASSERT_NE(error, nullptr) << name;
    EXPECT_EQ(error->line, 1) << name;
    EXPECT_EQ(error->reason, "the name says more than 99 ports, the most a file may have") << name;
    EXPECT_FALSE(error->cannotOpen) << name;
  }
}

// Both a version 1 file and a version 2 file are read with the same opening bytes.
TEST_F(TouchstoneFile, ReadsAFileThatBeginsWithAByteOrderMark) {
  for (const char* text : {"\xEF\xBB\xBF# MHz S RI\n1 0.5 0\n",
                           "\xEF\xBB\xBF[Version] 2.0\n# MHz S RI\n[Number of Ports] 1\n"
                           "[Number of Frequencies] 1\n[Network Data]\n1 0.5 0\n[End]\n"}) {
    const TouchstoneResult result = ReadTouchstoneFile(Write("marked.s1p", text), std::nullopt);
    const auto* error = std::get_if<FileError>(&result);
    EXPECT_EQ(error, nullptr) << (error ? error->reason : "");
    // The loop skips to the next text after a failure, because std::get on the error alternative
    // would throw.
    if (error) continue;
    EXPECT_EQ(std::get<NetworkData>(result).values, (std::vector<double>{0.5, 0}));
  }
}

// A missing file and a folder both count as files that cannot be opened: the line is 0 and the
// path is kept exactly as given.
TEST_F(TouchstoneFile, ReportsFilesThatCannotBeOpenedOrRead) {
  const struct {
    std::string path;
    const char* reason;
  } cases[] = {{(folder_ / "missing.s2p").string(), "No such file or directory"},
               {folder_.string(), "Is a directory"}};
  for (const auto& c : cases) {
    // The port count of 2 matches the ".s2p" name, so only the open failure can give the error.
    const TouchstoneResult result = ReadTouchstoneFile(c.path, 2);
    const auto* error = std::get_if<FileError>(&result);
    ASSERT_NE(error, nullptr) << c.path;
    EXPECT_TRUE(error->cannotOpen);
    EXPECT_EQ(error->file, c.path);
    EXPECT_EQ(error->line, 0);
    EXPECT_EQ(error->reason, c.reason);
  }
}

}  // namespace
}  // namespace ombrix::sweeps
