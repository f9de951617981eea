/*
 * Checks LineDrawing, which turns chart points into a LineShape of column runs or polylines. A
 * dense sweep comes back as runs of vertical spans, one per half-pixel column, from the column's
 * least value to its greatest, while a four-point limit comes back as a polyline. NaN values, and
 * a frequency the axis cannot show, break either form into separate pieces. The fixture's
 * frequency axis runs logarithmically from 30 MHz to 1 GHz over pixels 50 to 750, and its value
 * axis from 0 to 80 over rows 400 to 40.
 */
#include "charts/line_drawing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace ombrix::charts {
namespace {

// A quiet NaN marks a point with no value.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A plot of 700 pixels from 30 MHz to 1 GHz and from 0 to 80 dB, drawn in columns of half a
// pixel as a PNG at twice the size is.
class LineDrawingTest : public testing::Test {
 protected:
  static constexpr double kColumnWidth = 0.5;
  const FrequencyAxis frequencyAxis_{30e6, 1e9, 50, 750};
  // 0 maps to row 400 and 80 to row 40, so Y falls as the value rises.
  const ValueAxis valueAxis_ = ValueAxis::Spanning(0, 80, 400, 40);

  // n + 1 points evenly from 30 MHz to 1 GHz, as an analyser sweeps.
  static std::vector<ChartPoint> Sweep(int n, double value) {
    std::vector<ChartPoint> points;
    for (int k = 0; k <= n; ++k)
      points.push_back({30e6 + (1e9 - 30e6) * k / n, value});
    return points;
  }

  LineShape Draw(const std::vector<ChartPoint>& points) const {
    return LineDrawing(points, frequencyAxis_, valueAxis_, kColumnWidth);
  }
};

TEST_F(LineDrawingTest, ASingleSpikeAmongAMillionPointsIsStillDrawn) {
  std::vector<ChartPoint> points = Sweep(1'000'000, 20);
  points[567'891].value = 77;
  const LineShape shape = Draw(points);
  // A million points come back as column spans rather than as a polyline.
  ASSERT_TRUE(shape.polylines.empty());
  ASSERT_EQ(shape.columnRuns.size(), 1U);
  const std::vector<ColumnSpan>& run = shape.columnRuns.front();
  EXPECT_LE(run.size(), 1401U);  // 700 pixels in half-pixel columns
  const auto spike =
      std::min_element(run.begin(), run.end(), [](auto& a, auto& b) { return a.top < b.top; });
  EXPECT_DOUBLE_EQ(spike->top, valueAxis_.Y(77));
  EXPECT_NEAR(spike->x, frequencyAxis_.X(points[567'891].frequency), kColumnWidth);
  for (const ColumnSpan& column : run) {
    // Every column other than the spike's holds only the value 20.
    if (&column != &*spike) {
      EXPECT_DOUBLE_EQ(column.top, valueAxis_.Y(20));
    }
  }
}

TEST_F(LineDrawingTest, EachColumnSpansItsLeastAndGreatestValue) {
  std::vector<ChartPoint> points = Sweep(200'000, 0);
  std::mt19937 random(5);
  std::uniform_real_distribution<double> value(5, 75);
  for (ChartPoint& point : points)
    point.value = value(random);

  // Each point's column, found from its pixel independently of the drawing.
  std::map<long, std::pair<double, double>> expected;  // column: least, greatest
  for (const ChartPoint& point : points) {
    // Column index floor((x − 50)/0.5), counted from the axis' left pixel, 50.
    const auto column =
        static_cast<long>(std::floor((frequencyAxis_.X(point.frequency) - 50) / kColumnWidth));
    auto [entry, added] = expected.try_emplace(column, point.value, point.value);
    entry->second.first = std::min(entry->second.first, point.value);
    entry->second.second = std::max(entry->second.second, point.value);
  }
  const LineShape shape = Draw(points);
  ASSERT_EQ(shape.columnRuns.size(), 1U);
  const std::vector<ColumnSpan>& run = shape.columnRuns.front();
  ASSERT_EQ(run.size(), expected.size());
  auto column = expected.begin();
  for (const ColumnSpan& span : run) {
    // Each span sits at the centre of its column: 50 + (column + 0.5)·0.5.
    EXPECT_DOUBLE_EQ(span.x, 50 + (static_cast<double>(column->first) + 0.5) * kColumnWidth);
    // bottom comes from the least value and top from the greatest, since a smaller value has a
    // larger Y.
    EXPECT_DOUBLE_EQ(span.bottom, valueAxis_.Y(column->second.first));
    EXPECT_DOUBLE_EQ(span.top, valueAxis_.Y(column->second.second));
    ++column;
  }
}

TEST_F(LineDrawingTest, AGapPartsAReducedLine) {
  std::vector<ChartPoint> points = Sweep(100'000, 30);
  // Points 40,000 to 40,999 become NaN, so the first run ends at point 39,999 and the second
  // starts at point 41,000.
  for (int k = 40'000; k < 41'000; ++k)
    points[static_cast<std::size_t>(k)].value = kNaN;
  const LineShape shape = Draw(points);
  ASSERT_EQ(shape.columnRuns.size(), 2U);
  // The thousand points left out cover about 4.7 pixels near 410 MHz.
  EXPECT_NEAR(shape.columnRuns[0].back().x, frequencyAxis_.X(points[39'999].frequency),
              kColumnWidth / 2);
  EXPECT_NEAR(shape.columnRuns[1].front().x, frequencyAxis_.X(points[41'000].frequency),
              kColumnWidth / 2);
}

TEST_F(LineDrawingTest, ALimitRunsPointToPointAndStepsVertically) {
  const std::vector<ChartPoint> limit{{30e6, 40}, {230e6, 40}, {230e6, 47}, {1e9, 47}};
  const LineShape shape = Draw(limit);
  ASSERT_TRUE(shape.columnRuns.empty());
  ASSERT_EQ(shape.polylines.size(), 1U);
  const QPolygonF& line = shape.polylines.front();
  ASSERT_EQ(line.size(), 4);
  // Both ends of the step share one x, which makes the segment vertical.
  EXPECT_EQ(line[1].x(), line[2].x());  // the step
  EXPECT_DOUBLE_EQ(line[1].x(), frequencyAxis_.X(230e6));
  EXPECT_DOUBLE_EQ(line[1].y(), valueAxis_.Y(40));
  EXPECT_DOUBLE_EQ(line[2].y(), valueAxis_.Y(47));
  EXPECT_EQ(line[0].y(), line[1].y());
  EXPECT_EQ(line[2].y(), line[3].y());
}

TEST_F(LineDrawingTest, ALimitThatDoesNotApplyInABandLeavesAGap) {
  // The NaN points from 88 to 216 MHz leave nothing between the first two polylines; the frequency
  // −1 ends the second polyline, leaving the 1 GHz point alone in a third.
  const std::vector<ChartPoint> limit{{30e6, 40},  {88e6, 40},  {88e6, kNaN}, {216e6, kNaN},
                                      {216e6, 46}, {960e6, 46}, {-1, 46},     {1e9, 54}};
  const LineShape shape = Draw(limit);
  ASSERT_EQ(shape.polylines.size(), 3U);
  EXPECT_EQ(shape.polylines[0].size(), 2);
  EXPECT_EQ(shape.polylines[1].size(), 2);
  EXPECT_DOUBLE_EQ(shape.polylines[1].front().x(), frequencyAxis_.X(216e6));
  EXPECT_EQ(shape.polylines[2].size(), 1);  // a frequency the axis cannot show parts it too
}

}  // namespace
}  // namespace ombrix::charts
