// The page "Scan against a limit" as a user meets it: scan, factor and limit files in, the
// verdict per limit, the peaks, two scans overlaid, a file that cannot be read, and the chart's
// cursor readout, wheel zoom and reset. The fixtures are worked from the limit's definition:
// cispr32-b-conducted-qp falls from 66 dBuV at 0.15 MHz to 56 dBuV at 0.5 MHz linearly in dB
// over log f, so it is 61 dBuV at their geometric middle √(0.15 × 0.5) = 0.273861278752583 MHz.
#include "toolbox/scan_tool.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWheelEvent>
#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "arithmetic/level_units.h"

namespace ombrix::toolbox {
namespace {

const QString kLimit = QStringLiteral(OMBRIX_LIMIT_FOLDER "/cispr32-b-conducted-qp.limit");

// 1 dB under the limit at the middle, 6 dB under it at the ends.
constexpr char kPassingScan[] =
    "Frequency [MHz],Level [dBuV]\n0.15,60\n0.273861278752583,60\n0.5,50\n";
// 1 dB over the limit at the middle.
constexpr char kFailingScan[] =
    "Frequency [MHz],Level [dBuV]\n0.15,60\n0.273861278752583,62\n0.5,50\n";

class ScanToolTest : public testing::Test {
 protected:
  ScanToolTest() {
    InitLevelUnits();
    page_ = std::make_unique<ScanTool>();
    page_->resize(1200, 1500);
    page_->SetDigits(4);
    page_->Limits().SetWords({kLimit});
  }

  QString File(const QString& name, const std::string& text) const {
    const QString path = folder_.filePath(name);
    std::ofstream(path.toStdString()) << text;
    return path;
  }

  // The page once the latest edit has been evaluated off the interface thread.
  ScanTool& Judged() const {
    page_->Evaluation().WaitUntilIdle();
    return *page_;
  }

  QStringList VerdictTexts() const {
    Judged();
    QStringList texts;
    for (const QLabel* line : page_->VerdictLines())
      texts << line->accessibleName();
    return texts;
  }

  QString Peak(int row, int column) const { return Judged().Peaks().item(row, column)->text(); }

  // Shown, so that the chart is painted and takes the mouse.
  void Show() {
    Judged();
    page_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page_.get()));
    page_->ChartView().repaint();
  }

  QTemporaryDir folder_;
  std::unique_ptr<ScanTool> page_;
};

TEST_F(ScanToolTest, ReadsPassMarginalAndFailFromTheWorstMargin) {
  page_->Scans().SetWords({File("pass.csv", kPassingScan)});
  ASSERT_EQ(VerdictTexts().size(), 1);
  EXPECT_TRUE(VerdictTexts()[0].contains("  PASS  worst margin 1.000 dB at 273.8612787"))
      << VerdictTexts()[0].toStdString();

  page_->Entry(QStringLiteral("margin")).Field()->setText(QStringLiteral("3"));
  EXPECT_TRUE(VerdictTexts()[0].contains("  MARGINAL  worst margin 1.000 dB"));

  page_->Scans().SetWords({File("fail.csv", kFailingScan)});
  EXPECT_TRUE(VerdictTexts()[0].contains("  FAIL  worst margin -1.000 dB at 273.8612787"));
  EXPECT_TRUE(page_->ChartView().accessibleDescription().contains(VerdictTexts()[0]));
}

TEST_F(ScanToolTest, ShowsTheReadingUnitsInTheirSymbols) {
  const QComboBox* units = page_->Choice(QStringLiteral("readingUnit"));
  EXPECT_EQ(units->currentText(), QStringLiteral("dBµV"));
  EXPECT_NE(units->findText(QStringLiteral("µA")), -1);
}

// 0 mV is −∞ dBµV, under the limit by +∞: signed, so that it does not read as the "INF" of a
// margin that could not be computed. A reading below 0 mV is bad data, refused with its line.
TEST_F(ScanToolTest, TakesZeroInALinearUnitAndRefusesANegativeReading) {
  page_->Choice(QStringLiteral("readingUnit"))->setCurrentIndex(kMillivolt);
  page_->Scans().SetWords({File("zeros.csv", "Hz;mV\n2e6;0\n3e6;0\n")});
  ASSERT_EQ(VerdictTexts().size(), 1);
  EXPECT_TRUE(VerdictTexts()[0].contains("  PASS  worst margin +INF dB at 2 MHz"))
      << VerdictTexts()[0].toStdString();

  const QString negative = File("negative.csv", "Hz;mV\n2e6;0\n3e6;-1\n");
  page_->Scans().SetWords({negative});
  EXPECT_TRUE(Judged().Scans().Problem(0).startsWith(negative + ":3: "))
      << page_->Scans().Problem(0).toStdString();
  EXPECT_TRUE(VerdictTexts().isEmpty());
}

// The conducted limit ends at 30 MHz: nothing judges the point at 50 MHz, said on a line of
// its own in place of a PASS for the whole scan.
TEST_F(ScanToolTest, SaysWhatNoLimitJudged) {
  page_->Scans().SetWords({File("wide.csv", "Frequency [MHz],Level [dBuV]\n0.15,40\n50,40\n")});
  ASSERT_EQ(VerdictTexts().size(), 2);
  EXPECT_TRUE(VerdictTexts()[0].contains("  PASS  ") &&
              VerdictTexts()[0].endsWith("  judged 1 of 2 points, 150 kHz"))
      << VerdictTexts()[0].toStdString();
  EXPECT_EQ(VerdictTexts()[1], "INCOMPLETE  judged by no limit: 1 of 2 points, 50 MHz");
  EXPECT_NE(page_->VerdictLines()[1]->palette().color(QPalette::Window),
            page_->VerdictLines()[0]->palette().color(QPalette::Window));
}

TEST_F(ScanToolTest, CorrectionsAndGainsMoveTheLevel) {
  // +2.5 dB of cable and −2 dB of preamplifier turn the passing scan's 1 dB into 0.5 dB.
  const QString factor = File("cable.csv", "MHz dB\n0.1 2.5\n1 2.5\n");
  page_->Scans().SetWords({File("pass.csv", kPassingScan)});
  page_->Corrections().SetWords({factor});
  page_->Gains().SetWords({QStringLiteral("2")});
  EXPECT_TRUE(VerdictTexts()[0].contains("  PASS  worst margin 0.5000 dB"))
      << VerdictTexts()[0].toStdString();
}

TEST_F(ScanToolTest, ListsThePeaksSmallestMarginFirstAndCopiesThem) {
  page_->Scans().SetWords({File("fail.csv", kFailingScan)});
  PeaksTable& peaks = Judged().Peaks();
  ASSERT_EQ(peaks.rowCount(), 3);
  EXPECT_EQ(Peak(0, PeaksTable::kNumber), "1");
  EXPECT_EQ(Peak(0, PeaksTable::kFrequency), "273.861278752583 kHz");
  EXPECT_EQ(Peak(0, PeaksTable::kLevel), "62.00");
  EXPECT_EQ(Peak(0, PeaksTable::kLimit), "61.00");
  EXPECT_EQ(Peak(0, PeaksTable::kMargin), "-1.000");
  EXPECT_EQ(Peak(0, PeaksTable::kNote), "re-measure with QP");  // a peak scan, a QP limit
  // Equal margins of 6 dB at the ends, the first first.
  EXPECT_EQ(Peak(1, PeaksTable::kFrequency), "150 kHz");
  EXPECT_EQ(Peak(2, PeaksTable::kFrequency), "500 kHz");
  EXPECT_EQ(Peak(1, PeaksTable::kMargin), "6.000");

  peaks.sortItems(PeaksTable::kFrequency, Qt::DescendingOrder);
  EXPECT_EQ(Peak(0, PeaksTable::kFrequency), "500 kHz");  // sorted by value, not by text
  EXPECT_EQ(Peak(2, PeaksTable::kFrequency), "150 kHz");

  QApplication::clipboard()->clear();
  peaks.setFocus();
  QTest::keyClick(&peaks, Qt::Key_C, Qt::ControlModifier);
  const QStringList lines = QApplication::clipboard()->text().split('\n');
  ASSERT_EQ(lines.size(), 5);  // the header, three peaks, and the end of the last line
  EXPECT_EQ(lines[0], "Peak\tFrequency\tLevel [dB]\tLimit [dB]\tMargin [dB]\tNote");
  EXPECT_EQ(lines[1], "3\t500 kHz\t50.00\t56.00\t6.000\t");
}

TEST_F(ScanToolTest, OverlaysTwoScansAsTwoTracesAndJudgesEach) {
  page_->Scans().SetWords({File("before.csv", kFailingScan), File("after.csv", kPassingScan)});
  Judged();
  int traces = 0;
  for (const charts::ChartLine& line : page_->ChartView().Chart().lines)
    traces += line.role == charts::LineRole::kTrace ? 1 : 0;
  EXPECT_EQ(traces, 2);
  EXPECT_EQ(page_->ChartView().Chart().lines[0].name, "before.csv");
  EXPECT_EQ(page_->ChartView().Chart().lines[1].name, "after.csv");
  ASSERT_EQ(VerdictTexts().size(), 2);
  EXPECT_TRUE(VerdictTexts()[0].startsWith("before.csv  ") && VerdictTexts()[0].contains("FAIL"));
  EXPECT_TRUE(VerdictTexts()[1].startsWith("after.csv  ") && VerdictTexts()[1].contains("PASS"));
}

TEST_F(ScanToolTest, SaysWhyAFileCannotBeReadAndJudgesTheRest) {
  const QString unordered =
      File("unordered.csv", "Frequency [MHz],Level [dBuV]\n0.5,50\n0.15,60\n");
  page_->Scans().SetWords({unordered, File("pass.csv", kPassingScan)});
  EXPECT_TRUE(Judged().Scans().Problem(0).startsWith(unordered + ":3: "))
      << page_->Scans().Problem(0).toStdString();
  EXPECT_EQ(page_->Scans().Problem(1), QString());
  ASSERT_EQ(VerdictTexts().size(), 1);
  EXPECT_TRUE(VerdictTexts()[0].contains("PASS"));

  // A table that does not reach the scan's frequencies refuses the chain, said under the
  // verdicts.
  page_->Corrections().SetWords({File("short.csv", "MHz dB\n0.2 1\n1 1\n")});
  EXPECT_TRUE(VerdictTexts().isEmpty());
  EXPECT_TRUE(page_->Refusals()->text().startsWith("pass.csv: "));
  EXPECT_TRUE(page_->Refusals()->text().contains("outside the table"));
}

TEST_F(ScanToolTest, ReadsOutTheCursorAndZoomsByTheWheelUntilReset) {
  page_->Scans().SetWords({File("pass.csv", kPassingScan)});
  Show();
  FrequencyChartView& chart = page_->ChartView();
  ASSERT_TRUE(chart.Frame().has_value());
  const charts::ChartFrame whole = *chart.Frame();
  EXPECT_DOUBLE_EQ(whole.lowestFrequency, 150e3);  // the scan's range
  EXPECT_DOUBLE_EQ(whole.highestFrequency, 500e3);

  const QPointF left(whole.plot.left() + 0.5, whole.plot.center().y());
  QTest::mouseMove(&chart, left.toPoint());
  EXPECT_TRUE(page_->Readout()->text().startsWith("f = 150."))
      << page_->Readout()->text().toStdString();
  EXPECT_TRUE(page_->Readout()->text().contains(" kHz   level = "));

  const QPointF middle = whole.plot.center();
  QWheelEvent wheel(middle, chart.mapToGlobal(middle), QPoint(), QPoint(0, 120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&chart, &wheel);
  chart.repaint();
  const charts::ChartFrame zoomed = *chart.Frame();
  EXPECT_GT(zoomed.lowestFrequency, whole.lowestFrequency);
  EXPECT_LT(zoomed.highestFrequency, whole.highestFrequency);
  // The frequency under the cursor stays there.
  EXPECT_NEAR(zoomed.FrequencyAt(middle.x()), whole.FrequencyAt(middle.x()), 1e-6);

  page_->ResetButton()->click();
  chart.repaint();
  EXPECT_DOUBLE_EQ(chart.Frame()->lowestFrequency, whole.lowestFrequency);
  EXPECT_DOUBLE_EQ(chart.Frame()->highestFrequency, whole.highestFrequency);
}

TEST_F(ScanToolTest, ExportsThePointsAsTheCommandLinesCsvAndTheChartAsSvg) {
  page_->Scans().SetWords({File("fail.csv", kFailingScan)});
  Judged();
  const QString csv = folder_.filePath("points.csv");
  ASSERT_EQ(page_->ExportCsv(csv), std::nullopt);
  QFile exported(csv);
  ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
  const QStringList rows = QString::fromUtf8(exported.readAll()).split("\r\n");
  ASSERT_EQ(rows.size(), 5);  // the header, three points, and the end of the last row
  EXPECT_EQ(rows[0], "frequency [Hz],reading [dBuv],correction [dB],level [dB]," + kLimit +
                         " [dB]," + kLimit + " margin [dB]");
  EXPECT_EQ(rows[1], "150000,60.00,0,60.00,66.00,6.000");
  EXPECT_EQ(rows[3], "500000,50.00,0,50.00,56.00,6.000");

  const QString svg = folder_.filePath("chart.svg");
  ASSERT_EQ(page_->SaveChart(svg), std::nullopt);
  QFile picture(svg);
  ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
  EXPECT_TRUE(picture.readAll().contains("fail.csv against "));
  EXPECT_NE(page_->SaveChart(folder_.filePath("chart.jpg")), std::nullopt);
}

TEST_F(ScanToolTest, TakesFilesDroppedOnThePageAsScansAndOnAListAsItsOwn) {
  const auto dropOn = [](QWidget& target, const QString& file) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file)});
    // Entered first, as a drag does, which makes the target the one the drop goes to.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
  };
  const QString scan = File("pass.csv", kPassingScan);
  const QString factor = File("cable.csv", "MHz dB\n0.1 2.5\n1 2.5\n");
  dropOn(*page_, scan);
  dropOn(page_->Corrections(), factor);
  EXPECT_EQ(page_->Scans().Words(), QStringList{scan});
  EXPECT_EQ(page_->Corrections().Words(), QStringList{factor});
  ASSERT_EQ(VerdictTexts().size(), 1);
  EXPECT_TRUE(VerdictTexts()[0].contains("  FAIL  worst margin -1.500 dB"));
}

TEST_F(ScanToolTest, RemembersItsFilesAndSettings) {
  const QString scan = File("pass.csv", kPassingScan);
  page_->Scans().SetWords({scan});
  page_->Gains().SetWords({QStringLiteral("20")});
  const QString file = folder_.filePath("toolbox.ini");
  {
    QSettings settings(file, QSettings::IniFormat);
    page_->SaveTo(settings);
  }
  ScanTool next;
  next.RestoreFrom(QSettings(file, QSettings::IniFormat));
  EXPECT_EQ(next.Scans().Words(), QStringList{scan});
  EXPECT_EQ(next.Gains().Words(), QStringList{"20"});
  EXPECT_EQ(next.Limits().Words(), QStringList{kLimit});
}

// A scan at 30 dBuV against the limit's 66, 61 and 56 dBuV has its worst margin, 26 dB, at
// 0.5 MHz; at 60 dBuV that margin is 56 − 60 = −4 dB. Each way of changing the file on disk
// must bring the new reading at the next edit of an entry, and say so under the file's name.
TEST_F(ScanToolTest, JudgesTheFileAsItIsNowOnDisk) {
  constexpr char kQuiet[] = "Frequency [MHz],Level [dBuV]\n0.15,30\n0.273861278752583,30\n0.5,30\n";
  constexpr char kLoud[] = "Frequency [MHz],Level [dBuV]\n0.15,60\n0.273861278752583,60\n0.5,60\n";
  // The user's pause between saving the file and editing the page: a later modification time,
  // since two writes within one tick of the file system's clock may carry the same one.
  const auto later = [](const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(5),
                                 QFileDevice::FileModificationTime));
  };
  const struct {
    const char* name;
    std::function<void(const QString&)> change;
  } changes[] = {
      {"overwritten in place",
       [&](const QString& path) {
         std::ofstream(path.toStdString(), std::ios::trunc) << kLoud;
         later(path);
       }},
      {"replaced by a rename",
       [&](const QString& path) {
         const QString written = path + ".new";
         std::ofstream(written.toStdString()) << kLoud;
         later(written);
         ASSERT_EQ(std::rename(written.toLocal8Bit().constData(), path.toLocal8Bit().constData()),
                   0);
       }},
  };
  int round = 0;
  for (const auto& change : changes) {
    SCOPED_TRACE(change.name);
    const QString scan = File(QStringLiteral("scan%1.csv").arg(++round), kQuiet);
    page_->Entry(QStringLiteral("margin")).Field()->setText(QStringLiteral("0"));
    page_->Scans().SetWords({scan});
    ASSERT_EQ(VerdictTexts().size(), 1);
    EXPECT_TRUE(VerdictTexts()[0].contains("  PASS  worst margin 26.00 dB at 500 kHz"))
        << VerdictTexts()[0].toStdString();
    EXPECT_EQ(page_->Scans().Problem(0), QString());

    change.change(scan);
    page_->Entry(QStringLiteral("margin")).Field()->setText(QStringLiteral("1"));
    ASSERT_EQ(VerdictTexts().size(), 1);
    EXPECT_TRUE(VerdictTexts()[0].contains("  FAIL  worst margin -4.000 dB at 500 kHz"))
        << VerdictTexts()[0].toStdString();
    EXPECT_EQ(page_->Scans().Problem(0), "changed on disk, read again");
  }

  // Deleted: its error, and no verdict left from what it said before.
  const QString scan = folder_.filePath("scan2.csv");
  ASSERT_TRUE(QFile::remove(scan));
  page_->Entry(QStringLiteral("margin")).Field()->setText(QStringLiteral("2"));
  EXPECT_TRUE(VerdictTexts().isEmpty());
  EXPECT_TRUE(page_->Scans().Problem(0).startsWith("changed on disk, read again\n" + scan + ": "))
      << page_->Scans().Problem(0).toStdString();
}

TEST_F(ScanToolTest, RefusesAFifoUnreadAndJudgesTheRest) {
  const QString fifo = folder_.filePath("analyser.fifo");
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  page_->Scans().SetWords({fifo, File("pass.csv", kPassingScan)});
  ASSERT_EQ(VerdictTexts().size(), 1);
  EXPECT_TRUE(VerdictTexts()[0].contains("PASS"));
  EXPECT_EQ(page_->Scans().Problem(0), fifo + ": not a regular file (a FIFO or a device)");
}

TEST_F(ScanToolTest, SaysItIsAtWorkUntilTheLatestEditIsJudged) {
  page_->Scans().SetWords({File("pass.csv", kPassingScan)});
  // Edits faster than the evaluation: only the last one's verdict is shown.
  for (const char* margin : {"1", "2", "3"})
    page_->Entry(QStringLiteral("margin")).Field()->setText(QString::fromLatin1(margin));
  EXPECT_TRUE(page_->Evaluation().Busy());
  EXPECT_FALSE(page_->Working()->isHidden());
  EXPECT_TRUE(VerdictTexts()[0].contains("  MARGINAL  worst margin 1.000 dB"));
  EXPECT_FALSE(page_->Evaluation().Busy());
  EXPECT_TRUE(page_->Working()->isHidden());
}

}  // namespace
}  // namespace ombrix::toolbox
