// The file pages of the toolbox window against what files on disk do to them: a saved list
// that names a FIFO, a Touchstone file rewritten or deleted while open, a FIFO opened, a
// name that is not UTF-8, and a network of many ports, whose parameters must fit the screen.
#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QScreen>
#include <QSettings>
#include <cstdio>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/toolbox/sparam_page_support.h"
#include "tests/toolbox/toolbox_fixture.h"
#include "toolbox/scan_tool.h"
#include "toolbox/sparam_tool.h"
#include "toolbox/system_names.h"
#include "toolbox/tools.h"

namespace ombrix::toolbox {
namespace {

// S11 = 0.5 at 1 GHz: VSWR (1 + 0.5) / (1 − 0.5) = 3; rewritten as 0.2: 1.2 / 0.8 = 1.5.
constexpr char kHalfMatched[] =
    "# GHz S MA R 50\n1 0.5 0 0.7 0 0.7 0 0.1 0\n2 0.5 0 0.7 0 0.7 0 0.1 0\n";
constexpr char kBetterMatched[] =
    "# GHz S MA R 50\n1 0.2 0 0.7 0 0.7 0 0.1 0\n2 0.2 0 0.7 0 0.7 0 0.1 0\n";

class FilePagesTest : public ToolboxFixture {
 protected:
  SparamTool& Sparam() { return static_cast<SparamTool&>(ChooseTool(kSparamTool)); }

  std::string Write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::trunc) << text;
    return path;
  }
  QString Write(const QString& name, const std::string& text) {
    return QString::fromStdString(Write(files_.filePath(name).toStdString(), text));
  }
  // The user's pause between saving a file and the next edit: a later modification time.
  static void Later(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(5),
                                 QFileDevice::FileModificationTime));
  }

  QTemporaryDir files_;
};

TEST_F(FilePagesTest, StartsWithAFifoAndAMissingFileInTheSavedScans) {
  const QString fifo = files_.filePath("analyser.fifo");
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString missing = files_.filePath("missing.csv");
  {
    QSettings settings(settings_.filePath("toolbox.ini"), QSettings::IniFormat);
    settings.setValue("window/tool", static_cast<int>(kScanTool));
    settings.setValue("scan/scans", QStringList{fifo, missing});
    settings.setValue("scan/corrections", QStringList{fifo, QStringLiteral("3")});
  }
  Open();  // fails here where the window waits on the FIFO and never appears
  auto& page = static_cast<ScanTool&>(window_->CurrentPage());
  EXPECT_EQ(page.Scans().Words(), QStringList{missing});
  EXPECT_EQ(page.Corrections().Words(), QStringList{"3"});
  page.Evaluation().WaitUntilIdle();
  EXPECT_TRUE(page.Scans().Problem(0).startsWith(missing + ": "))
      << page.Scans().Problem(0).toStdString();
}

TEST_F(FilePagesTest, ReadsATouchstoneFileAgainWhenItChangesOnDisk) {
  SparamTool& page = Sparam();
  const QString file = Write(QStringLiteral("amp.s2p"), kHalfMatched);
  Opened(page, file);
  EXPECT_EQ(Shown(page, "S11 VSWR"), "3.000");

  Write(file.toStdString(), kBetterMatched);
  Later(file);
  Type(page, "marker", "1 GHz");
  // Read again off the interface thread: meanwhile the old values are gone, not shown.
  EXPECT_EQ(Shown(page, "S11 VSWR"), "(no row)");
  EXPECT_EQ(page.FileProblem(0)->text(), "changed on disk, reading again…");
  page.FileList().Reading().WaitUntilIdle();
  EXPECT_EQ(Shown(page, "S11 VSWR"), "1.500");
  EXPECT_EQ(page.FileProblem(0)->text(), "changed on disk, read again");

  ASSERT_TRUE(QFile::remove(file));
  Type(page, "marker", "2 GHz");
  page.FileList().Reading().WaitUntilIdle();
  EXPECT_EQ(Shown(page, "S11 VSWR"), "(no row)");
  EXPECT_TRUE(page.FileProblem(0)->text().startsWith("changed on disk, read again\n" + file + ": "))
      << page.FileProblem(0)->text().toStdString();
}

TEST_F(FilePagesTest, RefusesAFifoOpenedAsATouchstoneFile) {
  SparamTool& page = Sparam();
  const QString fifo = files_.filePath("amp.s2p");
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  Opened(page, fifo);  // waits for a writer forever where it is read
  EXPECT_EQ(page.FileProblem(0)->text(), fifo + ": not a regular file (a FIFO or a device)");
}

// "ampé.s2p" as a Latin-1 system writes it: é is the single byte 0xE9, no UTF-8.
TEST_F(FilePagesTest, OpensACommandLineFileWhoseNameIsNotUtf8) {
  const std::string bytes = files_.filePath("amp").toStdString() + "\xe9.s2p";
  Write(bytes, kHalfMatched);
  SparamTool& page = Sparam();
  Opened(page, PathOfSystemName(QByteArray::fromStdString(bytes)));
  EXPECT_EQ(page.FileProblem(0)->text(), QString());
  EXPECT_EQ(Shown(page, "S11 VSWR"), "3.000");
  std::remove(bytes.c_str());  // which QTemporaryDir, naming files by Qt's text, cannot
}

// A 99-port file of two frequencies, each matrix row on lines of at most four pairs, every
// parameter 0.1∠0.
std::string ManyPorts(int ports) {
  std::string text = "# GHz S MA R 50\n";
  for (const char* frequency : {"1", "2"}) {
    text += frequency;
    for (int row = 0; row < ports; ++row) {
      for (int column = 0; column < ports; ++column) {
        if (column > 0 && column % 4 == 0) text += '\n';
        text += " 0.1 0";
      }
      text += '\n';
    }
  }
  return text;
}

TEST_F(FilePagesTest, PicksAmongTheParametersOfManyPortsWithinTheScreen) {
  constexpr int kPorts = 99;
  constexpr int kScreenWidth = 1920;
  SparamTool& page = Sparam();
  Opened(page, Write(QStringLiteral("switch.s99p"), ManyPorts(kPorts)));
  ASSERT_EQ(page.FileProblem(0)->text(), QString());
  // The page as the window's scroll area lays it out, once the controls just made are shown:
  // no narrower than its widest part.
  QCoreApplication::processEvents();
  page.adjustSize();
  EXPECT_LE(page.width(), kScreenWidth);
  EXPECT_LE(page.Picker().sizeHint().width(), kScreenWidth);

  ParameterPicker& picker = page.Picker();
  ASSERT_EQ(picker.List()->count(), kPorts * kPorts);
  Type(picker.Filter(), QStringLiteral("S99_"));
  int shown = 0;
  for (int row = 0; row < picker.List()->count(); ++row)
    shown += picker.List()->isRowHidden(row) ? 0 : 1;
  EXPECT_EQ(shown, kPorts);  // S99_1 … S99_99

  const auto items = picker.List()->findItems(QStringLiteral("S99_1"), Qt::MatchExactly);
  ASSERT_EQ(items.size(), 1);
  items[0]->setCheckState(Qt::Checked);
  EXPECT_EQ(Shown(page, "S99_1 magnitude"), "0.1000");
}

}  // namespace
}  // namespace ombrix::toolbox
