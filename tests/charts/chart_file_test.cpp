/*
 * Checks WriteChartFile and ChartFormatOf: the path's extension chooses between PNG and SVG, and
 * each test writes into its own temporary folder, made in SetUp and removed in TearDown. The PNG
 * is read back and its title band checked for dark pixels. The SVG is parsed with QXmlStreamReader
 * and its text and title elements are compared with the chart's titles, legend and labels. An
 * unknown extension yields a message and no file.
 */
#include "charts/chart_file.h"

#include <QFile>
#include <QImage>
#include <QXmlStreamReader>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stdlib.h>

namespace ombrix::charts {
namespace {

// A radiated scan of a million and one points: a noise floor with one emission near 100 MHz,
// judged against a limit and its margin line, two of each.
LogFrequencyChart RadiatedScan() {
  LogFrequencyChart chart;
  chart.title = "radiated emission, 3 m";
  chart.valueAxisTitle = "level [dBuV/m]";
  chart.markersName = "peaks";
  ChartLine trace{"level", LineRole::kTrace, {}};
  // k runs from 0 to 1,000,000 inclusive, 970 Hz apart; the ripple stays within ±3 dB of 18, and
  // point 72,165, at 30 MHz + 970 MHz × 0.072165 = 100 MHz, is raised by 20 dB.
  for (int k = 0; k <= 1'000'000; ++k) {
    const double frequency = 30e6 + 970e6 * k / 1e6;
    const double ripple = 3 * std::sin(k * 0.37) * std::sin(k * 0.0011);
    trace.points.push_back({frequency, 18 + ripple + (k == 72'165 ? 20 : 0)});
  }
  chart.lines.push_back(std::move(trace));
  chart.lines.push_back(
      {"class B", LineRole::kLimit, {{30e6, 40}, {230e6, 40}, {230e6, 47}, {1e9, 47}}});
  chart.lines.push_back(
      {"class B − 6 dB", LineRole::kMarginLine, {{30e6, 34}, {230e6, 34}, {230e6, 41}, {1e9, 41}}});
  chart.lines.push_back(
      {"class A", LineRole::kLimit, {{30e6, 50}, {230e6, 50}, {230e6, 57}, {1e9, 57}}});
  chart.lines.push_back(
      {"class A − 6 dB", LineRole::kMarginLine, {{30e6, 44}, {230e6, 44}, {230e6, 51}, {1e9, 51}}});
  // Marker 1 sits on the raised emission near 100 MHz, and marker 2 on the noise floor at 500 MHz.
  chart.markers = {{1, 30e6 + 970e6 * 0.072165, 38}, {2, 500e6, 21}};
  return chart;
}

class ChartFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X's in place with a unique name and creates that folder, returning
    // null on failure.
    char pattern[] = "/tmp/ombrix-charts-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  // remove_all deletes the folder together with everything written into it.
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }
  std::vector<std::string> FolderEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
      names.push_back(entry.path().filename().string());
    return names;
  }

  std::filesystem::path folder_;
};

TEST_F(ChartFileTest, WritesAPngOfTwiceTheLayoutWithItsTextDrawnOffscreen) {
  LogFrequencyChart chart;
  chart.title = "conducted emission";
  chart.valueAxisTitle = "level [dBuV]";
  chart.lines.push_back({"class B", LineRole::kLimit, {{150e3, 66}, {500e3, 56}, {30e6, 56}}});
  const std::string path = PathOf("chart.png");
  ASSERT_EQ(WriteChartFile(chart, path), std::nullopt);

  const QImage image(QString::fromStdString(path));
  ASSERT_FALSE(image.isNull());
  // 1600 × 900 pixels is twice the layout in each direction.
  EXPECT_EQ(image.size(), QSize(1600, 900));
  // The title's glyphs in the band above the plot: text renders without a display.
  int dark = 0;
  // Counts pixels darker than gray 100 in the top 60 rows; more than 500 means the title's glyphs
  // were drawn.
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < image.width(); ++x)
      dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
  EXPECT_GT(dark, 500);
  // Only the chart is left in the folder, with no other file beside it.
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"chart.png"});
}

TEST_F(ChartFileTest, WritesASmallSvgOfAMillionPointsWithItsTitlesAndLegend) {
  const std::string path = PathOf("chart.svg");
  ASSERT_EQ(WriteChartFile(RadiatedScan(), path), std::nullopt);
  // The million points must be reduced when drawn for the file to stay under 300,000 bytes.
  EXPECT_LT(std::filesystem::file_size(path), 300'000U);

  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader svg(&file);
  QStringList texts;
  while (!svg.atEnd()) {
    // IncludeChildElements gathers the text of nested elements as well, so a label split across
    // child elements still reads whole.
    if (svg.readNext() == QXmlStreamReader::StartElement &&
        (svg.name() == u"text" || svg.name() == u"title"))
      texts.append(svg.readElementText(QXmlStreamReader::IncludeChildElements));
  }
  ASSERT_FALSE(svg.hasError()) << svg.errorString().toStdString();
  for (const char* text :
       {"radiated emission, 3 m", "level [dBuV/m]", "frequency", "level", "class B",
        "class B − 6 dB", "class A", "class A − 6 dB", "peaks", "1", "2", "100 MHz", "1 GHz"})
    EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
}

// A scan's name may hold any character that XML reserves, and even a control character, which
// XML cannot hold at all: the SVG still parses, and its title, as the document's and as drawn,
// reads back as the name, the control character as U+FFFD.
TEST_F(ChartFileTest, EscapesTheTitleSoThatTheSvgParses) {
  LogFrequencyChart chart = RadiatedScan();
  chart.title = "A&B <radiated> \"3 m\" 'QP'\x01.csv";
  const std::string path = PathOf("chart.svg");
  ASSERT_EQ(WriteChartFile(chart, path), std::nullopt);

  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader svg(&file);
  QStringList titles, texts;
  while (!svg.atEnd()) {
    if (svg.readNext() != QXmlStreamReader::StartElement) continue;
    if (svg.name() == u"title") titles.append(svg.readElementText());
    if (svg.name() == u"text")
      texts.append(svg.readElementText(QXmlStreamReader::IncludeChildElements));
  }
  ASSERT_FALSE(svg.hasError()) << svg.errorString().toStdString();
  const QString title = QString::fromUtf8("A&B <radiated> \"3 m\" 'QP'\uFFFD.csv");
  // Only one title element exists, and its text is the name with the control character replaced.
  EXPECT_EQ(titles, QStringList{title});
  EXPECT_TRUE(texts.contains(title)) << texts.join('|').toStdString();
}

TEST_F(ChartFileTest, TellsTheFormatByTheExtensionInEitherCase) {
  EXPECT_EQ(ChartFormatOf("scan.svg"), ChartFormat::kSvg);
  EXPECT_EQ(ChartFormatOf("out/Scan.PNG"), ChartFormat::kPng);
  // Only the last extension counts, and a name with no dot has none.
  EXPECT_EQ(ChartFormatOf("scan.svg.txt"), std::nullopt);
  EXPECT_EQ(ChartFormatOf("png"), std::nullopt);

  const std::string path = PathOf("chart.jpg");
  // The message names the path, and the empty folder shows that nothing was created.
  EXPECT_EQ(WriteChartFile(RadiatedScan(), path), path + ": a chart is written as .svg or .png");
  EXPECT_TRUE(FolderEntries().empty());
}

}  // namespace
}  // namespace ombrix::charts
