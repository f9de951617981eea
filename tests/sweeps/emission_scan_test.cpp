// A scan's chain from reading to margin, worked from the definitions: tables between their
// points on log frequency, steps and slopes of limits, distance, units, peaks and verdicts.
#include "sweeps/emission_scan.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "arithmetic/level_units.h"
#include "sweeps/scan_judgement.h"

namespace ombrix::sweeps {
namespace {

FrequencyTable Table(std::string name, std::vector<long double> frequencies,
                     std::vector<double> values) {
  return {std::move(name), std::move(frequencies), std::move(values)};
}

LimitLine Limit(std::string_view text) {
  return std::get<LimitLine>(ReadLimitText("limit", text));
}

// Class B radiated at 3 m: 40 dBuV/m to 230 MHz, 47 above; and class B conducted QP.
const char* const kRadiated = "# detector: qp\nMHz\n30 40\n230 40\n230 47\n1000 47\n";
const char* const kConducted = "# detector: qp\nMHz\n0.15 66\n0.5 56\n5 56\n5 60\n30 60\n";

EmissionScan Make(FrequencyTable scan, ScanSettings settings) {
  auto made = EmissionScan::Make(std::move(scan), std::move(settings));
  if (const auto* refusal = std::get_if<ScanRefusal>(&made)) ADD_FAILURE() << refusal->reason;
  return std::get<EmissionScan>(std::move(made));
}

ScanPoint PointOf(const EmissionScan& scan, std::size_t index) {
  ScanPoint point;
  scan.Evaluate(index, point);
  EXPECT_EQ(point.failure, "");
  return point;
}

TEST(EmissionScan, AddsFactorsAndSubtractsTheGainOnALogFrequencyAxis) {
  ScanSettings settings{.readingUnit = kDbuV};
  // an antenna factor of 10 dB/m at 30 MHz rising to 20 at 300 MHz, 2 dB of cable, 20 dB gain
  settings.corrections = {{Table("af.csv", {30e6L, 300e6L}, {10, 20})}, {2.0}, {20.0, true}};
  settings.limits = {Limit(kRadiated)};
  const ScanPoint point = PointOf(Make(Table("scan", {100e6L}, {40}), settings), 0);
  // 10 + 10·log10(100/30)/log10(300/30) + 2 − 20, worked in 30 digits
  EXPECT_NEAR(*point.correction, -2.771212547196624373, 1e-14);
  EXPECT_NEAR(*point.level, 37.22878745280337563, 1e-14);
  EXPECT_EQ(point.limits[0], 40.0);
  EXPECT_NEAR(*point.margins[0], 2.771212547196624373, 1e-14);
}

TEST(EmissionScan, ConvertsAReadingInAnotherUnitAndCorrectsForDistance) {
  ScanSettings settings{.readingUnit = kDbm, .impedance = 50};
  settings.distances = {{3.0L, 10.0L}};
  const ScanPoint point = PointOf(Make(Table("scan", {100e6L}, {-67}), settings), 0);
  // −67 dBm at 50 ohms = −67 + 10·log10(50) + 90 dBuV; then −20·log10(10/3)
  EXPECT_NEAR(*point.correction, -10.45757490560675125, 1e-14);
  EXPECT_NEAR(*point.level, 39.98970004336018805 - 10.45757490560675125, 1e-13);
}

// 0 mV is 20·log10(0) = −∞ dBuV: below every limit by an infinite margin, whatever the
// corrections, and the other points are judged as ever.
TEST(EmissionScan, TakesAReadingOfZeroInALinearUnitAsMinusInfinity) {
  ScanSettings settings{.readingUnit = kMillivolt};
  settings.corrections = {{12.0}, {20.0, true}};
  settings.limits = {Limit(kRadiated)};
  const EmissionScan scan = Make(Table("scan", {100e6L, 200e6L}, {0, 1}), settings);
  const ScanPoint zero = PointOf(scan, 0);
  EXPECT_EQ(zero.correction, -8.0);
  EXPECT_EQ(zero.level, -HUGE_VAL);
  EXPECT_EQ(zero.limits[0], 40.0);
  EXPECT_EQ(zero.margins[0], HUGE_VAL);
  const ScanPoint one = PointOf(scan, 1);  // 1 mV = 60 dBuV, less 8 dB
  EXPECT_EQ(one.level, 52.0);
  EXPECT_EQ(one.margins[0], -12.0);

  ScanJudgement judgement(scan, 0);
  judgement.Add(zero);
  judgement.Add(one);
  EXPECT_EQ(judgement.Verdicts().front().kind, VerdictKind::kFail);
  EXPECT_EQ(judgement.Verdicts().front().worstMargin, -12.0);
  // a level of nothing is no peak
  EXPECT_EQ(judgement.Peaks(10, 0), (std::vector<std::size_t>{1}));
}

TEST(EmissionScan, TakesTheLowerLimitAtAStepAndFollowsASlope) {
  ScanSettings settings;
  settings.limits = {Limit(kRadiated)};
  const EmissionScan radiated =
      Make(Table("scan", {229.9e6L, 230e6L, 230.1e6L}, {0, 0, 0}), settings);
  EXPECT_EQ(PointOf(radiated, 0).limits[0], 40.0);
  EXPECT_EQ(PointOf(radiated, 1).limits[0], 40.0);
  EXPECT_EQ(PointOf(radiated, 2).limits[0], 47.0);

  settings.limits = {Limit(kConducted)};
  const EmissionScan conducted =
      Make(Table("scan", {std::sqrt(0.15e6L * 0.5e6L), 5e6L, 31e6L}, {0, 0, 0}), settings);
  EXPECT_NEAR(*PointOf(conducted, 0).limits[0], 61.0, 1e-13);  // the geometric middle
  EXPECT_EQ(PointOf(conducted, 1).limits[0], 56.0);
  EXPECT_FALSE(PointOf(conducted, 2).limits[0]);  // beyond the limit: it does not apply
  EXPECT_FALSE(PointOf(conducted, 2).margins[0]);
}

TEST(EmissionScan, RefusesWhatItCannotJudge) {
  const auto reason = [](FrequencyTable scan, ScanSettings settings) {
    auto made = EmissionScan::Make(std::move(scan), std::move(settings));
    return std::holds_alternative<ScanRefusal>(made) ? std::get<ScanRefusal>(made).reason : "";
  };
  ScanSettings table;
  table.corrections = {{Table("af.csv", {30e6L, 300e6L}, {10, 20})}};
  EXPECT_EQ(reason(Table("scan", {50e6L, 400e6L}, {0, 0}), table),
            "400000000 Hz lies outside the table af.csv, which covers 30000000 Hz to 300000000 Hz");
  ScanSettings elsewhere;
  elsewhere.limits = {Limit(kConducted)};
  EXPECT_EQ(reason(Table("scan", {50e6L}, {0}), elsewhere),
            "the limit limit (150000 Hz to 30000000 Hz) applies at no frequency of the scan");
  ScanSettings average{.detector = Detector::kAverage};
  average.limits = {Limit(kConducted)};
  EXPECT_NE(reason(Table("scan", {1e6L}, {0}), average), "");
}

// A judgement of readings against the flat 40 dBuV limit up to 230 MHz.
struct Judged {
  EmissionScan scan;
  ScanJudgement judgement;

  Judged(std::vector<long double> frequencies, std::vector<double> readings, double required,
         Detector detector = Detector::kQuasiPeak)
      : scan(Make(Table("scan", std::move(frequencies), std::move(readings)),
                  {.limits = {Limit(kRadiated)}, .detector = detector})),
        judgement(scan, required) {
    ScanPoint point;
    for (std::size_t i = 0; i < scan.PointCount(); ++i) {
      scan.Evaluate(i, point);
      judgement.Add(point);
    }
  }
};

TEST(ScanJudgement, GivesPassMarginalAndFailByTheWorstMargin) {
  const struct {
    std::vector<double> readings;
    VerdictKind kind;
    double worst;
  } cases[] = {{{30, 34}, VerdictKind::kPass, 6},
               {{30, 38}, VerdictKind::kMarginal, 2},
               {{41, 30}, VerdictKind::kFail, -1}};
  for (const auto& c : cases) {
    const Judged judged({50e6L, 60e6L}, c.readings, 3);
    const LimitVerdict verdict = judged.judgement.Verdicts().front();
    EXPECT_EQ(verdict.kind, c.kind);
    EXPECT_EQ(verdict.worstMargin, c.worst);
    EXPECT_FALSE(verdict.remeasureWith);
  }
}

TEST(ScanJudgement, AsksForAQuasiPeakMeasurementOfAPeakScanAboveTheLimit) {
  const Judged above({50e6L, 60e6L}, {41, 30}, 0, Detector::kPeak);
  EXPECT_EQ(above.judgement.Verdicts().front().kind, VerdictKind::kFail);
  EXPECT_EQ(above.judgement.Verdicts().front().remeasureWith, Detector::kQuasiPeak);
  // below the quasi-peak limit, a peak reading is conclusive
  const Judged below({50e6L, 60e6L}, {39, 30}, 0, Detector::kPeak);
  EXPECT_EQ(below.judgement.Verdicts().front().kind, VerdictKind::kPass);
  EXPECT_FALSE(below.judgement.Verdicts().front().remeasureWith);
}

TEST(ScanJudgement, FindsPeaksAsTheSmallestMarginWithinTheirWindow) {
  // margins 3, 1, 2 dB within 1 % of each other, and 4 dB far off
  const Judged judged({100e6L, 100.5e6L, 101e6L, 150e6L}, {37, 39, 38, 36}, 0);
  EXPECT_EQ(judged.judgement.Peaks(10, 1), (std::vector<std::size_t>{1, 3}));
  EXPECT_EQ(judged.judgement.Peaks(1, 1), (std::vector<std::size_t>{1}));
  EXPECT_EQ(judged.judgement.Peaks(10, 0), (std::vector<std::size_t>{1, 2, 0, 3}));
  // of equal margins in one window, the first
  const Judged equal({100e6L, 100.5e6L}, {39, 39}, 0);
  EXPECT_EQ(equal.judgement.Peaks(10, 1), (std::vector<std::size_t>{0}));
}

}  // namespace
}  // namespace ombrix::sweeps
