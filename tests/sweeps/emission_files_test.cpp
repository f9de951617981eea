// Scans, factor tables and limit lines as analysers and standards write them, and the files
// that are refused with their line and reason.
#include "sweeps/emission_files.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace ombrix::sweeps {
namespace {

FrequencyTable Scan(std::string_view text, ScanLayout layout = {}) {
  FileResult<FrequencyTable> read = ReadScanText("scan.csv", text, layout);
  if (const auto* error = std::get_if<FileError>(&read)) {
    ADD_FAILURE() << error->line << ": " << error->reason;
    return {};
  }
  return std::get<FrequencyTable>(std::move(read));
}

struct ReadCase {
  const char* name;
  const char* text;
  std::vector<long double> frequencies;
  std::vector<double> values;
};

class ScanTexts : public testing::TestWithParam<ReadCase> {};

TEST_P(ScanTexts, ReadTheirRows) {
  const FrequencyTable scan = Scan(GetParam().text);
  EXPECT_EQ(scan.frequencies, GetParam().frequencies);
  EXPECT_EQ(scan.values, GetParam().values);
}

INSTANTIATE_TEST_SUITE_P(
    Separators, ScanTexts,
    testing::Values(
        ReadCase{"Comma", "150000,45.5\r\n160000,-3e1\r\n", {150000, 160000}, {45.5, -30}},
        ReadCase{"SemicolonWithDecimalCommas",
                 "Frequency [MHz];Level [dBuV]\n0,15;45,5\n1;2\n",
                 {150000, 1000000},
                 {45.5, 2}},
        ReadCase{"TabsAndATrailingSeparator",
                 "Hz\tdBuV\t\n1e6\t10\t\n2e6\t11\t\n",
                 {1e6, 2e6},
                 {10, 11}},
        ReadCase{"BlanksWithADecimalComma", "  30   12,25\n  40   13\n", {30, 40}, {12.25, 13}},
        // An analyser's export: free text, settings with their own units, then the data
        ReadCase{"HeaderAndComments",
                 "\xEF\xBB\xBFType;Analyzer;\nRBW;120000;Hz\n# trace 1\n; a note\nGHz;dBuV\n"
                 "1;20;\n! mid\n2;21;\n",
                 {1e9, 2e9},
                 {20, 21}}),
    [](const auto& row) { return std::string(row.param.name); });

// Rows split at commas that are not digit groups: a first field of more than 3 digits or not
// whole, and a 3-digit value with nothing after it, not beginning with 0.
INSTANTIATE_TEST_SUITE_P(CommaRows, ScanTexts,
                         testing::Values(ReadCase{"SmallFrequenciesAndLevels",
                                                  "0.15,30\n30,120\n150000,40.5\n",
                                                  {0.15, 30, 150000},
                                                  {30, 120, 40.5}},
                                         ReadCase{"BlanksAroundTheCommas",
                                                  "150000 , 45.5\n160000, 46\n",
                                                  {150000, 160000},
                                                  {45.5, 46}}),
                         [](const auto& row) { return std::string(row.param.name); });

// The unit is named by the free text before the rows alone: a comment about the analyser's
// settings names its own quantities, not the frequency column's.
INSTANTIATE_TEST_SUITE_P(
    FrequencyUnits, ScanTexts,
    testing::Values(ReadCase{"CommentAfterTheHeader",
                             "Frequency [MHz];Level [dBuV]\n; RBW 120 kHz\n100;30\n",
                             {100e6},
                             {30}},
                    ReadCase{"CommentBeforeTheHeader",
                             "# sweep to 1 GHz\nFrequency [MHz];Level [dBuV]\n100;30\n",
                             {100e6},
                             {30}},
                    ReadCase{"CommentWithoutAHeader", "! span 1 GHz\n100;30\n", {100}, {30}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ScanFiles, TakeTheColumnAndTheFrequencyUnitAsked) {
  const FrequencyTable scan =
      Scan("MHz\n1 10 20 30\n2 11 21 31\n", {.valueColumn = 3, .frequencyExponent = 3});
  EXPECT_EQ(scan.frequencies, (std::vector<long double>{1e3, 2e3}));
  EXPECT_EQ(scan.values, (std::vector<double>{20, 21}));
}

struct RefusalCase {
  const char* name;
  const char* text;
  long line;
  const char* reason;
};

class RefusedScans : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedScans, NameTheirLineAndReason) {
  FileResult<FrequencyTable> read = ReadScanText("scan.csv", GetParam().text, {});
  const auto* error = std::get_if<FileError>(&read);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->file, "scan.csv");
  EXPECT_EQ(error->line, GetParam().line);
  EXPECT_EQ(error->reason, GetParam().reason);
  EXPECT_FALSE(error->cannotOpen);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, RefusedScans,
    testing::Values(
        RefusalCase{"FrequencyRepeated", "1,1\n2,2\n2,3\n", 3,
                    "the frequency does not increase: \"2,3\""},
        RefusalCase{"FrequencyFalling", "1,1\n3,2\n2,3\n", 3,
                    "the frequency lies below the one before: \"2,3\""},
        RefusalCase{"TextAmongTheRows", "1,1\n2,2\nend of trace\n", 3,
                    "not a number: \"end of trace\""},
        RefusalCase{"NotANumber", "1,1\n2,x\n", 2, "not a number: \"x\""},
        RefusalCase{"BeyondADouble", "1,1\n2,1e999\n", 2,
                    "\"1e999\" lies outside the range of a double"},
        RefusalCase{"ZeroFrequency", "0,1\n", 1, "the frequency must lie above 0: \"0,1\""},
        RefusalCase{"NoRows", "Frequency,Level\n", 2, "no rows of frequency and value"},
        // A line that begins with a frequency is a row wherever it stands, before the first
        // complete one too.
        RefusalCase{"OverloadFirst", "Frequency [MHz];Level [dBuV]\n0,15;OVLD\n0,16;40\n", 2,
                    "not a number: \"OVLD\""},
        RefusalCase{"OverloadOnTheFirstLine", "0,15;OVLD\n", 1, "not a number: \"OVLD\""},
        RefusalCase{"OnlyAFrequency", "Hz dBuV\n150000\n", 2,
                    "expected a value in column 2: \"150000\""},
        RefusalCase{"DigitGroups", "1,000,000;30\n", 1, "not a number: \"1,000,000\""},
        RefusalCase{"DigitGroupsAfterAHeader", "Frequency [Hz];Level [dBuV]\n1,000,000;30\n", 2,
                    "not a number: \"1,000,000\""},
        // Digit groups are never split into a row of 1 Hz, whatever separates the value
        RefusalCase{"DigitGroupsThenBlanks", "1,000,000 30\n", 1, "not a number: \"1,000,000\""},
        RefusalCase{
            "DigitGroupsThenAComma", "1,000,000,30\n", 1,
            "digits grouped with commas, which also separate the columns: \"1,000,000,30\""},
        RefusalCase{
            "ThousandsThenAComma", "150,000,40.5\n", 1,
            "digits grouped with commas, which also separate the columns: \"150,000,40.5\""},
        RefusalCase{"ThousandsWithoutAValue", "30,000\n", 1,
                    "digits grouped with commas, which also separate the columns: \"30,000\""},
        RefusalCase{"GroupsWhoseFirstDoesNotBeginWithZero", "2,500,41\n", 1,
                    "digits grouped with commas, which also separate the columns: \"2,500,41\""},
        RefusalCase{
            "DigitGroupsBelowCommaRows", "150000,40\n1,000,000,30\n", 2,
            "digits grouped with commas, which also separate the columns: \"1,000,000,30\""}),
    [](const auto& row) { return std::string(row.param.name); });

// A reading in V, A or W is a magnitude: below 0 it is a fault of the file, 0 a level of
// nothing at all; in a decibel unit any sign is a level.
TEST(ScanFiles, InALinearUnitRefuseANegativeReading) {
  constexpr std::string_view kText = "Hz;mV\n1e6;1\n2e6;0\n3e6;-1\n";
  ScanLayout linear;
  linear.linearReadings = true;
  FileResult<FrequencyTable> read = ReadScanText("scan.csv", kText, linear);
  const auto* error = std::get_if<FileError>(&read);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->line, 4);
  EXPECT_EQ(error->reason, "a reading in a linear unit lies below 0: \"3e6;-1\"");
  EXPECT_EQ(Scan("Hz;mV\n1e6;1\n2e6;0\n3e6;-0\n", linear).values,
            (std::vector<double>{1, 0, -0.0}));
  EXPECT_EQ(Scan(kText).values, (std::vector<double>{1, 0, -1}));
}

TEST(FactorTables, NeedTwoRows) {
  FileResult<FrequencyTable> read = ReadFactorText("af.csv", "30,12\n");
  ASSERT_TRUE(std::holds_alternative<FileError>(read));
  EXPECT_EQ(std::get<FileError>(read).reason, "expected at least 2 rows of frequency and value");
}

// A table of "1,000,000 12" rows once read as 1 Hz and 2 Hz at 0 dB.
TEST(FactorTables, RefuseDigitGroupsBeforeABlank) {
  FileResult<FrequencyTable> read = ReadFactorText("af.txt", "1,000,000 12\n2,000,000 13\n");
  ASSERT_TRUE(std::holds_alternative<FileError>(read));
  EXPECT_EQ(std::get<FileError>(read).line, 1);
  EXPECT_EQ(std::get<FileError>(read).reason, "not a number: \"1,000,000\"");
}

TEST(LimitFiles, ReadStepsProvenanceAndDetectors) {
  FileResult<LimitLine> read = ReadLimitText(
      "fcc.limit",
      "# standard: 47 CFR 15\n# detector: qp\n# detector: av above 1 GHz\nMHz dBuV/m\n"
      "30 40\n88 40\n88 43.5\n40000 54\n");
  ASSERT_TRUE(std::holds_alternative<LimitLine>(read));
  const LimitLine& limit = std::get<LimitLine>(read);
  EXPECT_EQ(limit.breakpoints.frequencies, (std::vector<long double>{30e6, 88e6, 88e6, 40e9}));
  EXPECT_EQ(limit.Provenance("standard"), "47 CFR 15");
  EXPECT_EQ(limit.DetectorAt(1e9L), Detector::kQuasiPeak);
  EXPECT_EQ(limit.DetectorAt(1.001e9L), Detector::kAverage);
}

// A detector's frequency in a comment leaves the unit of the rows alone, with a header that
// names one and without.
TEST(LimitFiles, TakeTheirUnitFromTheHeaderNotTheDetectorLine) {
  const struct {
    const char* text;
    std::vector<long double> frequencies;
  } cases[] = {
      {"MHz dBuV/m\n# detector: qp\n# detector: av above 1 GHz\n30 40\n2000 54\n", {30e6, 2e9}},
      {"# detector: qp\n# detector: av above 1 GHz\n30e6 40\n2e9 54\n", {30e6, 2e9}}};
  for (const auto& c : cases) {
    FileResult<LimitLine> read = ReadLimitText("fcc.limit", c.text);
    ASSERT_TRUE(std::holds_alternative<LimitLine>(read)) << c.text;
    const LimitLine& limit = std::get<LimitLine>(read);
    EXPECT_EQ(limit.breakpoints.frequencies, c.frequencies) << c.text;
    EXPECT_EQ(limit.DetectorAt(1.5e9L), Detector::kAverage) << c.text;
  }
}

TEST(LimitFiles, RefuseAThirdRowAtOneFrequencyAndAnUnknownDetector) {
  FileResult<LimitLine> thrice = ReadLimitText("l", "1 1\n2 1\n2 2\n2 3\n");
  ASSERT_TRUE(std::holds_alternative<FileError>(thrice));
  EXPECT_EQ(std::get<FileError>(thrice).line, 4);
  FileResult<LimitLine> detector = ReadLimitText("l", "# detector: rms\n1 1\n2 1\n");
  ASSERT_TRUE(std::holds_alternative<FileError>(detector));
  EXPECT_EQ(std::get<FileError>(detector).line, 1);
  EXPECT_EQ(std::get<FileError>(detector).reason, "no detector (pk, qp or av): \"rms\"");
}

TEST(ScanFiles, ThatCannotBeOpenedSaySo) {
  FileResult<FrequencyTable> read = ReadScanFile("/nonexistent/scan.csv", {});
  ASSERT_TRUE(std::holds_alternative<FileError>(read));
  EXPECT_TRUE(std::get<FileError>(read).cannotOpen);
  EXPECT_EQ(std::get<FileError>(read).line, 0);
}

}  // namespace
}  // namespace ombrix::sweeps
