// Runs the built `ombrix` as a user would, with arguments and standard input, and reads what
// it printed and how it exited.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct ProcessRun {
  std::vector<std::string> out;  // lines
  std::string err;
  int status;
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);)
    lines.push_back(line);
  return lines;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class OmbrixProcessTest : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/ombrix-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    directory_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }

  ProcessRun Ombrix(const std::vector<std::string>& arguments, const std::string& input = "") {
    const auto in = directory_ / "in", out = directory_ / "out", err = directory_ / "err";
    std::ofstream(in) << input;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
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
  std::filesystem::path directory_;
};

TEST_F(OmbrixProcessTest, LevelShowsAllEighteenUnits) {
  const ProcessRun run = Ombrix({"level", "0", "dBm"});
  EXPECT_EQ(run.status, 0);
  EXPECT_THAT(run.out, ElementsAre("107.0 dBuv", "47.0 dBmV", "-13.0 dBV", "73.0 dBuA", "13.0 dBmA",
                                   "-47.0 dBA", "90.0 dBpW", "0 dBm", "-30.0 dBW", "223607.0 uV",
                                   "223.6 mV", "2.236E-1 V", "4472.1 uA", "4.5 mA", "4.472E-3 A",
                                   "1E9 pW", "1.0 mW", "1.000E-3 W"));
  EXPECT_THAT(run.err, IsEmpty());
}

struct Case {
  const char* name;
  std::vector<std::string> arguments;
  std::vector<std::string> out;

  friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

std::string CaseName(const testing::TestParamInfo<Case>& row) {
  return row.param.name;
}

class ResultsTest : public OmbrixProcessTest, public testing::WithParamInterface<Case> {};

TEST_P(ResultsTest, PrintsTheResultFields) {
  const ProcessRun run = Ombrix(GetParam().arguments);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, GetParam().out);
  EXPECT_THAT(run.err, IsEmpty());
}

// Rows of the level converter where an entry rule shows, each as {row, text}.
struct LevelCase {
  const char* name;
  std::vector<std::string> arguments;
  std::vector<std::pair<std::size_t, std::string>> rows;

  friend void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }
};

class LevelTest : public OmbrixProcessTest, public testing::WithParamInterface<LevelCase> {};

TEST_P(LevelTest, PrintsTheRows) {
  const ProcessRun run = Ombrix(GetParam().arguments);
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.out.size(), 18u);
  for (const auto& [row, text] : GetParam().rows)
    EXPECT_EQ(run.out[row], text) << "row " << row;
}

INSTANTIATE_TEST_SUITE_P(
    Entries, LevelTest,
    testing::Values(
        LevelCase{"minus_10_dbm", {"level", "-10", "dBm"}, {{0, "97.0 dBuv"}, {11, "7.071E-2 V"}}},
        LevelCase{"impedance_75", {"level", "0", "dBm", "--impedance", "75"}, {{0, "108.8 dBuv"}}},
        LevelCase{"impedance_written_with_equals",
                  {"level", "0", "dBm", "--impedance=75"},
                  {{0, "108.8 dBuv"}}},
        LevelCase{
            "impedance_0_means_50", {"level", "0", "dBm", "--impedance", "0"}, {{0, "107.0 dBuv"}}},
        LevelCase{"impedance_sign_dropped",
                  {"level", "0", "dBm", "--impedance", "-75"},
                  {{0, "108.8 dBuv"}}},
        LevelCase{"impedance_decimal_comma",
                  {"level", "1", "V", "--impedance", "1,5"},
                  {{14, "6.667E-1 A"}}},
        LevelCase{"infinite_impedance",
                  {"level", "0", "dBm", "--impedance", "1e6000"},
                  {{0, "INF dBuv"}, {7, "0 dBm"}}},
        LevelCase{"negative_linear_value_loses_its_sign",
                  {"level", "-3", "mV"},
                  {{0, "69.5 dBuv"}, {10, "3.0 mV"}}},
        LevelCase{"negative_decibels_keep_their_sign",
                  {"level", "-3", "dBm"},
                  {{0, "104.0 dBuv"}, {7, "-3.0 dBm"}}},
        LevelCase{"decimal_comma", {"level", "1,5", "V"}, {{0, "123.5 dBuv"}}},
        LevelCase{"unit_without_case", {"level", "20", "DBUV"}, {{9, "10.0 uV"}}},
        LevelCase{"micro_sign", {"level", "10", "\u00B5V"}, {{0, "20.0 dBuv"}}},
        LevelCase{"linear_zero",
                  {"level", "0", "V"},
                  {{0, "INF dBuv"}, {8, "INF dBW"}, {9, "0 uV"}, {17, "0 W"}}},
        LevelCase{"infinite_value", {"level", "1e6000", "dBm"}, {{0, "INF dBuv"}}}),
    [](const testing::TestParamInfo<LevelCase>& row) { return row.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Gain, ResultsTest,
    testing::Values(Case{"start_values", {"gain", "1", "1"}, {"1", "0 dB", "0 dB"}},
                    Case{"ten", {"gain", "1", "10"}, {"10", "20.0 dB", "10.0 dB"}},
                    Case{"half", {"gain", "2", "1"}, {"0.5", "-6.0 dB", "-3.0 dB"}},
                    Case{"sign_dropped", {"gain", "-1", "2"}, {"2", "6.0 dB", "3.0 dB"}},
                    Case{"beyond_double_range",
                         {"gain", "1e-300", "1e300"},
                         {"1E600", "12000.0 dB", "6000.0 dB"}},
                    Case{"decimal_comma", {"gain", "0,5", "1"}, {"2", "6.0 dB", "3.0 dB"}},
                    Case{"infinite_output", {"gain", "1", "1e6000"}, {"INF", "INF dB", "INF dB"}}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    Reflection, ResultsTest,
    testing::Values(
        Case{"vswr_2", {"reflect", "vswr", "2"}, {"2.0 ", "3.333E-1 ", "9.5 dB", "5.115E-1 dB"}},
        Case{"coefficient_half",
             {"reflect", "coef", "0,5"},
             {"3.0 ", "5.000E-1 ", "6.0 dB", "1.2 dB"}},
        Case{"return_loss_sign_dropped",
             {"reflect", "rl", "-20"},
             {"1.2 ", "1.000E-1 ", "20.0 dB", "4.365E-2 dB"}},
        Case{"return_loss_0", {"reflect", "rl", "0"}, {"INF", "1.0 ", "0 dB", "INF"}},
        Case{"vswr_barely_above_1",
             {"reflect", "vswr", "1.0000000000000001"},
             {"1.0 ", "0 ", "INF", "0 dB"}},
        Case{"vswr_infinite", {"reflect", "VSWR", "1e6000"}, {"INF ", "INF", "INF", "INF"}},
        Case{"return_loss_infinite", {"reflect", "rl", "1e6000"}, {"INF", "INF", "INF dB", "INF"}}),
    CaseName);

struct ErrorCase {
  const char* name;
  std::vector<std::string> arguments;
  std::vector<std::string> out;
  std::vector<std::string> errors;  // each a part of one line of standard error, in order
  int status;

  friend void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }
};

class ErrorTest : public OmbrixProcessTest, public testing::WithParamInterface<ErrorCase> {};

TEST_P(ErrorTest, ReportsOnStandardError) {
  const ErrorCase& c = GetParam();
  const ProcessRun run = Ombrix(c.arguments);
  EXPECT_EQ(run.status, c.status);
  EXPECT_EQ(run.out, c.out);
  const std::vector<std::string> errors = Lines(run.err);
  ASSERT_EQ(errors.size(), c.errors.size()) << run.err;
  for (std::size_t i = 0; i < errors.size(); ++i)
    EXPECT_THAT(errors[i], HasSubstr(c.errors[i]));
}

INSTANTIATE_TEST_SUITE_P(
    Entries, ErrorTest,
    testing::Values(
        ErrorCase{"value_not_a_number",
                  {"level", "abc", "dBm"},
                  {},
                  {"VALUE \"abc\" is not a number: unexpected character at position 1"},
                  2},
        ErrorCase{"both_entries_in_reading_order",
                  {"level", "12x", "dBm", "--impedance", "-"},
                  {},
                  {"impedance \"-\" is not a number: it ends where more is needed, at position 2",
                   "VALUE \"12x\" is not a number: unexpected character at position 3"},
                  2},
        ErrorCase{"out_of_range_normalised",
                  {"level", "1,5e5000", "dBm"},
                  {},
                  {"Out of range: 1.5e5000"},
                  2},
        ErrorCase{"value_beyond_double_range",
                  {"level", "1e400", "dBm"},
                  {},
                  {"Floating point overflow."},
                  3},
        ErrorCase{"impedance_beyond_double_range",
                  {"level", "1", "dBm", "--impedance", "1e400"},
                  {},
                  {"Floating point overflow."},
                  3},
        ErrorCase{"gain_of_zero_output",
                  {"gain", "1", "0"},
                  {"0"},
                  {"Floating point division by zero."},
                  3},
        ErrorCase{"gain_of_infinities",
                  {"gain", "1e6000", "-1e6000"},
                  {},
                  {"Invalid floating point operation."},
                  3},
        ErrorCase{"gain_beyond_extended_range",
                  {"gain", "1e-4000", "1e4000"},
                  {},
                  {"Floating point overflow."},
                  3},
        ErrorCase{"gain_of_zero_input", {"gain", "0", "1"}, {}, {"VIN is 0"}, 2},
        ErrorCase{"gain_entries_not_numbers",
                  {"gain", "x", "1 "},
                  {},
                  {"VIN \"x\"", "VOUT \"1 \" is not a number: unexpected character at position 2"},
                  2},
        ErrorCase{"vswr_1_refused", {"reflect", "vswr", "1"}, {}, {"Input >1 requiered"}, 2},
        ErrorCase{"coefficient_0_refused",
                  {"reflect", "coef", "0"},
                  {},
                  {"Input >0 and <1 requiered"},
                  2},
        ErrorCase{"coefficient_1_refused",
                  {"reflect", "coef", "1"},
                  {},
                  {"Input >0 and <1 requiered"},
                  2},
        ErrorCase{"vswr_beyond_double_range",
                  {"reflect", "vswr", "1e400"},
                  {},
                  {"Floating point overflow."},
                  3}),
    [](const testing::TestParamInfo<ErrorCase>& row) { return row.param.name; });

struct UsageCase {
  const char* name;
  std::vector<std::string> arguments;

  friend void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }
};

class UsageTest : public OmbrixProcessTest, public testing::WithParamInterface<UsageCase> {};

TEST_P(UsageTest, PrintsTheUsageOnStandardError) {
  const ProcessRun run = Ombrix(GetParam().arguments);
  EXPECT_EQ(run.status, 64);
  EXPECT_THAT(run.out, IsEmpty());
  EXPECT_THAT(run.err, testing::StartsWith("Usage: ombrix level VALUE UNIT [--impedance Z]\n"));
  EXPECT_THAT(run.err,
              HasSubstr("dBuv dBmV dBV dBuA dBmA dBA dBpW dBm dBW uV mV V uA mA A pW mW W"));
}

INSTANTIATE_TEST_SUITE_P(
    Words, UsageTest,
    testing::Values(UsageCase{"no_command", {}}, UsageCase{"unknown_command", {"convert", "1"}},
                    UsageCase{"unknown_unit", {"level", "1", "parsec"}},
                    UsageCase{"unknown_option", {"level", "1", "dBm", "--ohms", "5"}},
                    UsageCase{"impedance_without_value", {"level", "1", "dBm", "--impedance"}},
                    UsageCase{"unknown_reflection_kind", {"reflect", "swr", "2"}},
                    UsageCase{"missing_entry", {"gain", "1"}},
                    UsageCase{"half_a_batch", {"gain", "-", "1"}}),
    [](const testing::TestParamInfo<UsageCase>& row) { return row.param.name; });

TEST_F(OmbrixProcessTest, HelpAndVersionGoToStandardOutput) {
  const ProcessRun help = Ombrix({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_THAT(help.out, testing::Contains("       ombrix reflect vswr|coef|rl VALUE"));
  const ProcessRun version = Ombrix({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_THAT(version.out, ElementsAre(testing::StartsWith("ombrix 1.")));
}

TEST_F(OmbrixProcessTest, LevelBatchGoesOnPastABadLine) {
  const ProcessRun run = Ombrix({"level", "-", "dBm"}, "0\nabc\n1e400\r\n-10\r\n");
  EXPECT_EQ(run.status, 3);  // the worst line's
  ASSERT_EQ(run.out.size(), 4u);
  EXPECT_THAT(run.out[0], testing::StartsWith("107.0 dBuv\t47.0 dBmV\t"));
  EXPECT_THAT(run.out[0], testing::EndsWith("\t1.0 mW\t1.000E-3 W"));
  EXPECT_EQ(run.out[1], "");
  EXPECT_EQ(run.out[2], "");
  EXPECT_THAT(run.out[3], testing::StartsWith("97.0 dBuv\t"));
  EXPECT_THAT(Lines(run.err),
              ElementsAre(HasSubstr("line 2: VALUE \"abc\""), "line 3: Floating point overflow."));
}

TEST_F(OmbrixProcessTest, GainBatchReadsPairsSeparatedByBlanksOrTabs) {
  const ProcessRun run = Ombrix({"gain", "-", "-"}, "1 10\n  2\t 1\n1\n0 1\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_THAT(run.out, ElementsAre("10\t20.0 dB\t10.0 dB", "0.5\t-6.0 dB\t-3.0 dB", "", ""));
  EXPECT_THAT(Lines(run.err), ElementsAre("line 3: expected two numbers, VIN and VOUT",
                                          HasSubstr("line 4: VIN is 0")));
}

TEST_F(OmbrixProcessTest, ReflectionBatchKeepsTheRowBlanks) {
  const ProcessRun run = Ombrix({"reflect", "vswr", "-"}, "2\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_THAT(run.out, ElementsAre("2.0 \t3.333E-1 \t9.5 dB\t5.115E-1 dB"));
}

}  // namespace
