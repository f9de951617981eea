// The S-parameter page over small Touchstone files written by hand: the marker's values read
// from the results, the marker moved, a file that cannot be read, files overlaid, and what a
// screen reader finds in the results.
#include "toolbox/sparam_tool.h"

#include <QAccessible>
#include <QFile>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <cmath>
#include <complex>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sweeps/sweep_table.h"
#include "tests/toolbox/sparam_page_support.h"
#include "tests/toolbox/toolbox_fixture.h"
#include "toolbox/tools.h"
#include "toolbox/trace_colours.h"

namespace ombrix::toolbox {
namespace {

// S11 = 0.5∠0 at 50 Ω at 1 GHz: VSWR (1 + 0.5) / (1 − 0.5) = 3, return loss −20·log10(0.5) =
// 6.0206 dB, mismatch loss −10·log10(0.75) = 1.2494 dB, R = 50 · 1.5 / 0.5 = 150 Ω. At 2 GHz
// S11 = 0.2: VSWR 1.2 / 0.8 = 1.5, R = 75 Ω. S21's phase falls 36° over 1 GHz, a group delay
// of 36 / (360 · 1e9) s = 0.1 ns, and |S21| = 0.7 is −20·log10(0.7) = −3.0980 dB.
constexpr char kAmplifier[] =
    "! worked by hand\n"
    "# GHz S MA R 50\n"
    "1 0.5 0 0.7 0 0.7 0 0.1 0\n"
    "2 0.2 0 0.7 -36 0.7 -36 0.1 0\n"
    "3 0.2 0 0.7 -72 0.7 -72 0.1 0\n";

// A matched attenuator of 6.0206 dB: |S21| = 0.5.
constexpr char kPad[] =
    "# MHz S RI R 50\n"
    "1000 0 0 0.5 0 0.5 0 0 0\n"
    "2000 0 0 0.5 0 0.5 0 0 0\n";

class SparamToolTest : public ToolboxFixture {
 protected:
  SparamTool& Page() { return static_cast<SparamTool&>(ChooseTool(kSparamTool)); }
  QString Write(const QString& name, const char* text) {
    const QString path = files_.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
  }

  QTemporaryDir files_;
};

TEST_F(SparamToolTest, ShowsEveryQuantityAtTheMarker) {
  SparamTool& page = Page();
  Opened(page, Write("amp.s2p", kAmplifier));
  EXPECT_EQ(page.Entry("marker").Text(), "1000000000 Hz");
  const struct {
    const char* row;
    const char* number;
  } expected[] = {{"S11 magnitude", "0.5000"},
                  {"S11 [dB]", "-6.021"},
                  {"S11 angle [deg]", "0"},
                  {"S11 VSWR", "3.000"},
                  {"S11 return loss [dB]", "6.021"},
                  {"S11 mismatch loss [dB]", "1.249"},
                  {"S11 R", "150.0"},
                  {"S11 X", "0"},
                  {"S21 [dB]", "-3.098"},
                  {"S22 VSWR", "1.222"}};
  for (const auto& row : expected)
    EXPECT_EQ(Shown(page, row.row), row.number) << row.row;
  // The frequency, the group delay and R + jX in prefixed units, the group delay with the 4
  // digits of the window's E-notation (1.000E-10 s); the other rows keep their units in their
  // names.
  EXPECT_EQ(ShownInUnit(page, "frequency"), "1 GHz");
  EXPECT_EQ(ShownInUnit(page, "S21 group delay"), "100.0 ps");
  EXPECT_EQ(ShownInUnit(page, "S11 R"), "150.0 Ω");

  // Typed as the command line's --band reads it, with or without blanks before the unit, and
  // blanks around it all; the nearest frequency of the file is taken.
  for (const char* typed : {"2 GHz", "2000MHz", "1.6 GHz", "2e9", " 2000000 \tKHz\t", "2\tghz"}) {
    Type(page, "marker", typed);
    EXPECT_EQ(ShownInUnit(page, "frequency"), "2 GHz") << typed;
    EXPECT_EQ(Shown(page, "S11 VSWR"), "1.500") << typed;
    EXPECT_EQ(Shown(page, "S11 R"), "75.00") << typed;
    EXPECT_EQ(Shown(page, "S21 angle [deg]"), "-36.00") << typed;
  }
  // A blank inside the number or inside the unit leaves no frequency.
  for (const char* typed : {"fast", "2 000 MHz", "2 G Hz"}) {
    Type(page, "marker", typed);
    EXPECT_FALSE(page.Entry("marker").Problem()->text().isEmpty()) << typed;
    EXPECT_EQ(Shown(page, "S11 VSWR"), "") << typed;
    EXPECT_EQ(ShownInUnit(page, "frequency"), " ") << typed;  // no number, and no unit beside none
  }
}

TEST_F(SparamToolTest, ShowsOnlyTheChosenParameters) {
  SparamTool& page = Page();
  Opened(page, Write("amp.s2p", kAmplifier));
  page.ParameterBox("S11")->setChecked(false);
  page.ParameterBox("S12")->setChecked(false);
  page.ParameterBox("S22")->setChecked(false);
  EXPECT_EQ(Shown(page, "S11 VSWR"), "(no row)");
  EXPECT_EQ(Shown(page, "S21 magnitude"), "0.7000");
  EXPECT_EQ(page.Results().RowCount(), 5);  // the frequency and S21's four quantities
}

TEST_F(SparamToolTest, MovesTheMarkerByTheArrowKeysAndTheMouseOnTheChart) {
  SparamTool& page = Page();
  Opened(page, Write("amp.s2p", kAmplifier));
  SweepChart& chart = page.Plot();
  chart.setFocus();
  QTest::keyClick(&chart, Qt::Key_Right);
  EXPECT_EQ(ShownInUnit(page, "frequency"), "2 GHz");
  QTest::keyClick(&chart, Qt::Key_Right);
  QTest::keyClick(&chart, Qt::Key_Right);  // stays at the last
  EXPECT_EQ(ShownInUnit(page, "frequency"), "3 GHz");
  QTest::keyClick(&chart, Qt::Key_Left);
  EXPECT_EQ(Shown(page, "S11 VSWR"), "1.500");
  EXPECT_EQ(chart.Marker(), 2e9);

  // The linear axis runs from 1 to 3 GHz across the plot: a click at a quarter of it, 1.5 GHz,
  // takes the lower of the two nearest; at 85 %, 2.7 GHz, the third.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
  Drawn(page);
  chart.repaint();
  ASSERT_TRUE(chart.Frame().has_value());
  const QRectF plot = chart.Frame()->plot;
  const auto at = [&plot](double share) {
    return QPoint(static_cast<int>(plot.left() + share * plot.width()),
                  static_cast<int>(plot.center().y()));
  };
  QTest::mouseClick(&chart, Qt::LeftButton, {}, at(0.25));
  EXPECT_EQ(ShownInUnit(page, "frequency"), "1 GHz");
  QTest::mouseClick(&chart, Qt::LeftButton, {}, at(0.85));
  EXPECT_EQ(ShownInUnit(page, "frequency"), "3 GHz");
}

TEST_F(SparamToolTest, SaysWhyAFileCannotBeReadAndKeepsTheOthers) {
  SparamTool& page = Page();
  const QString bad = Write("bad.s2p", "# GHz S MA R 50\n1 0.5 0 0.7 0 0.7 0 0.1 0\n2 0.2 x\n");
  Opened(page, bad);
  Opened(page, Write("amp.s2p", kAmplifier));
  ASSERT_EQ(page.Files().size(), 2u);
  EXPECT_TRUE(page.FileProblem(0)->text().startsWith(bad + ":3: "))
      << page.FileProblem(0)->text().toStdString();
  EXPECT_TRUE(page.FileProblem(1)->text().isEmpty());
  EXPECT_EQ(Shown(page, "S11 VSWR"), "3.000");
  // Its traces are named and coloured as its line in the list, the second, though the first
  // file shows none.
  const charts::ChartLine& first = Drawn(page).Plot().Chart().lines.at(0);
  EXPECT_EQ(first.name, "amp.s2p S11");
  ASSERT_TRUE(first.look.has_value());
  EXPECT_EQ(QColor(first.look->red, first.look->green, first.look->blue), DistinctColour(1));

  Opened(page, files_.filePath("missing.s2p"));
  EXPECT_TRUE(page.FileProblem(2)->text().startsWith(files_.filePath("missing.s2p") + ": "));
}

// Z = −50 Ω at 50 Ω has no S: (Z − R) / (Z + R) divides by 0. At 2 MHz Z = 50 Ω, S = 0.
TEST_F(SparamToolTest, LeavesEmptyTheQuantitiesOfAPointWithoutS) {
  SparamTool& page = Page();
  Opened(page, Write("negative.s1p", "# MHz Z RI R 50\n1 -1 0\n2 1 0\n"));
  for (const char* row : {"S11 VSWR", "S11 return loss [dB]", "S11 R"})
    EXPECT_EQ(Shown(page, row), "") << row;  // "INF" would read as a value
  Type(page, "marker", "2 MHz");
  EXPECT_EQ(Shown(page, "S11 VSWR"), "1.000");
}

TEST_F(SparamToolTest, OverlaysFilesEachInRowsOfItsOwn) {
  SparamTool& page = Page();
  Opened(page, Write("amp.s2p", kAmplifier));
  Opened(page, Write("pad.s2p", kPad));
  Type(page, "marker", "2 GHz");
  EXPECT_EQ(Shown(page, "S11 VSWR (amp.s2p)"), "1.500");
  EXPECT_EQ(Shown(page, "S21 [dB] (pad.s2p)"), "-6.021");
  EXPECT_EQ(Shown(page, "S11 VSWR (pad.s2p)"), "1.000");
  // Every shown parameter of each file is a trace of its own.
  std::vector<std::string> traces;
  for (const charts::ChartLine& line : Drawn(page).Plot().Chart().lines)
    traces.push_back(line.name);
  EXPECT_EQ(traces,
            (std::vector<std::string>{"amp.s2p S11", "amp.s2p S12", "amp.s2p S21", "amp.s2p S22",
                                      "pad.s2p S11", "pad.s2p S12", "pad.s2p S21", "pad.s2p S22"}));
  page.FileList().Close(0);
  EXPECT_EQ(Shown(page, "S21 [dB]"), "-6.021");
  EXPECT_EQ(Drawn(page).Plot().Chart().lines.size(), 4u);
}

// One file: each parameter in its own colour, as in the legend, the transmissions dashed;
// each reflection's Γ on the Smith chart in its line's colour.
TEST_F(SparamToolTest, DrawsEachParameterInItsOwnColourAndTransmissionsDashed) {
  SparamTool& page = Page();
  Opened(page, Write("amp.s2p", kAmplifier));
  const std::vector<charts::ChartLine>& lines = Drawn(page).Plot().Chart().lines;
  ASSERT_EQ(lines.size(), 4u);
  std::vector<QColor> colours;
  for (const charts::ChartLine& line : lines) {
    ASSERT_TRUE(line.look.has_value()) << line.name;
    const bool transmission = line.name == "S12" || line.name == "S21";
    EXPECT_EQ(line.look->dashed, transmission) << line.name;
    colours.emplace_back(line.look->red, line.look->green, line.look->blue);
  }
  for (std::size_t a = 0; a < colours.size(); ++a)
    for (std::size_t b = a + 1; b < colours.size(); ++b)
      EXPECT_NE(colours[a], colours[b]) << lines[a].name << " and " << lines[b].name;
  const std::vector<SmithTrace>& reflections = page.Smith().Traces();
  ASSERT_EQ(reflections.size(), 2u);
  EXPECT_EQ(reflections[0].colour, colours[0]);  // S11
  EXPECT_EQ(reflections[1].colour, colours[3]);  // S22
}

TEST_F(SparamToolTest, RemembersTheRecentFiles) {
  const QString amp = Write("amp.s2p", kAmplifier);
  const QString pad = Write("pad.s2p", kPad);
  Opened(Page(), amp);
  Opened(Page(), pad);
  Opened(Page(), amp);
  window_->SaveSettings();
  Open();
  EXPECT_EQ(Page().RecentFiles(), QStringList({amp, pad}));
  EXPECT_TRUE(Page().Files().empty());
}

TEST_F(SparamToolTest, ExportsTheTableAsTheCommandLineWritesIt) {
  SparamTool& page = Page();
  Opened(page, Write("pad.s2p", kPad));
  page.ParameterBox("S11")->setChecked(false);
  page.ParameterBox("S12")->setChecked(false);
  page.ParameterBox("S22")->setChecked(false);
  const QString csv = files_.filePath("pad.csv");
  EXPECT_EQ(page.ExportCsv(csv), std::nullopt);
  QFile file(csv);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll().toStdString(),
            "frequency [Hz],S21 magnitude,S21 [dB],S21 angle [deg],S21 group delay [s]\r\n"
            "1000000000,0.5000,-6.021,0,0\r\n"
            "2000000000,0.5000,-6.021,0,0\r\n");
}

// Each row of the sweep's quantities names the page's result row and the exported csv's column
// of a parameter that shows it, and a charted row the chart's choice, its value axis and traces
// of that very column's values, wherever the row lies in the table.
TEST_F(SparamToolTest, ShowsEachQuantityOfTheSweepByItsRow) {
  SparamTool& page = Page();
  Opened(page, Write("amp.s2p", kAmplifier));
  const QString csv = files_.filePath("amp.csv");
  ASSERT_EQ(page.ExportCsv(csv), std::nullopt);
  QFile exported(csv);
  ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
  const std::string header = exported.readLine().trimmed().toStdString() + ',';
  const sweeps::SparameterSweep& sweep = *page.Files().at(0).sweep;
  const std::vector<sweeps::SweepColumn> columns = sweeps::SweepColumns(sweep.Parameters());
  sweeps::SweepPoint point;
  sweep.Evaluate(1, point);  // 2 GHz: S21 has an angle and a group delay, S11 a VSWR
  QComboBox* shows = page.Choice("shows");
  int charted = 0;
  for (const sweeps::QuantityRow& row : sweeps::QuantityTable()) {
    const sweeps::Parameter parameter =
        row.ofTransmissions ? sweeps::Parameter{1, 0} : sweeps::Parameter{0, 0};
    const std::string name = sweeps::ParameterName(parameter) + ' ' + std::string(row.column);
    // The result row of a quantity in a prefixed unit drops the unit from its name.
    const std::string rowName = sweeps::PrefixedColumnHeader({parameter, row.key, name});
    EXPECT_NE(Shown(page, QString::fromStdString(rowName)), "(no row)") << rowName;
    EXPECT_NE(header.find(',' + name + ','), std::string::npos) << name;
    if (row.chartAxisTitle.empty()) continue;
    EXPECT_EQ(shows->itemText(charted).toStdString(), row.chartChoice);
    Choose(shows, charted++);
    const charts::LogFrequencyChart& chart = Drawn(page).Plot().Chart();
    EXPECT_EQ(chart.valueAxisTitle, row.chartAxisTitle);
    const double expected = point.values[*sweeps::FindColumn(columns, parameter, row.key)].value_or(
        std::numeric_limits<double>::quiet_NaN());
    bool drawn = false;
    for (const charts::ChartLine& line : chart.lines) {
      if (line.name != sweeps::ParameterName(parameter)) continue;
      drawn = true;
      const double value = line.points.at(1).value;
      EXPECT_TRUE(value == expected || (std::isnan(value) && std::isnan(expected))) << name;
    }
    EXPECT_TRUE(drawn) << name;
  }
  EXPECT_EQ(shows->count(), charted);
}

// S11 runs 0.5∠0, 0.2∠0, 0.2∠0 and S22 stays at 0.1∠0; the marker's point follows it.
TEST_F(SparamToolTest, DrawsEachReflectionOnTheSmithChart) {
  SparamTool& page = Page();
  Opened(page, Write("amp.s2p", kAmplifier));
  const std::vector<SmithTrace>& traces = Drawn(page).Smith().Traces();
  ASSERT_EQ(traces.size(), 2u);
  EXPECT_EQ(traces[0].points, (std::vector<std::complex<double>>{{0.5, 0}, {0.2, 0}, {0.2, 0}}));
  EXPECT_EQ(traces[0].marker, std::complex<double>(0.5, 0));
  EXPECT_EQ(traces[1].marker, std::complex<double>(0.1, 0));
  Type(page, "marker", "3 GHz");
  EXPECT_EQ(page.Smith().Traces()[0].marker, std::complex<double>(0.2, 0));
}

TEST_F(SparamToolTest, SavesTheChartAsSvgAndPng) {
  SparamTool& page = Page();
  Opened(page, Write("amp.s2p", kAmplifier));
  Drawn(page);
  EXPECT_EQ(page.SaveChart(files_.filePath("chart.svg")), std::nullopt);
  EXPECT_EQ(page.SaveChart(files_.filePath("chart.png")), std::nullopt);
  EXPECT_TRUE(QImage(files_.filePath("chart.png")).size() == QSize(1600, 900));
  QFile svg(files_.filePath("chart.svg"));
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  EXPECT_TRUE(svg.readAll().contains("<svg"));
  EXPECT_NE(page.SaveChart(files_.filePath("chart.txt")), std::nullopt);
}

TEST_F(SparamToolTest, GivesEveryValueToAScreenReader) {
  SparamTool& page = Page();
  Opened(page, Write("amp.s2p", kAmplifier));
  const ResultTable& results = page.Results();
  QStringList expected;
  for (int row = 0; row < results.RowCount(); ++row) {
    const QString& unit = results.UnitShown(row);
    expected << Capitalised(results.Name(row).quantity) + " = " + results.Number(row) +
                    (unit.isEmpty() ? QString() : ' ' + unit);
  }
  QStringList read;
  for (QLabel* label : results.findChildren<QLabel*>()) {
    if (label->alignment() != (Qt::AlignRight | Qt::AlignVCenter)) continue;  // the numbers
    QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(label);
    ASSERT_NE(cell, nullptr);
    read << cell->text(QAccessible::Description) + " = " + cell->text(QAccessible::Name);
  }
  EXPECT_EQ(read, expected);
  EXPECT_TRUE(read.contains("S11 VSWR = 3.000"));
  EXPECT_TRUE(read.contains("Frequency = 1 GHz"));
  EXPECT_TRUE(read.contains("S21 group delay = 100.0 ps"));
}

// S11's VSWR is 3 at 1 GHz and 1.5 above: the band's largest, where it is found.
TEST_F(SparamToolTest, SummarisesTheBandTypedIn) {
  SparamTool& page = Page();
  Opened(page, Write("amp.s2p", kAmplifier));
  const auto summary = [&page] {
    page.Summarising().WaitUntilIdle();
    return page.SummaryText()->text();
  };
  Type(page, "bandFrom", "1 GHz");
  Type(page, "bandTo", "3 GHz");
  EXPECT_TRUE(summary().contains("amp.s2p  S11  largest VSWR  3.000  at 1 GHz"))
      << summary().toStdString();
  Type(page, "bandFrom", "1.5 GHz");
  EXPECT_TRUE(summary().contains("amp.s2p  S11  largest VSWR  1.500  at "));
  Type(page, "bandFrom", "4 GHz");
  EXPECT_EQ(summary(), "The band's end lies below its start.");
  Type(page, "bandFrom", "");
  EXPECT_EQ(summary(), "");
}

}  // namespace
}  // namespace ombrix::toolbox
