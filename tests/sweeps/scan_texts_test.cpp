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

constexpr double kInfinity = std::numeric_limits<double>::infinity();

ResultFormat Digits(int digits) {
  return ResultFormat::WithSignificantDigits(digits).value();
}

struct VerdictCase {
  LimitVerdict verdict;
  int digits;
  VerdictParts expected;
};

TEST(ScanTextsTest, TellsAVerdictInItsParts) {
  const std::vector<VerdictCase> cases = {
      {{"A", VerdictKind::kFail, -3.2, 150000, Detector::kQuasiPeak},
       6,
       {"A", "FAIL", "worst margin -3.20000 dB at 150000 Hz", "re-measure with QP"}},
      {{"B", VerdictKind::kMarginal, 1, 2.5e6L, Detector::kAverage},
       4,
       {"B", "MARGINAL", "worst margin 1.000 dB at 2500000 Hz", "re-measure with AV"}},
      // Every level −∞: signed, unlike the "INF" of a margin that could not be computed.
      {{"C", VerdictKind::kPass, kInfinity, 2e6L, std::nullopt},
       6,
       {"C", "PASS", "worst margin +INF dB at 2000000 Hz", ""}},
      {{"D", VerdictKind::kPass, std::nullopt, 0, std::nullopt},
       6,
       {"D", "PASS", "no level under the limit", ""}},
  };
  for (const VerdictCase& c : cases) {
    const VerdictParts parts = VerdictTexts(c.verdict, Digits(c.digits));
    EXPECT_EQ(parts.limit, c.expected.limit);
    EXPECT_EQ(parts.verdict, c.expected.verdict);
    EXPECT_EQ(parts.judgement, c.expected.judgement);
    EXPECT_EQ(parts.remeasure, c.expected.remeasure);
  }
}

std::array<std::string, kPeakColumnCount> Texts(
    const std::array<PeakCell, kPeakColumnCount>& cells) {
  std::array<std::string, kPeakColumnCount> texts;
  for (std::size_t i = 0; i < cells.size(); ++i)
    texts[i] = cells[i].text;
  return texts;
}

TEST(ScanTextsTest, WritesAPeaksCellsAgainstTheFirstLimit) {
  ScanPoint point{96e6L, 30, 7.8, 37.8, {40.0, 50.0}, {2.2, 12.2}, {}};
  EXPECT_EQ(Texts(PeakCells({1, point, Detector::kQuasiPeak}, Digits(4))),
            (std::array<std::string, kPeakColumnCount>{"1", "96000000", "37.80", "40.00", "2.200",
                                                       "re-measure with QP"}));
  // The first limit does not apply there: its cells are empty and sort as no number.
  point.limits = {std::nullopt, 50.0};
  point.margins = {std::nullopt, 12.2};
  const auto cells = PeakCells({2, point, std::nullopt}, Digits(4));
  EXPECT_EQ(Texts(cells),
            (std::array<std::string, kPeakColumnCount>{"2", "96000000", "37.80", "", "", ""}));
  EXPECT_EQ(cells[kPeakFrequency].number, 96e6);
  EXPECT_FALSE(cells[kPeakLimit].number);
  EXPECT_EQ(kPeakHeaders[kPeakMargin], "margin [dB]");
}

TEST(ScanTextsTest, NamesARefusedFileWithItsLine) {
  EXPECT_EQ(FileErrorText({"scan.csv", 7, "expected 2 numbers", false}),
            "scan.csv:7: expected 2 numbers");
  EXPECT_EQ(FileErrorText({"gone.csv", 0, "No such file or directory", true}),
            "gone.csv: No such file or directory");
  EXPECT_EQ(FileErrorText({"/tmp/a.s2p", 3, "bad", false}, "a\\x1b.s2p"), "a\\x1b.s2p:3: bad");
}

TEST(ScanTextsTest, TitlesAChartByItsScansAndLimits) {
  EXPECT_EQ(ScanChartTitle({"a.csv", "b.csv"}, {"A", "B"}), "a.csv, b.csv against A, B");
  EXPECT_EQ(ScanChartTitle({"a.csv"}, {}), "a.csv");
}

}  // namespace
}  // namespace ombrix::sweeps
