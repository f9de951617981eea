// The chart of judged scans: every scan's trace under its name, in the order given, then the
// limits of the scan whose peaks are numbered, each with its margin line.
#include "sweeps/scan_chart.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "arithmetic/level_units.h"
#include "sweeps/emission_files.h"

namespace ombrix::sweeps {
namespace {

using charts::LineRole;

// Class B conducted QP: 66 dB at 150 kHz falling to 56 at 500 kHz.
EmissionScan ConductedScan() {
  ScanSettings settings{.readingUnit = kDbuV};
  settings.limits = {std::get<LimitLine>(
      ReadLimitText("class B", "# unit: dBuV\nMHz\n0.15 66\n0.5 56\n5 56\n5 60\n30 60\n"))};
  auto made = EmissionScan::Make({"scan", {150e3L, 1e6L}, {61, 50}}, std::move(settings));
  return std::get<EmissionScan>(std::move(made));
}

TEST(ScanChartTest, DrawsEachScansTraceInItsOrderBeforeTheLimitsOfTheJudgedOne) {
  const EmissionScan scan = ConductedScan();
  ScanPoint peak;
  scan.Evaluate(0, peak);
  const std::vector<ScanPeak> peaks{{1, peak, std::nullopt}};
  const charts::LogFrequencyChart chart =
      ScanChart(scan, "two scans",
                {{"first.csv", {{150e3, 61}, {1e6, 50}}}, {"second.csv", {{150e3, 55}, {1e6, 48}}}},
                peaks, 3);

  EXPECT_EQ(chart.title, "two scans");
  EXPECT_EQ(chart.valueAxisTitle, "level [dBuV]");
  ASSERT_EQ(chart.lines.size(), 4U);
  const std::vector<std::pair<std::string, LineRole>> expected{
      {"first.csv", LineRole::kTrace},
      {"second.csv", LineRole::kTrace},
      {"class B", LineRole::kLimit},
      {"class B - 3 dB", LineRole::kMarginLine}};
  for (std::size_t k = 0; k < expected.size(); ++k) {
    EXPECT_EQ(chart.lines[k].name, expected[k].first) << k;
    EXPECT_EQ(chart.lines[k].role, expected[k].second) << k;
  }
  EXPECT_EQ(chart.lines[1].points.front().value, 55);
  // The limit over the scan's range: from 150 kHz through its breakpoint at 500 kHz to 1 MHz.
  ASSERT_EQ(chart.lines[2].points.size(), 3U);
  EXPECT_EQ(chart.lines[2].points[1].frequency, 500e3);
  EXPECT_EQ(chart.lines[3].points[1].value, 53);
  ASSERT_EQ(chart.markers.size(), 1U);
  EXPECT_EQ(chart.markers[0].value, 61);
  EXPECT_EQ(chart.markersName, "peaks");
}

}  // namespace
}  // namespace ombrix::sweeps
