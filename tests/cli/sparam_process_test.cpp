// `ombrix sparam` run as a user would: a Touchstone file in, every quantity per frequency out
// in each format, and a bad file named with its line and the right exit status.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ombrix_process.h"

namespace {

using ombrix_process::Lines;
using ombrix_process::OmbrixProcessTest;
using ombrix_process::ProcessRun;
using testing::ElementsAre;
using testing::IsEmpty;

// A passive line of 1 ns at 1 and 1.1 GHz (|S| at most 0.2 + 0.7), its reflections 0.2 (VSWR
// 1.5, 75 ohm) and 0.1 (VSWR 11/9, 50 · 11/9 ohm).
constexpr std::string_view kLine =
    "! a line of 1 ns\n"
    "# GHz S MA R 50\n"
    "1.0 0.2 0 0.7 0 0.7 0 0.1 0\n"
    "1.1 0.2 0 0.7 -36 0.7 -36 0.1 0\n";

// Each test writes its Touchstone text into the fixture's Directory() and passes that file's path
// to Ombrix, whose ProcessRun holds the exit status, the standard output split into lines, and the
// standard error.
class SparamProcessTest : public OmbrixProcessTest {
 protected:
  // The temporary ofstream is destroyed at the end of the statement, so the file is flushed and
  // closed before Ombrix reads it. Writing the same name again replaces the file. A std::string
  // passed in keeps its full length through string_view, embedded NUL included.
  std::string File(const std::string& name, std::string_view text) {
    const std::filesystem::path path = Directory() / name;
    std::ofstream(path) << text;
    return path.string();
  }
};

// S21 = 0.7 gives 20·log10 0.7 = −3.09804 dB. S22 = 0.1 gives a VSWR of 1.1/0.9 = 1.22222, a
// return loss of 20 dB, a mismatch loss of −10·log10(1 − 0.01) = 0.0436481 dB and R = 50·1.22222 =
// 61.1111 ohm. Each csv line ends in "\r", so the rows end in CR LF.
TEST_F(SparamProcessTest, CsvHasAHeaderAndARowPerFrequency) {
  const ProcessRun run =
      Ombrix({"sparam", File("line.s2p", kLine), "--param", "S21,S22", "--format", "csv"});
  EXPECT_EQ(run.status, 0);
  EXPECT_THAT(run.err, IsEmpty());
  // −36 degrees over 0.1 GHz is a delay of 36 / (360 · 1e8) s = 1 ns.
  EXPECT_THAT(run.out,
              ElementsAre("frequency [Hz],S21 magnitude,S21 [dB],S21 angle [deg],S21 group delay "
                          "[s],S22 magnitude,S22 [dB],S22 angle [deg],S22 VSWR,S22 return loss "
                          "[dB],S22 mismatch loss [dB],S22 R [ohm],S22 X [ohm]\r",
                          "1000000000,0.700000,-3.09804,0,1.00000E-9,0.100000,-20.0000,0,1.22222,"
                          "20.0000,0.0436481,61.1111,0\r",
                          "1100000000,0.700000,-3.09804,-36.0000,1.00000E-9,0.100000,-20.0000,0,"
                          "1.22222,20.0000,0.0436481,61.1111,0\r"));
}

// The band from 1.05 GHz to 1100 MHz holds only the 1.1 GHz point, so its upper end is inclusive.
// There S11 = 0.2 gives a VSWR of 1.2/0.8 = 1.5 and R = 50·1.5 = 75 ohm.
TEST_F(SparamProcessTest, JsonHasAnObjectPerFrequencyAndPerSummaryLine) {
  const ProcessRun run = Ombrix({"sparam", File("line.s2p", kLine), "--param", "S11", "--band",
                                 "1.05GHz", "1100MHz", "--summary", "--format", "json"});
  EXPECT_EQ(run.status, 0);
  ASSERT_EQ(run.out.size(), 5u);  // one point, S11's two lines, the network's two
  const nlohmann::json point = nlohmann::json::parse(run.out[0]);
  EXPECT_EQ(point["type"], "point");
  EXPECT_EQ(point["frequency"], 1.1e9);
  EXPECT_EQ(point["S11"]["VSWR"], 1.5);
  EXPECT_EQ(point["S11"]["R"], 75);
  const nlohmann::json worst = nlohmann::json::parse(run.out[1]);
  EXPECT_EQ(worst["type"], "summary");
  EXPECT_EQ(worst["subject"], "S11");
  EXPECT_EQ(worst["quantity"], "largest VSWR");
  // out[2] is the second S11 line; out[3] starts the network's lines, and a largest singular value
  // below 1 makes the network passive.
  const nlohmann::json passive = nlohmann::json::parse(run.out[3]);
  EXPECT_EQ(passive["quantity"], "largest singular value");
  EXPECT_EQ(passive["passive"], true);
}

// The unit may follow a blank or a tab and may be written in lower case, and the output must match
// the compact form byte for byte. The ASSERT stops the test when the reference run itself fails.
TEST_F(SparamProcessTest, ReadsTheBandWithBlanksBeforeTheUnits) {
  const std::string path = File("line.s2p", kLine);
  const ProcessRun closed = Ombrix({"sparam", path, "--band", "1.05GHz", "1100MHz"});
  const ProcessRun spaced = Ombrix({"sparam", path, "--band", "1.05 GHz", "1100\tmhz"});
  ASSERT_EQ(closed.status, 0);
  EXPECT_EQ(spaced.status, 0);
  EXPECT_THAT(spaced.err, IsEmpty());
  EXPECT_EQ(spaced.out, closed.out);
}

TEST_F(SparamProcessTest, ReadsStandardInputWithAPortCount) {
  const ProcessRun run = Ombrix(
      {"sparam", "-", "--ports", "2", "--param", "S11", "--format", "tsv"}, std::string(kLine));
  EXPECT_EQ(run.status, 0);
  ASSERT_EQ(run.out.size(), 3u);
  EXPECT_EQ(run.out[1],
            "1000000000\t0.200000\t-13.9794\t0\t1.50000\t13.9794\t0.177288\t75.0000\t0");
}

// S22 is 0.1 at both frequencies and the line names 1 GHz, the first of them. --digits 3 rounds
// 1.22222 to 1.22.
TEST_F(SparamProcessTest, TextSummaryFollowsAnEmptyLine) {
  const ProcessRun run = Ombrix({"sparam", File("line.s2p", kLine), "--summary", "--digits", "3"});
  EXPECT_EQ(run.status, 0);
  EXPECT_THAT(run.out, testing::Contains(""));
  EXPECT_THAT(run.out, testing::Contains("S22      largest VSWR            1.22  at 1 GHz"));
  EXPECT_THAT(run.out, testing::Contains(testing::EndsWith("reciprocal: yes")));
}

// In text the frequencies and group delays carry SI prefixes, each cell its unit, unless
// --si off asks for today's bare numbers under headers naming their units.
TEST_F(SparamProcessTest, TextWritesFrequenciesAndGroupDelaysWithSiPrefixes) {
  const std::vector<std::string> sweep = {"sparam", File("line.s2p", kLine), "--param", "S21",
                                          "--summary"};
  const ProcessRun prefixed = Ombrix(sweep);
  EXPECT_EQ(prefixed.status, 0) << prefixed.err;
  // Four lines are indexed below: header, two rows, the empty line, then the first summary line at
  // out[4].
  ASSERT_GE(prefixed.out.size(), 5u);
  EXPECT_THAT(prefixed.out[0], testing::MatchesRegex(" *frequency +S21 magnitude +S21 \\[dB\\] +"
                                                     "S21 angle \\[deg\\] +S21 group delay"));
  EXPECT_THAT(prefixed.out[1], testing::MatchesRegex(" *1 GHz +0.700000 +-3.09804 +0 +1.00000 ns"));
  EXPECT_THAT(prefixed.out[2],
              testing::MatchesRegex(" *1.1 GHz +0.700000 +-3.09804 +-36.0000 +1.00000 ns"));
  // S21 is −3.09804 dB at both frequencies, and the summary names the first, 1 GHz.
  EXPECT_EQ(prefixed.out[4], "S21      smallest dB             -3.09804  at 1 GHz");

  std::vector<std::string> bare = sweep;
  bare.insert(bare.end(), {"--si", "off"});
  const ProcessRun off = Ombrix(bare);
  EXPECT_EQ(off.status, 0) << off.err;
  ASSERT_GE(off.out.size(), 5u);
  EXPECT_THAT(off.out[0], testing::MatchesRegex(" *frequency \\[Hz\\] .* S21 group delay \\[s\\]"));
  EXPECT_THAT(off.out[2],
              testing::MatchesRegex(" *1100000000 +0.700000 +-3.09804 +-36.0000 +1.00000E-9"));
  EXPECT_EQ(off.out[4], "S21      smallest dB             -3.09804  at 1000000000 Hz");

  // This replaces "off" with "dim" and keeps every other argument, so only the --si value is
  // wrong; status 64 marks the refused option.
  bare.back() = "dim";
  const ProcessRun refused = Ombrix(bare);
  EXPECT_EQ(refused.status, 64);
  EXPECT_THAT(refused.err, testing::HasSubstr("ombrix sparam: --si dim: expected on or off"));
}

// A load of 2200 − j15 ohm written as Z normalised to 50 ohm: R and X in text with their
// prefixed unit in each cell, bare in csv.
TEST_F(SparamProcessTest, TextWritesTheImpedanceWithSiPrefixes) {
  // 44 − j0.3 times 50 ohm is 2200 − j15 ohm. A one-port gives only the S11 columns, and the
  // output is a header and one row.
  const std::string load = File("load.s1p", "# MHz Z RI R 50\n1 44 -0.3\n");
  const ProcessRun text = Ombrix({"sparam", load});
  ASSERT_EQ(text.out.size(), 2u) << text.err;
  EXPECT_THAT(text.out[0], testing::MatchesRegex(".* S11 R +S11 X"));
  EXPECT_THAT(text.out[1], testing::MatchesRegex(".* 2.20000 kohm +-15.0000 ohm"));
  const ProcessRun csv = Ombrix({"sparam", load, "--format", "csv"});
  ASSERT_EQ(csv.out.size(), 2u) << csv.err;
  EXPECT_THAT(csv.out[0], testing::HasSubstr(",S11 R [ohm],S11 X [ohm]"));
  EXPECT_THAT(csv.out[1], testing::EndsWith(",2200.00,-15.0000\r"));
}

// A one-port of Z = −50 ohm at 50 ohm has no S (z̃ + 1 = 0): the point's cells are empty
// (INF would read as a value, a return loss of INF as a perfect match), it says why, and the
// command ends with status 3; the next point, 50 ohm, is matched.
TEST_F(SparamProcessTest, SaysWhereSCannotBeFormed) {
  // z = −1 makes S = (z − 1)/(z + 1) divide by zero at 1 MHz, so that row keeps its frequency and
  // eight empty cells. At 2 MHz, z = 1 gives S = 0: −INF dB, no angle, a VSWR of 1, an infinite
  // return loss, and R = 50 ohm. The status is 3 although the second point is sound.
  const std::string path = File("negative.s1p", "# MHz Z RI R 50\n1 -1 0\n2 1 0\n");
  const ProcessRun csv = Ombrix({"sparam", path, "--format", "csv", "--digits", "3"});
  EXPECT_EQ(csv.status, 3);
  EXPECT_THAT(csv.out,
              ElementsAre(testing::_, "1000000,,,,,,,,\r", "2000000,0,-INF,,1.00,INF,0,50.0,0\r"));
  EXPECT_THAT(Lines(csv.err), ElementsAre("ombrix: " + path +
                                          ": no S at 1000000 Hz: Floating point division by zero"));
  const ProcessRun text = Ombrix({"sparam", path, "--digits", "3"});
  EXPECT_EQ(text.status, 3);
  ASSERT_EQ(text.out.size(), 3u);
  // In text the 1 MHz row holds only its frequency followed by blanks.
  EXPECT_THAT(text.out[1], testing::MatchesRegex(" *1 MHz *"));
  EXPECT_THAT(text.out[2], testing::HasSubstr("INF"));
}

// |S| = 1 written in MA or DB form: a lossless port whatever rounding the angle's cosine and
// sine bring, VSWR and mismatch loss INF, return loss 0 and Z = j·50·sin θ / (1 − cos θ):
// 0.0305433 ohm at 179.93 degrees, −50 ohm at −90.
TEST_F(SparamProcessTest, ShowsAMagnitudeOfOneAsALosslessPort) {
  // 0 dB is a magnitude of 1, so both files hold the same S. file.name goes into each failure
  // message to tell which form failed, and open.s1p is rewritten on each pass.
  const struct {
    const char* name;
    std::string text;
  } files[] = {{"MA", "# GHz S MA R 50\n1 1 179.93\n2 1 -90\n"},
               {"DB", "# GHz S DB R 50\n1 0 179.93\n2 0 -90\n"}};
  for (const auto& file : files) {
    const ProcessRun run = Ombrix({"sparam", File("open.s1p", file.text), "--format", "csv"});
    EXPECT_EQ(run.status, 0) << file.name;
    EXPECT_THAT(run.out,
                ElementsAre(testing::_, "1000000000,1.00000,0,179.930,INF,0,INF,0,0.0305433\r",
                            "2000000000,1.00000,0,-90.0000,INF,0,INF,0,-50.0000\r"))
        << file.name;
  }
}

// Help must list statuses 65 and 66, the ones SparamRefusalTest expects for unreadable and missing
// files.
TEST_F(SparamProcessTest, HelpGivesTheStatusesOfABadFile) {
  const ProcessRun run = Ombrix({"sparam", "--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_THAT(run.out,
              testing::Contains(testing::HasSubstr("65 a file that is not one it can read")));
  EXPECT_THAT(run.out, testing::Contains(testing::HasSubstr("66 a file that cannot")));
}

// After the leading three bytes the option line must still be read. The row is then the same as
// the S11 = 0.2 row of the tsv test.
TEST_F(SparamProcessTest, ReadsAFileWithAByteOrderMark) {
  const ProcessRun run = Ombrix(
      {"sparam", File("marked.s1p", "\xEF\xBB\xBF# GHz S RI R 50\n1 0.2 0\n"), "--format", "csv"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(run.out, ElementsAre(testing::_,
                                   "1000000000,0.200000,-13.9794,0,1.50000,13.9794,"
                                   "0.177288,75.0000,0\r"));
}

// One refused file: what to write, the extra arguments, and the expected exit status and first
// error line.
struct RefusalCase {
  const char* name;
  std::string fileName;  // empty: no file is written
  std::string text;
  std::vector<std::string> arguments;  // after the file's path
  std::string message;                 // standard error's first line after the path
  int status;

  // Makes gtest print a failing case by its name, not by its bytes.
  friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

class SparamRefusalTest : public SparamProcessTest,
                          public testing::WithParamInterface<RefusalCase> {};

// A case with no file name gets a path in the fixture's directory that is never written. Nothing
// may reach standard output. Only the first line of standard error is compared, and it must start
// with "ombrix: " and the path.
TEST_P(SparamRefusalTest, SaysWhyOnOneLine) {
  const RefusalCase& c = GetParam();
  const std::string path =
      c.fileName.empty() ? (Directory() / "missing.s2p").string() : File(c.fileName, c.text);
  std::vector<std::string> arguments{"sparam", path};
  arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
  const ProcessRun run = Ombrix(arguments);
  EXPECT_EQ(run.status, c.status);
  EXPECT_THAT(run.out, IsEmpty());
  ASSERT_FALSE(run.err.empty());
  EXPECT_EQ(Lines(run.err)[0], "ombrix: " + path + c.message);
}

// A missing file ends with 66 and a bad one with 65, and line numbers count the option line as 1.
// The NUL case gives its length, 33, because a C string would end at the NUL. Each case takes its
// name from its row.
INSTANTIATE_TEST_SUITE_P(
    Files, SparamRefusalTest,
    testing::Values(RefusalCase{"missing_file", "", "", {}, ": No such file or directory", 66},
                    RefusalCase{"not_a_number",
                                "bad.s1p",
                                "# GHz S RI R 50\n1 0.5 0\n2 0.5 x\n",
                                {},
                                ":3: not a number: \"x\"",
                                65},
                    RefusalCase{"two_port_frequency_repeated",
                                "twice.s2p",
                                "# GHz S RI R 50\n1 1 0 0 0 0 0 1 0\n1 1 0 0 0 0 0 1 0\n",
                                {},
                                ":3: the frequency \"1\" repeats the one before it",
                                65},
                    RefusalCase{"nul_byte",
                                "nul.s1p",
                                std::string("# GHz S RI R 50\n1 0.5 0\n2 0.5\0 0\n", 33),
                                {},
                                ":3: a NUL byte, which no text has",
                                65},
                    RefusalCase{"hundred_ports",
                                "big.s100p",
                                "# GHz S RI R 50\n",
                                {},
                                ":1: the name says more than 99 ports, the most a file may have",
                                65},
                    RefusalCase{"frequencies_not_increasing",
                                "down.s1p",
                                "# GHz S RI R 50\n2 0.5 0\n1 0.5 0\n",
                                {},
                                ":3: the frequency \"1\" is not above the one before it",
                                65}),
    [](const testing::TestParamInfo<RefusalCase>& row) { return row.param.name; });

// A refused command line ends with 64 and exactly two error lines: the problem, then the hint. In
// the duplicate case the second --param repeats S21 beside s11, and S21 is named as given twice. A
// band of 3 to 4 GHz misses both points of kLine.
TEST_F(SparamProcessTest, RefusesWordsItCannotUse) {
  const std::string path = File("line.s2p", kLine);
  const struct {
    std::vector<std::string> arguments;
    std::string problem;
  } cases[] = {
      {{"sparam", path, "--param", "S31"},
       "ombrix sparam: --param S31: no parameter of a 2-port network, expected S11 to S22"},
      {{"sparam", "-"}, "ombrix sparam: -: a file from standard input needs --ports N"},
      {{"sparam", path, "--band", "2GHz", "1GHz"}, "ombrix sparam: --band: F2 is below F1"},
      {{"sparam", path, "--band", "2 G Hz", "3GHz"},
       "ombrix sparam: --band 2 G Hz: expected a frequency such as 2.4GHz, \"2400 MHz\" or 2.4e9"},
      {{"sparam", path, "--param", "S21", "--param", "s11,S21"},
       "ombrix sparam: --param S21: given twice"},
      {{"sparam", path, "--band", "3GHz", "4GHz"},
       "ombrix sparam: --band: no frequency of the file lies in it"},
      {{"sparam", path, "--summary", "--format", "csv"},
       "ombrix sparam: --summary: csv and tsv hold one row per frequency; the summary is "
       "written in text and json"},
  };
  for (const auto& c : cases) {
    const ProcessRun run = Ombrix(c.arguments);
    EXPECT_EQ(run.status, 64) << c.problem;
    EXPECT_THAT(Lines(run.err),
                ElementsAre(c.problem, "Try 'ombrix --help' for more information."));
  }
}

}  // namespace
