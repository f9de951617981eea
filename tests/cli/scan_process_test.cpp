// `ombrix scan` and `ombrix limits` run as a user would: a scan and its tables in, the points,
// peaks and verdicts out in each format, the exit status of the verdict, and bad files named
// with their line.
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ombrix_process.h"
#include "tests/support/special_files.h"

namespace {

using ombrix_process::OmbrixProcessTest;
using ombrix_process::ProcessRun;
using testing::ElementsAre;
using testing::HasSubstr;

// Readings at 100 and 300 MHz against the class B limit at 3 m (40 and 47 dBuV/m, QP).
constexpr std::string_view kScan = "Frequency [MHz],Level [dBuV]\n100,30\n300,44\n";

class ScanProcessTest : public OmbrixProcessTest {
 protected:
  std::string File(const std::string& name, std::string_view text) {
    const std::filesystem::path path = Directory() / name;
    std::ofstream(path) << text;
    return path.string();
  }
};

TEST_F(ScanProcessTest, CsvHasTheNamedColumnsAndARowPerPoint) {
  const ProcessRun run = Ombrix({"scan", File("scan.csv", kScan), "--factor", "2", "--limit",
                                 "cispr32-b-radiated-3m", "--format", "csv"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(run.out, ElementsAre("frequency [Hz],reading [dBuv],correction [dB],level [dB],"
                                   "cispr32-b-radiated-3m [dB],cispr32-b-radiated-3m margin [dB]\r",
                                   "100000000,30.0000,2.00000,32.0000,40.0000,8.00000\r",
                                   "300000000,44.0000,2.00000,46.0000,47.0000,1.00000\r"));
}

TEST_F(ScanProcessTest, ExitsWithTheVerdict) {
  const struct {
    std::vector<std::string> options;
    int status;
    const char* verdict;
  } cases[] = {{{}, 0, "PASS"},
               {{"--margin", "4"}, 4, "MARGINAL"},
               {{"--factor", "2", "--factor", "1.5"}, 1, "FAIL"}};
  for (const auto& c : cases) {
    std::vector<std::string> arguments = {
        "scan", File("scan.csv", kScan), "--limit", "cispr32-b-radiated-3m", "--detector", "qp"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const ProcessRun run = Ombrix(arguments);
    EXPECT_EQ(run.status, c.status) << run.err;
    ASSERT_FALSE(run.out.empty());
    EXPECT_THAT(run.out.back(), HasSubstr(std::string("  ") + c.verdict + " "));
  }
}

TEST_F(ScanProcessTest, MarksAPeakScanAboveAQuasiPeakLimitForMeasuringAgain) {
  const ProcessRun run = Ombrix(
      {"scan", File("scan.csv", kScan), "--factor", "4", "--limit", "cispr32-b-radiated-3m"});
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.out.back(),
              HasSubstr("FAIL      worst margin -1.00000 dB at 300 MHz  re-measure with QP"));
}

// A frequency written whole keeps every digit under its prefix: 66.66666667 MHz in the table,
// the peaks and the verdict; --si off writes it in Hz as before.
TEST_F(ScanProcessTest, TextWritesFrequenciesWithSiPrefixes) {
  const std::vector<std::string> judged = {"scan",
                                           File("scan.csv", "MHz,dBuV\n66.66666667,45\n300,44\n"),
                                           "--limit", "cispr32-b-radiated-3m"};
  const ProcessRun prefixed = Ombrix(judged);
  EXPECT_EQ(prefixed.status, 1) << prefixed.err;
  ASSERT_EQ(prefixed.out.size(), 9u);
  EXPECT_THAT(prefixed.out[0], testing::MatchesRegex(" *frequency +reading \\[dBuv\\] .*"));
  EXPECT_THAT(prefixed.out[1], testing::MatchesRegex(" *66.66666667 MHz +45.0000 .*"));
  EXPECT_THAT(prefixed.out[4], testing::MatchesRegex("peak +frequency +level \\[dB\\] .*"));
  EXPECT_THAT(prefixed.out[5], testing::MatchesRegex(" *1 +66.66666667 MHz +45.0000 +40.0000 "
                                                     "+-5.00000  re-measure with QP"));
  EXPECT_THAT(prefixed.out[6], testing::MatchesRegex(" *2 +300 MHz +44.0000 +47.0000 +3.00000"));
  EXPECT_EQ(
      prefixed.out[8],
      "cispr32-b-radiated-3m  FAIL      worst margin -5.00000 dB at "
      "66.66666667 MHz  re-measure with QP  judged 2 of 2 points, 66.66666667 MHz to 300 MHz");

  std::vector<std::string> bare = judged;
  bare.insert(bare.end(), {"--si", "off"});
  const ProcessRun off = Ombrix(bare);
  ASSERT_EQ(off.out.size(), 9u) << off.err;
  EXPECT_THAT(off.out[4], testing::MatchesRegex("peak +frequency \\[Hz\\] +level \\[dB\\] .*"));
  EXPECT_THAT(off.out[5], testing::MatchesRegex(" *1 +66666666.67 +45.0000 .*"));
  EXPECT_EQ(
      off.out[8],
      "cispr32-b-radiated-3m  FAIL      worst margin -5.00000 dB at "
      "66666666.67 Hz  re-measure with QP  judged 2 of 2 points, 66666666.67 to 300000000 Hz");
}

TEST_F(ScanProcessTest, JsonHasPointsThenPeaksThenVerdicts) {
  const ProcessRun run = Ombrix({"scan", File("scan.csv", kScan), "--limit",
                                 "cispr32-b-radiated-3m", "--peaks", "1", "--format", "json"});
  ASSERT_EQ(run.out.size(), 5u) << run.err;
  std::vector<std::string> types;
  for (const std::string& line : run.out)
    types.push_back(nlohmann::json::parse(line)["type"]);
  EXPECT_THAT(types, ElementsAre("point", "point", "peak", "verdict", "coverage"));
  const nlohmann::json verdict = nlohmann::json::parse(run.out[3]);
  EXPECT_EQ(verdict["judgedPoints"], 2);
  EXPECT_EQ(verdict["judgedFrom"], 100e6);
  EXPECT_EQ(verdict["judgedTo"], 300e6);
  EXPECT_EQ(nlohmann::json::parse(run.out[4]),
            nlohmann::json::parse(
                R"({"type":"coverage","result":"COMPLETE","points":2,"judged":2,"unjudged":[]})"));
  const nlohmann::json peak = nlohmann::json::parse(run.out[2]);
  EXPECT_EQ(peak["frequency"], 300e6);
  EXPECT_EQ(peak["margin"], 3);
  EXPECT_EQ(nlohmann::json::parse(run.out[0])["limits"]["cispr32-b-radiated-3m"]["limit"], 40);
}

TEST_F(ScanProcessTest, RefusesBadFilesAndWhatItCannotJudge) {
  const std::string scan = File("scan.csv", kScan);
  const std::string bad = File("bad.csv", "100,30\n90,31\n");
  const ProcessRun unordered = Ombrix({"scan", bad});
  EXPECT_EQ(unordered.status, 65);
  EXPECT_EQ(unordered.err,
            "ombrix: " + bad + ":2: the frequency lies below the one before: \"90,31\"\n");
  EXPECT_EQ(Ombrix({"scan", (Directory() / "none.csv").string()}).status, 66);
  const std::string table = File("af.csv", "MHz,dB/m\n30,10\n200,15\n");
  const ProcessRun outside = Ombrix({"scan", scan, "--factor", table});
  EXPECT_EQ(outside.status, 2);
  EXPECT_EQ(outside.err, "ombrix scan: 300000000 Hz lies outside the table " + table +
                             ", which covers 30000000 Hz to 200000000 Hz\n");
  EXPECT_EQ(Ombrix({"scan", scan, "--detector", "rms"}).status, 64);
  EXPECT_EQ(Ombrix({"scan", scan, "--limit", "cispr32-b-conducted-qp"}).status, 2);
}

TEST_F(ScanProcessTest, RefusesAReadingThatIsNotANumberBeforeTheFirstRowToo) {
  const std::string scan = File("ovld.csv", "Frequency [MHz];Level [dBuV]\n0,15;OVLD\n0,16;40\n");
  const ProcessRun run = Ombrix({"scan", scan});
  EXPECT_EQ(run.status, 65);
  EXPECT_TRUE(run.out.empty());
  EXPECT_EQ(run.err, "ombrix: " + scan + ":2: not a number: \"OVLD\"\n");
}

// Digit groups once split into (1 Hz, 0) rows: a factor table of them read as 1 Hz and 2 Hz at
// 0 dB, and a scan as 1 Hz. Both are refused with their line, and no verdict is given.
TEST_F(ScanProcessTest, RefusesDigitGroupsInAScanOrATable) {
  const std::string scan = File("scan.csv", kScan);
  const std::string table = File("af.txt", "MHz dB\n1,000,000 12\n2,000,000 13\n");
  const ProcessRun factor = Ombrix({"scan", scan, "--factor", table});
  EXPECT_EQ(factor.status, 65);
  EXPECT_TRUE(factor.out.empty());
  EXPECT_EQ(factor.err, "ombrix: " + table + ":2: not a number: \"1,000,000\"\n");
  const std::string grouped = File("grouped.csv", "Hz,dBuV\n150,000,40\n1,000,000,30\n");
  const ProcessRun run = Ombrix({"scan", grouped});
  EXPECT_EQ(run.status, 65);
  EXPECT_TRUE(run.out.empty());
  EXPECT_EQ(run.err, "ombrix: " + grouped +
                         ":2: digits grouped with commas, which also separate the columns: "
                         "\"150,000,40\"\n");
}

// Every correction, distance and margin is a double: a number beyond its range is refused as
// a calculator's entry out of range is, not taken as an infinity that passes every limit.
TEST_F(ScanProcessTest, RefusesANumberOutOfRange) {
  const std::string scan = File("scan.csv", kScan);
  const struct {
    std::vector<std::string> options;
    const char* refused;
  } cases[] = {{{"--gain", "1e400"}, "--gain 1e400"},
               {{"--gain", "-1e400"}, "--gain -1e400"},
               {{"--factor", "2", "--factor", "1e5000"}, "--factor 1e5000"},
               {{"--distance", "3", "1e400"}, "--distance 1e400"},
               {{"--margin", "1e400"}, "--margin 1e400"},
               {{"--impedance", "-1e400"}, "--impedance -1e400"},
               {{"--peak-width", "1e99999999999999999999"}, "--peak-width 1e99999999999999999999"}};
  for (const auto& c : cases) {
    std::vector<std::string> arguments = {"scan",       scan, "--limit", "cispr32-b-radiated-3m",
                                          "--detector", "qp"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const ProcessRun run = Ombrix(arguments);
    EXPECT_EQ(run.status, 2) << c.refused;
    EXPECT_TRUE(run.out.empty()) << c.refused;
    EXPECT_EQ(run.err, std::string("ombrix scan: Out of range: ") + c.refused + "\n");
  }
}

// A reading in mV is a voltage: below 0 it is a fault of the file, refused before any verdict.
TEST_F(ScanProcessTest, RefusesANegativeReadingInALinearUnitWithItsLine) {
  const std::string scan = File("mv.csv", "Hz;mV\n1e6;1\n2e6;0\n3e6;-1\n");
  const ProcessRun run = Ombrix(
      {"scan", scan, "--unit", "mV", "--limit", "cispr32-b-conducted-qp", "--detector", "qp"});
  EXPECT_EQ(run.status, 65);
  EXPECT_TRUE(run.out.empty());
  EXPECT_EQ(run.err,
            "ombrix: " + scan + ":4: a reading in a linear unit lies below 0: \"3e6;-1\"\n");
}

// 0 mV is 20·log10(0) = −∞ dBuV, below the 56 dBuV limit by an infinite margin: no error, and
// 1 mV (60 dBuV, 4 dB above the limit) still fails.
TEST_F(ScanProcessTest, ShowsAReadingOfZeroInALinearUnitAsMinusInfinity) {
  const std::string scan = File("mv.csv", "Hz;mV\n1e6;1\n2e6;0\n3e6;0,1\n");
  const std::string picture = (Directory() / "mv.svg").string();
  const std::vector<std::string> judged = {
      "scan", scan, "--unit", "mV", "--limit", "cispr32-b-conducted-qp", "--detector", "qp"};
  const auto run = [&](std::vector<std::string> options) {
    std::vector<std::string> arguments = judged;
    arguments.insert(arguments.end(), options.begin(), options.end());
    return Ombrix(arguments);
  };
  const ProcessRun text = run({"--plot", picture});
  EXPECT_EQ(text.status, 1) << text.err;
  EXPECT_EQ(text.err, "");
  ASSERT_GE(text.out.size(), 3u);
  EXPECT_THAT(text.out[2], testing::MatchesRegex(" *2 MHz +0 +0 +-INF +56.0000 +\\+INF"));
  EXPECT_THAT(text.out.back(), HasSubstr("FAIL      worst margin -4.00000 dB at 1 MHz"));
  EXPECT_THAT(ombrix_process::ReadFile(picture), HasSubstr("<svg"));

  const ProcessRun csv = run({"--format", "csv"});
  EXPECT_EQ(csv.status, 1) << csv.err;
  ASSERT_EQ(csv.out.size(), 4u);
  EXPECT_EQ(csv.out[2], "2000000,0,0,-INF,56.0000,+INF\r");

  const ProcessRun json = run({"--format", "json"});
  EXPECT_EQ(json.status, 1) << json.err;
  // Numbers or null only, as every command writes them; the flag tells the infinities apart
  // from a value not computed.
  const nlohmann::json measured = nlohmann::json::parse(json.out.at(0));
  EXPECT_NEAR(measured["level"].get<double>(), 60, 1e-9);
  EXPECT_EQ(measured["zeroReading"], false);
  const nlohmann::json point = nlohmann::json::parse(json.out.at(1));
  EXPECT_TRUE(point["level"].is_null());
  EXPECT_EQ(point["zeroReading"], true);
  EXPECT_TRUE(point["limits"]["cispr32-b-conducted-qp"]["margin"].is_null());
  EXPECT_EQ(point["limits"]["cispr32-b-conducted-qp"]["limit"], 56);
  const nlohmann::json verdict = nlohmann::json::parse(json.out.at(json.out.size() - 2));
  EXPECT_NEAR(verdict["worstMargin"].get<double>(), -4, 1e-9);
  EXPECT_EQ(verdict["zeroReadingsOnly"], false);

  const std::string quiet = File("quiet.csv", "Hz;mV\n2e6;0\n3e6;0,1\n");
  EXPECT_EQ(Ombrix({"scan", quiet, "--unit", "mV", "--limit", "cispr32-b-conducted-qp",
                    "--detector", "qp"})
                .status,
            0);
}

// A scan that reads 0 mV throughout lies below the limit by +∞ everywhere: the worst margin
// is +∞, signed, so that it does not read as the "INF" of a margin that could not be computed.
TEST_F(ScanProcessTest, WritesAnInfiniteWorstMarginSigned) {
  const std::vector<std::string> judged = {"scan",       File("zeros.csv", "Hz;mV\n2e6;0\n3e6;0\n"),
                                           "--unit",     "mV",
                                           "--limit",    "cispr32-b-conducted-qp",
                                           "--detector", "qp"};
  std::vector<std::string> bare = judged;
  bare.insert(bare.end(), {"--si", "off"});
  const ProcessRun text = Ombrix(bare);
  EXPECT_EQ(text.status, 0) << text.err;
  ASSERT_FALSE(text.out.empty());
  EXPECT_THAT(text.out.back(), HasSubstr("PASS      worst margin +INF dB at 2000000 Hz"));
  std::vector<std::string> tsv = judged;
  tsv.insert(tsv.end(), {"--format", "tsv"});
  const ProcessRun table = Ombrix(tsv);
  ASSERT_EQ(table.out.size(), 3u) << table.err;
  EXPECT_EQ(table.out[2], "3000000\t0\t0\t-INF\t56.0000\t+INF");
  std::vector<std::string> jsonArguments = judged;
  jsonArguments.insert(jsonArguments.end(), {"--format", "json"});
  const ProcessRun json = Ombrix(jsonArguments);
  ASSERT_EQ(json.out.size(), 4u) << json.err;
  const nlohmann::json verdict = nlohmann::json::parse(json.out[2]);
  EXPECT_EQ(verdict["type"], "verdict");
  EXPECT_TRUE(verdict["worstMargin"].is_null());
  EXPECT_EQ(verdict["zeroReadingsOnly"], true);
  EXPECT_EQ(verdict["verdict"], "PASS");
}

// A radiated scan from 30 MHz to 1 GHz against a conducted limit, which ends at 30 MHz: the
// limit judges the one point where the ranges touch, and nothing judges the others. The scan
// is no PASS (5) until --partial accepts that; a FAIL of the point judged stands either way.
TEST_F(ScanProcessTest, SaysWhatNoLimitJudgedAndPassesNothingUnjudged) {
  const auto run = [&](const char* levelAt30MHz, std::vector<std::string> options) {
    std::vector<std::string> arguments = {
        "scan",
        File("radiated.csv", std::string("MHz;dBuV\n30;") + levelAt30MHz + "\n100;25\n1000;30\n"),
        "--limit", "cispr32-b-conducted-av"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    return Ombrix(arguments);
  };
  const ProcessRun incomplete = run("20", {});
  EXPECT_EQ(incomplete.status, 5) << incomplete.err;
  ASSERT_GE(incomplete.out.size(), 2u);
  EXPECT_THAT(
      incomplete.out[incomplete.out.size() - 2],
      HasSubstr("PASS      worst margin 30.0000 dB at 30 MHz  judged 1 of 3 points, 30 MHz"));
  EXPECT_EQ(
      incomplete.out.back(),
      "                        INCOMPLETE  judged by no limit: 2 of 3 points, 100 MHz to 1 GHz");

  const ProcessRun partial = run("20", {"--partial"});
  EXPECT_EQ(partial.status, 0) << partial.err;
  EXPECT_THAT(partial.out.back(),
              HasSubstr("PARTIAL   judged by no limit: 2 of 3 points, 100 MHz to 1 GHz"));

  EXPECT_EQ(run("60", {}).status, 1);  // 10 dB over the limit at 30 MHz

  const ProcessRun json = run("20", {"--format", "json"});
  ASSERT_FALSE(json.out.empty()) << json.err;
  const nlohmann::json coverage = nlohmann::json::parse(json.out.back());
  EXPECT_EQ(coverage["result"], "INCOMPLETE");
  EXPECT_EQ(coverage["judged"], 1);
  EXPECT_EQ(coverage["unjudged"], nlohmann::json::parse("[[1e8, 1e9]]"));
}

TEST_F(ScanProcessTest, HelpNamesTheExitStatusOfAFileRefused) {
  const ProcessRun run = Ombrix({"scan", "--help"});
  EXPECT_EQ(run.status, 0);
  std::string help;
  for (const std::string& line : run.out)
    help += line + ' ';
  EXPECT_THAT(help, HasSubstr(" 65 a file is not a scan, factor table or limit it can read "));
  EXPECT_THAT(help, HasSubstr(" 66 a file cannot be opened or read,"));
  EXPECT_THAT(help, HasSubstr(" 1 one fails, 4 one is marginal,"));
}

TEST_F(ScanProcessTest, ReadsAScanFromStandardInputAndAUserLimitFile) {
  const std::string limit = File("mine.limit", "# detector: pk\nMHz dBuV\n50 35\n500 35\n");
  const ProcessRun run =
      Ombrix({"scan", "-", "--limit", limit, "--format", "tsv"}, std::string(kScan));
  EXPECT_EQ(run.status, 1) << run.err;
  ASSERT_EQ(run.out.size(), 3u);
  EXPECT_EQ(run.out[2], "300000000\t44.0000\t0\t44.0000\t35.0000\t-9.00000");
}

// A scan long enough to be written in several pieces keeps every row, in its order.
TEST_F(ScanProcessTest, WritesEveryRowOfALongScanInItsOrder) {
  constexpr int kPoints = 20'001;
  std::string scan = "Hz dBuV\n";
  for (int k = 0; k < kPoints; ++k)
    scan += std::to_string(1'000'000 + k) + ' ' + std::to_string(k % 7) + '\n';
  const ProcessRun run = Ombrix({"scan", File("long.txt", scan), "--format", "tsv"});
  EXPECT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.out.size(), kPoints + 1u);
  for (int k = 0; k < kPoints; ++k) {
    const std::string& row = run.out[static_cast<std::size_t>(k) + 1];
    ASSERT_EQ(row.substr(0, row.find('\t')), std::to_string(1'000'000 + k)) << "row " << k;
  }
  EXPECT_EQ(run.out.back(), "1020000\t1.00000\t0\t1.00000");
}

TEST_F(ScanProcessTest, DrawsThePictureAskedForAndRefusesAnotherKind) {
  const std::string picture = (Directory() / "scan.svg").string();
  const ProcessRun run = Ombrix({"scan", File("scan.csv", kScan), "--limit",
                                 "cispr32-b-radiated-3m", "--margin", "6", "--plot", picture});
  EXPECT_EQ(run.status, 4) << run.err;
  const std::string svg = ombrix_process::ReadFile(picture);
  EXPECT_THAT(svg, HasSubstr("scan.csv against cispr32-b-radiated-3m"));
  EXPECT_THAT(svg, HasSubstr("cispr32-b-radiated-3m - 6 dB"));
  EXPECT_EQ(Ombrix({"scan", File("scan.csv", kScan), "--plot", "scan.jpg"}).status, 64);
}

// A picture named by a FIFO goes into the FIFO, which stays one; one that cannot be written,
// here through a link to a device that is always full, ends the run with status 74 and the
// reason, leaving the device and the link as they were and nothing else behind.
TEST_F(ScanProcessTest, WritesThePictureIntoAFifoAndReportsADeviceThatIsFull) {
  const std::string scan = File("scan.csv", kScan);
  const std::filesystem::path fifo = Directory() / "fifo.svg";
  ombrix_testing::FifoReader reader(fifo);
  ASSERT_TRUE(reader.Ready());
  const ProcessRun run = Ombrix({"scan", scan, "--plot", fifo.string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(reader.Received(), testing::AllOf(testing::StartsWith("<?xml"), HasSubstr("scan.csv"),
                                                HasSubstr("</svg>")));
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));

  const std::filesystem::path full = Directory() / "full", link = Directory() / "scan.png";
  if (!ombrix_testing::MakeFullDevice(full)) GTEST_SKIP() << "only root makes a device node";
  std::filesystem::create_symlink("full", link);
  const ProcessRun refused = Ombrix({"scan", scan, "--plot", link.string()});
  EXPECT_EQ(refused.status, 74);
  EXPECT_EQ(refused.err, "ombrix: " + link.string() + ": cannot write: No space left on device\n");
  EXPECT_TRUE(std::filesystem::is_character_file(full));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(Directory()))
    names.push_back(entry.path().filename().string());
  EXPECT_THAT(names, testing::UnorderedElementsAre("scan.csv", "fifo.svg", "full", "scan.png", "in",
                                                   "out", "err"));
}

// A picture that cannot be written whole, here past the largest file the process may write (as
// a full disk stops it, and without root's device nodes), ends the run with status 74 and the
// reason; the old picture stays as it was and no temporary file is left.
TEST_F(ScanProcessTest, APictureThatOutgrowsTheFileSizeLimitEndsWithStatus74) {
  const std::string scan = File("scan.csv", kScan);
  const std::string picture = File("scan.svg", "the old picture");
  const std::string errors = (Directory() / "errors").string();
  const pid_t child = fork();
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit smallFilesOnly{1000, 1000};
    const int error = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int nowhere = open("/dev/null", O_WRONLY);
    if (setrlimit(RLIMIT_FSIZE, &smallFilesOnly) != 0 || error < 0 || nowhere < 0 ||
        dup2(error, 2) < 0 || dup2(nowhere, 1) < 0)
      _exit(127);
    execl(OMBRIX_EXECUTABLE, OMBRIX_EXECUTABLE, "scan", scan.c_str(), "--plot", picture.c_str(),
          nullptr);
    _exit(127);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 74);
  EXPECT_EQ(ombrix_process::ReadFile(errors),
            "ombrix: " + picture + ": cannot write: File too large\n");
  EXPECT_EQ(ombrix_process::ReadFile(picture), "the old picture");
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(Directory()))
    names.push_back(entry.path().filename().string());
  EXPECT_THAT(names, testing::UnorderedElementsAre("scan.csv", "scan.svg", "errors"));
}

TEST_F(ScanProcessTest, LimitsListsEachBuiltInLimitWithItsRange) {
  const ProcessRun run = Ombrix({"limits"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(run.out, testing::Contains(testing::AllOf(HasSubstr("fcc15-b-radiated-3m"),
                                                        HasSubstr("30 MHz - 40 GHz"),
                                                        HasSubstr("QP, AV above 1 GHz"))));
  EXPECT_EQ(run.out.size(), 17u);  // a heading and the sixteen limits
}

}  // namespace
