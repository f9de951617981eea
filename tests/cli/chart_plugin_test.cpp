/*
 * Tests the command-line side that hands a log-frequency chart to a separately loaded drawing
 * module. The tests cover where it looks for that module, what it reports when the module is
 * absent or will not load, and whether the built module writes SVG and PNG with no display.
 * WriteChartWithModuleAt takes a list of candidate module paths, the chart and an output path. It
 * returns nullopt when the chart is written, or otherwise a message that starts with the output
 * path. Each test works inside its own temporary folder, made in SetUp and removed in TearDown.
 */
#include "cli/chart_plugin.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

namespace ombrix::cli {
namespace {

using testing::StartsWith;

// Builds the smallest chart the drawing tests need: one trace of three points spanning 150 kHz to
// 30 MHz, with a title and a value-axis title.
charts::LogFrequencyChart SmallChart() {
  charts::LogFrequencyChart chart;
  chart.title = "conducted emission";
  chart.valueAxisTitle = "level [dBuV]";
  chart.lines.push_back({"level", charts::LineRole::kTrace, {{150e3, 40}, {1e6, 35}, {30e6, 30}}});
  return chart;
}

// This test program links no Qt and makes no Qt application: what it draws, the module draws
// by itself.
class ChartPluginTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp rewrites the trailing XXXXXX in place, so the pattern has to be a writable array
    // rather than a string literal; if it returns null, the ASSERT ends the setup and the test
    // does not run.
    char pattern[] = "/tmp/ombrix-plugin-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  // remove_all takes the folder together with every file a test wrote into it, so no run leaves
  // charts or fake modules behind.
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path folder_;
};

TEST_F(ChartPluginTest, LooksOnlyBesideTheProgramAndInTheInstalledLibraryFolder) {
  // For a program at /opt/rf/bin/ombrix, the first place is the program's own folder and the
  // second lies under the sibling lib folder. Comparing it with its lexically normal form shows
  // that no ".." or "." is left in that path.
  const std::vector<std::filesystem::path> places = ChartModulePlaces("/opt/rf/bin/ombrix");
  ASSERT_EQ(places.size(), 2U);
  EXPECT_EQ(places[0], std::filesystem::path("/opt/rf/bin") / OMBRIX_PLOT_MODULE_NAME);
  EXPECT_THAT(places[1].string(), StartsWith("/opt/rf/lib"));
  EXPECT_THAT(places[1].string(),
              testing::EndsWith(std::string("/harnwick-ombrix/") + OMBRIX_PLOT_MODULE_NAME));
  EXPECT_EQ(places[1], places[1].lexically_normal());
}

TEST_F(ChartPluginTest, SaysWhereItLookedWhenTheModuleIsMissing) {
  // Neither candidate exists in the fresh folder. The message lists the folders of both, in the
  // order given, and no output file is created.
  const std::string path = (folder_ / "chart.svg").string();
  const std::optional<std::string> error = WriteChartWithModuleAt(
      {folder_ / "bin/ombrix-plot.so", folder_ / "lib/harnwick-ombrix/ombrix-plot.so"},
      SmallChart(), path);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(*error, path +
                        ": cannot draw the chart: the drawing module ombrix-plot.so is in "
                        "neither " +
                        (folder_ / "bin").string() + " nor " +
                        (folder_ / "lib/harnwick-ombrix").string());
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(ChartPluginTest, ReportsAModuleThatDoesNotLoad) {
  const std::filesystem::path module = folder_ / "ombrix-plot.so";
  // A file under the module's name that holds plain text cannot be loaded; the message then names
  // the module path right after the output path.
  std::ofstream(module) << "not a shared object";
  const std::string path = (folder_ / "chart.svg").string();
  const std::optional<std::string> error = WriteChartWithModuleAt({module}, SmallChart(), path);
  ASSERT_TRUE(error.has_value());
  EXPECT_THAT(*error, StartsWith(path + ": cannot draw the chart: " + module.string()));
}

TEST_F(ChartPluginTest, TheBuiltModuleDrawsWithoutADisplayWhateverQtIsToldToUse) {
  // Qt is asked for the X11 platform while DISPLAY is removed, so both writes must still succeed
  // with no display. The upper-case ".PNG" is accepted as PNG, and more than 1000 bytes per file
  // shows something was drawn.
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  unsetenv("DISPLAY");
  const std::string svg = (folder_ / "chart.svg").string();
  const std::string png = (folder_ / "chart.PNG").string();
  EXPECT_EQ(WriteChartWithModuleAt({OMBRIX_PLOT_MODULE_PATH}, SmallChart(), svg), std::nullopt);
  EXPECT_EQ(WriteChartWithModuleAt({OMBRIX_PLOT_MODULE_PATH}, SmallChart(), png), std::nullopt);
  EXPECT_GT(std::filesystem::file_size(svg), 1000U);
  EXPECT_GT(std::filesystem::file_size(png), 1000U);
  unsetenv("QT_QPA_PLATFORM");

  // Any extension other than .svg or .png is refused with a message naming the two accepted forms.
  const std::string jpeg = (folder_ / "chart.jpg").string();
  EXPECT_EQ(WriteChartWithModuleAt({OMBRIX_PLOT_MODULE_PATH}, SmallChart(), jpeg),
            jpeg + ": a chart is written as .svg or .png");
}

}  // namespace
}  // namespace ombrix::cli
