// The toolbox's saves follow the program's rule for the files it writes: a name as the file
// dialogs give it, a FIFO written into, and a device that is full reported with the reason,
// as a page shows it.
#include "toolbox/file_saving.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <complex>
#include <filesystem>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/support/special_files.h"
#include "toolbox/smith_chart.h"

namespace ombrix::toolbox {
namespace {

constexpr int kSize = 200;

std::filesystem::path PathOf(const QTemporaryDir& folder, const QString& name) {
  return std::filesystem::path(QFile::encodeName(folder.filePath(name)).toStdString());
}

TEST(FileSavingTest, WritesUnderTheNameTheDialogGave) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QString::fromUtf8("Messung 3 m µV.csv"));
  ASSERT_EQ(SaveFile(path, QByteArray("frequency [Hz]\r\n")), std::nullopt);
  QFile saved(path);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), "frequency [Hz]\r\n");
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QString::fromUtf8("Messung 3 m µV.csv")});
}

TEST(FileSavingTest, SavesTheSmithChartIntoAFifo) {
  QTemporaryDir folder;
  ombrix_testing::FifoReader reader(PathOf(folder, "chart.png"));
  ASSERT_TRUE(reader.Ready());
  SmithChart chart;
  chart.SetReflection(std::complex<double>(0.2, 0.4));
  ASSERT_EQ(chart.Save(folder.filePath("chart.png"), kSize, 1), std::nullopt);
  EXPECT_TRUE(reader.Received().starts_with("\x89PNG\r\n\x1a\n"));
  EXPECT_TRUE(std::filesystem::is_fifo(PathOf(folder, "chart.png")));
}

// The window does not freeze on a FIFO that no program reads from: the save is refused at once.
TEST(FileSavingTest, RefusesAFifoThatNoProgramReads) {
  QTemporaryDir folder;
  ASSERT_EQ(mkfifo(PathOf(folder, "chart.svg").c_str(), 0600), 0);
  const QString path = folder.filePath("chart.svg");
  EXPECT_EQ(SmithChart().Save(path, kSize, 1), path + ": cannot write: no program reads from it");
  EXPECT_TRUE(std::filesystem::is_fifo(PathOf(folder, "chart.svg")));
}

TEST(FileSavingTest, ReportsADeviceThatIsFullAndLeavesItAsItWas) {
  QTemporaryDir folder;
  if (!ombrix_testing::MakeFullDevice(PathOf(folder, "full")))
    GTEST_SKIP() << "only root makes a device node";
  std::filesystem::create_symlink("full", PathOf(folder, "chart.svg"));
  const QString path = folder.filePath("chart.svg");
  EXPECT_EQ(SmithChart().Save(path, kSize, 1), path + ": cannot write: No space left on device");
  EXPECT_TRUE(std::filesystem::is_character_file(PathOf(folder, "full")));
  EXPECT_TRUE(std::filesystem::is_symlink(PathOf(folder, "chart.svg")));
  EXPECT_EQ(QDir(folder.path())
                .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList{"chart.svg", "full"}));
}

}  // namespace
}  // namespace ombrix::toolbox
