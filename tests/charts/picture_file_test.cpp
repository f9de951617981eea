// How a picture reaches its file: drawn in the layout asked for, and written by the program's
// rule for its files (files/file_output.h) into a FIFO in place, over a regular file whole, or
// not at all, with the reason.
#include "charts/picture_file.h"

#include <QFile>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "charts/offscreen_application.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/special_files.h"

namespace ombrix::charts {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// A blue square in the top left quarter of white paper; the rectangles it was asked to paint.
class SquarePainting {
 public:
  PaintPicture Paint() {
    return [this](QPainter& painter, const QRectF& bounds) {
      painted_.push_back(bounds);
      painter.fillRect(bounds, Qt::white);
      painter.fillRect(QRectF(0, 0, bounds.width() / 2, bounds.height() / 2), Qt::blue);
    };
  }
  const std::vector<QRectF>& Painted() const { return painted_; }

 private:
  std::vector<QRectF> painted_;
};

using PictureFileTest = ombrix_testing::ScratchFolderTest;

constexpr PictureLayout kSmall{{200, 100}, 1.5};

TEST_F(PictureFileTest, DrawsTheLayoutAsAnSvgOrAsAPngOfItsPixelRatio) {
  SquarePainting square;
  ASSERT_EQ(WritePictureFile(PathOf("square.png"), kSmall, square.Paint()), std::nullopt);
  ASSERT_EQ(WritePictureFile(PathOf("square.SVG"), kSmall, square.Paint(), {"a & b"}),
            std::nullopt);
  EXPECT_EQ(square.Painted(), (std::vector<QRectF>(2, QRectF(0, 0, 200, 100))));

  const QImage png(QString::fromStdString(PathOf("square.png")));
  ASSERT_EQ(png.size(), QSize(300, 150));
  EXPECT_EQ(png.pixelColor(10, 10), QColor(Qt::blue));
  EXPECT_EQ(png.pixelColor(290, 140), QColor(Qt::white));
  const std::string svg = Contents(PathOf("square.SVG"));
  EXPECT_THAT(svg, HasSubstr("viewBox=\"0 0 200 100\""));
  EXPECT_THAT(svg, HasSubstr("<title>a &amp; b</title>"));
}

TEST_F(PictureFileTest, WritesIntoAFifoWhichStaysAFifo) {
  ombrix_testing::FifoReader reader(folder_ / "square.svg");
  ASSERT_TRUE(reader.Ready());
  SquarePainting square;
  ASSERT_EQ(WritePictureFile(PathOf("square.svg"), kSmall, square.Paint()), std::nullopt);
  EXPECT_THAT(reader.Received(), HasSubstr("</svg>"));
  EXPECT_TRUE(std::filesystem::is_fifo(folder_ / "square.svg"));
  EXPECT_EQ(Entries(), std::vector<std::string>{"square.svg"});
}

TEST_F(PictureFileTest, RefusesAFifoWithoutAReaderWhenNotToWait) {
  ASSERT_EQ(mkfifo(PathOf("square.png").c_str(), 0600), 0);
  SquarePainting square;
  EXPECT_EQ(WritePictureFile(PathOf("square.png"), kSmall, square.Paint(),
                             {{}, files::FifoReader::kRefuseWithout}),
            PathOf("square.png") + ": cannot write: no program reads from it");
}

TEST_F(PictureFileTest, ReplacesAFileThatIsThereWhole) {
  const std::string path = PathOf("square.png");
  std::ofstream(path) << std::string(1'000'000, 'x');
  SquarePainting square;
  ASSERT_EQ(WritePictureFile(path, kSmall, square.Paint()), std::nullopt);
  const std::string written = Contents(path);
  EXPECT_THAT(written, StartsWith("\x89PNG\r\n\x1a\n"));
  EXPECT_LT(written.size(), 100'000U);
  EXPECT_EQ(Entries(), std::vector<std::string>{"square.png"});
}

// Root writes anywhere: the write is tried with nobody's rights, in an application made
// before, since Qt refuses to make one for a program whose rights differ from its user's.
TEST_F(PictureFileTest, AReadOnlyFolderRefusesAndKeepsItsFile) {
  const OffscreenApplication application;
  std::filesystem::create_directory(folder_ / "read-only");
  std::ofstream(PathOf("read-only/square.svg")) << "the old picture";
  ASSERT_EQ(chmod(PathOf("read-only").c_str(), 0555), 0);
  ASSERT_EQ(chmod(folder_.c_str(), 0755), 0);
  constexpr uid_t kNobody = 65534;
  const bool root = geteuid() == 0;
  for (const std::string name : {"read-only/square.svg", "read-only/new.png"}) {
    SquarePainting square;
    ASSERT_TRUE(!root || seteuid(kNobody) == 0);
    const std::optional<std::string> error = WritePictureFile(PathOf(name), kSmall, square.Paint());
    ASSERT_TRUE(!root || seteuid(0) == 0);
    EXPECT_EQ(error, PathOf(name) + ": cannot write: Permission denied");
  }
  EXPECT_EQ(Contents(PathOf("read-only/square.svg")), "the old picture");
  EXPECT_EQ(Entries("read-only"), std::vector<std::string>{"square.svg"});
}

TEST_F(PictureFileTest, APathThatCannotBeWrittenIsReportedAndLeavesNoFile) {
  std::filesystem::create_directory(folder_ / "taken.png");
  for (const std::string& path : {PathOf("missing/square.svg"), PathOf("taken.png")}) {
    SquarePainting square;
    const std::optional<std::string> error = WritePictureFile(path, kSmall, square.Paint());
    ASSERT_TRUE(error.has_value()) << path;
    EXPECT_THAT(*error, StartsWith(path + ": cannot write: "));
    EXPECT_EQ(Entries(), std::vector<std::string>{"taken.png"});
  }
}

}  // namespace
}  // namespace ombrix::charts
