// The Smith chart's drawing, read back from its pixels: where the point of Γ lands on the unit
// circle, that nothing is drawn without a reflection, and the saved pictures.
#include "toolbox/smith_chart.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <complex>
#include <ostream>

#include <gtest/gtest.h>

#include "tests/toolbox/chart_pixels.h"

namespace ombrix::toolbox {
namespace {

// Each test draws a SmithChart through DrawnChart and compares what the pixels show with where
// Expected puts Γ inside the chart's UnitCircle. The point tests run once for each PointCase. The
// other tests check the dashed VSWR circle, that clearing the reflection removes the point, and
// that Save writes a PNG, writes an SVG, and reports a path it cannot write.
constexpr int kSize = 400;

// Where Γ = u + jv belongs in the drawing: +j upwards, the unit circle's radius as 1.
QPointF Expected(const SmithChart& chart, std::complex<double> gamma, int size) {
  // UnitCircle gives the circle for a square of `size` pixels, so these expectations follow any
  // margin the chart leaves.
  const QRectF circle = chart.UnitCircle(QRectF(0, 0, size, size));
  const double radius = circle.width() / 2;
  // Image y grows downwards, so v is negated: Γ = 0.2 + j0.4 lands 0.2·radius right of the centre
  // and 0.4·radius above it.
  return circle.center() + QPointF(gamma.real() * radius, -gamma.imag() * radius);
}

struct PointCase {
  const char* name;
  std::complex<double> gamma;

  // PrintTo lets gtest show each instance by its name rather than by the bytes of the complex
  // value.
  friend void PrintTo(const PointCase& c, std::ostream* os) { *os << c.name; }
};

class SmithChartPointTest : public testing::TestWithParam<PointCase> {};

TEST_P(SmithChartPointTest, DrawsThePointWhereTheReflectionBelongs) {
  SmithChart chart;
  chart.SetReflection(GetParam().gamma);
  const std::optional<QPointF> drawn = DrawnPointCentre(DrawnChart(chart, kSize));
  ASSERT_TRUE(drawn.has_value());
  const QPointF expected = Expected(chart, GetParam().gamma, kSize);
  // A tolerance of half a pixel means the point's centre must round to the expected pixel.
  EXPECT_NEAR(drawn->x(), expected.x(), 0.5);
  EXPECT_NEAR(drawn->y(), expected.y(), 0.5);
}

INSTANTIATE_TEST_SUITE_P(Points, SmithChartPointTest,
                         testing::Values(PointCase{"InductiveLoad_50PlusJ50At50", {0.2, 0.4}},
                                         PointCase{"MatchedLoad", {0, 0}},
                                         PointCase{"CapacitiveLoad", {-0.3, -0.5}},
                                         PointCase{"OpenCircuit", {1, 0}},
                                         PointCase{"ShortCircuit", {-1, 0}}));

TEST(SmithChartTest, DrawsTheVswrCircleThroughThePoint) {
  SmithChart chart;
  chart.SetReflection(std::complex<double>(0, 0.5));
  const QImage image = DrawnChart(chart, kSize);
  // The circle of |Γ| = 0.5 crosses the real axis at ±0.5; its dashes may leave a gap, so
  // look a pixel or two around the crossing.
  for (const double u : {-0.5, 0.5}) {
    const QPointF crossing = Expected(chart, {u, 0}, kSize);
    bool found = false;
    // At the real-axis crossing the circle runs vertically, so a gap between dashes lies along y;
    // that is why the search spans ±3 rows but only ±1 column.
    for (int dy = -3; dy <= 3 && !found; ++dy) {
      for (int dx = -1; dx <= 1 && !found; ++dx) {
        const QColor colour = image.pixelColor(static_cast<int>(crossing.x()) + dx,
                                               static_cast<int>(crossing.y()) + dy);
        // A pixel counts as the circle when it is strongly blue and weakly red.
        found = colour.blue() > 150 && colour.red() < 120;
      }
    }
    EXPECT_TRUE(found) << "no VSWR circle at u = " << u;
  }
}

TEST(SmithChartTest, DrawsNoPointWithoutAReflection) {
  SmithChart chart;
  chart.SetReflection(std::complex<double>(0.2, 0.4));
  // Setting a reflection and then clearing it checks that nullopt removes a point, not just that
  // the default draws none.
  chart.SetReflection(std::nullopt);
  EXPECT_FALSE(DrawnPointCentre(DrawnChart(chart, kSize)).has_value());
}

TEST(SmithChartTest, SavesAPngAtTheScreensPixelDensity) {
  QTemporaryDir folder;
  SmithChart chart;
  chart.SetReflection(std::complex<double>(0.2, 0.4));
  const QString file = folder.filePath("chart.png");
  ASSERT_EQ(chart.Save(file, kSize, 2), std::nullopt);

  const QImage saved(file);
  // A density of 2 makes the 400-pixel chart 800 × 800 pixels.
  ASSERT_EQ(saved.size(), QSize(2 * kSize, 2 * kSize));
  const std::optional<QPointF> drawn = DrawnPointCentre(saved);
  ASSERT_TRUE(drawn.has_value());
  // The expected point scales with the density, and the tolerance widens to one pixel at this
  // scale.
  const QPointF expected = Expected(chart, {0.2, 0.4}, kSize) * 2;
  EXPECT_NEAR(drawn->x(), expected.x(), 1);
  EXPECT_NEAR(drawn->y(), expected.y(), 1);
}

TEST(SmithChartTest, SavesAnSvgDrawing) {
  QTemporaryDir folder;
  SmithChart chart;
  chart.SetReflection(std::complex<double>(0.2, 0.4));
  const QString file = folder.filePath("chart.svg");
  ASSERT_EQ(chart.Save(file, kSize, 1), std::nullopt);

  QFile saved(file);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QByteArray svg = saved.readAll();
  EXPECT_TRUE(svg.contains("<svg"));
  // QColor::name gives the "#rrggbb" form, and the SVG is searched for that text.
  EXPECT_TRUE(svg.contains(SmithChart::kPointColour.name().toLatin1()));
  EXPECT_TRUE(svg.contains("+j0.5"));
}

TEST(SmithChartTest, ReportsAFileItCannotWrite) {
  SmithChart chart;
  // The error names the path, then "cannot write", then the system's reason.
  EXPECT_EQ(chart.Save("/nonexistent-folder/chart.png", kSize, 1),
            "/nonexistent-folder/chart.png: cannot write: No such file or directory");
}

}  // namespace
}  // namespace ombrix::toolbox
