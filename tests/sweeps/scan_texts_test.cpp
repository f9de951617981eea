// The words of a judged scan that the command line and the toolbox share: a verdict's parts,
// a peak's cells, the text of a refused file and a chart's title.
#include "sweeps/scan_texts.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sweeps/file_error.h"

namespace ombrix::sweeps {
namespace {

// Used only in case C below, where a verdict's worst margin is +∞ and is written "+INF" with its
// sign.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// value() unwraps the format, so every digit count these tests pass (4 and 6) must be one the
// format accepts.
ResultFormat Digits(int digits) {
  return ResultFormat::WithSignificantDigits(digits).value();
}

// One verdict with the digit count its numbers are written in and the five texts it must give.
struct VerdictCase {
  LimitVerdict verdict;
  int digits;
  VerdictParts expected;
};

// Each verdict of a scan of 4,001 points.
TEST(ScanTextsTest, TellsAVerdictInItsParts) {
  // Case A traced: −3.2 with 6 significant digits is "-3.20000", the detector gives "re-measure
  // with QP", and the band ends are whole hertz. Case C's band has equal ends and is written once
  // as "2000000 Hz". Case D judged no point, so it names no band.
  const std::vector<VerdictCase> cases = {
      {{"A", VerdictKind::kFail, -3.2, 150000, Detector::kQuasiPeak, 4001, {150000, 30e6L}},
       6,
       {"A", "FAIL", "worst margin -3.20000 dB at 150000 Hz", "re-measure with QP",
        "judged 4,001 of 4,001 points, 150000 to 30000000 Hz"}},
      {{"B", VerdictKind::kMarginal, 1, 2.5e6L, Detector::kAverage, 12, {2.5e6L, 3e6L}},
       4,
       {"B", "MARGINAL", "worst margin 1.000 dB at 2500000 Hz", "re-measure with AV",
        "judged 12 of 4,001 points, 2500000 to 3000000 Hz"}},
      // Every level −∞: signed, unlike the "INF" of a margin that could not be computed.
      {{"C", VerdictKind::kPass, kInfinity, 2e6L, std::nullopt, 1, {2e6L, 2e6L}},
       6,
       {"C", "PASS", "worst margin +INF dB at 2000000 Hz", "",
        "judged 1 of 4,001 points, 2000000 Hz"}},
      {{"D", VerdictKind::kPass, std::nullopt, 0, std::nullopt, 0, {}},
       6,
       {"D", "PASS", "no level under the limit", "", "judged 0 of 4,001 points"}},
  };
  for (const VerdictCase& c : cases) {
    // 4001 is the scan's whole point count: it is the "of 4,001" in every coverage text, whatever
    // the verdict's own count of judged points.
    const VerdictParts parts = VerdictTexts(c.verdict, 4001, Digits(c.digits));
    EXPECT_EQ(parts.limit, c.expected.limit);
    EXPECT_EQ(parts.verdict, c.expected.verdict);
    EXPECT_EQ(parts.judgement, c.expected.judgement);
    EXPECT_EQ(parts.remeasure, c.expected.remeasure);
    EXPECT_EQ(parts.coverage, c.expected.coverage);
  }
}

TEST(ScanTextsTest, NamesThePointsNoLimitJudged) {
  // 4,001 points with 1 judged leaves 4,001 − 1 = 4,000 judged by no limit, over the one band
  // given.
  const ScanCoverage coverage{4001, 1, {{30.2425e6L, 1e9L}}};
  // With false the result is "INCOMPLETE"; with true, as below, it is "PARTIAL".
  const CoverageParts incomplete = CoverageTexts(coverage, false);
  EXPECT_EQ(incomplete.result, "INCOMPLETE");
  EXPECT_EQ(incomplete.unjudged,
            "judged by no limit: 4,000 of 4,001 points, 30242500 to 1000000000 Hz");
  // 10 − 7 = 3 unjudged points. The band with equal ends is written as one frequency, and bands
  // are joined with ", ".
  const ScanCoverage gaps{10, 7, {{1e6L, 1e6L}, {5e6L, 6e6L}}};
  const CoverageParts partial = CoverageTexts(gaps, true);
  EXPECT_EQ(partial.result, "PARTIAL");
  EXPECT_EQ(partial.unjudged,
            "judged by no limit: 3 of 10 points, 1000000 Hz, 5000000 to 6000000 Hz");
  // With SI prefixes, 30.2425e6 is written "30.2425 MHz" and 1e9 "1 GHz" instead of whole hertz.
  EXPECT_EQ(CoverageTexts(coverage, false, UnitPrefixes::kSi).unjudged,
            "judged by no limit: 4,000 of 4,001 points, 30.2425 MHz to 1 GHz");
}

// 999 and 1000 bracket the first comma; 1234567 shows a comma after every third digit from the
// right.
TEST(ScanTextsTest, GroupsACountsThousands) {
  const std::pair<std::size_t, const char*> cases[] = {
      {0, "0"}, {999, "999"}, {1000, "1,000"}, {4001, "4,001"}, {1234567, "1,234,567"}};
  for (const auto& [count, text] : cases)
    EXPECT_EQ(GroupedCount(count), text);
}

// Keeps only each cell's text, so whole rows compare as strings and the cells' sort numbers are
// left out.
std::array<std::string, kPeakColumnCount> Texts(
    const std::array<PeakCell, kPeakColumnCount>& cells) {
  std::array<std::string, kPeakColumnCount> texts;
  for (std::size_t i = 0; i < cells.size(); ++i)
    texts[i] = cells[i].text;
  return texts;
}

TEST(ScanTextsTest, WritesAPeaksCellsAgainstTheFirstLimit) {
  // The level 37.8 lies 2.2 dB under the first limit of 40, and the cells use only that first
  // limit and margin: with 4 significant digits they are "40.00" and "2.200".
  ScanPoint point{96e6L, 30, 7.8, 37.8, {40.0, 50.0}, {2.2, 12.2}, {}};
  EXPECT_EQ(Texts(PeakCells({1, point, Detector::kQuasiPeak}, Digits(4))),
            (std::array<std::string, kPeakColumnCount>{"1", "96000000", "37.80", "40.00", "2.200",
                                                       "re-measure with QP"}));
  // The first limit does not apply there: its cells are empty and sort as no number.
  point.limits = {std::nullopt, 50.0};
  point.margins = {std::nullopt, 12.2};
  // With no detector the last cell is empty as well, even though the second limit of 50 still
  // applies.
  const auto cells = PeakCells({2, point, std::nullopt}, Digits(4));
  EXPECT_EQ(Texts(cells),
            (std::array<std::string, kPeakColumnCount>{"2", "96000000", "37.80", "", "", ""}));
  // The frequency cell carries the number it sorts by.
  EXPECT_EQ(cells[kPeakFrequency].number, 96e6);
  EXPECT_FALSE(cells[kPeakLimit].number);
  EXPECT_EQ(kPeakHeaders[kPeakMargin], "margin [dB]");
}

TEST(ScanTextsTest, NamesARefusedFileWithItsLine) {
  // The text is file, line and reason joined by colons. When the file could not be opened, the
  // line is left out.
  EXPECT_EQ(FileErrorText({"scan.csv", 7, "expected 2 numbers", false}),
            "scan.csv:7: expected 2 numbers");
  EXPECT_EQ(FileErrorText({"gone.csv", 0, "No such file or directory", true}),
            "gone.csv: No such file or directory");
  EXPECT_EQ(FileErrorText({"/tmp/a.s2p", 3, "bad", false}, "a\\x1b.s2p"), "a\\x1b.s2p:3: bad");
}

TEST(ScanTextsTest, TitlesAChartByItsScansAndLimits) {
  // The scans and the limits are each joined by ", "; with no limits the title names the scans
  // alone.
  EXPECT_EQ(ScanChartTitle({"a.csv", "b.csv"}, {"A", "B"}), "a.csv, b.csv against A, B");
  EXPECT_EQ(ScanChartTitle({"a.csv"}, {}), "a.csv");
}

}  // namespace
}  // namespace ombrix::sweeps
