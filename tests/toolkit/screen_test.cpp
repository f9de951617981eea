#include "toolkit/screen.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include "tests/support/toolkit_testing.h"

namespace ombrix::toolkit {
namespace {

// Qt's offscreen screen is 800 × 800 physical pixels. The suite runs this once more with the
// desktop scaled to 200 %, where Qt's own screen geometry is only 400 × 400.
TEST(ScreenTest, CountsPhysicalPixelsAndOffersTheScreenInLayoutPixels) {
  EXPECT_EQ(Screen().pixelWidth, 800);
  EXPECT_EQ(Screen().availableArea.size() * QGuiApplication::primaryScreen()->devicePixelRatio(),
            QSize(800, 800));
}

TEST(ScreenTest, ReportsAReplacedWidthUntilTheDisplayIsPutBack) {
  {
    const ScreenOverride wide(3840, 2160, 200);
    EXPECT_EQ(Screen().pixelWidth, 3840);
    EXPECT_EQ(Screen().availableArea, QRect(0, 0, 1920, 1080));
    {
      const ScreenOverride narrow(1024, 768);
      EXPECT_EQ(Screen().pixelWidth, 1024);
    }
    EXPECT_EQ(Screen().pixelWidth, 3840);
  }
  EXPECT_EQ(Screen().pixelWidth, 800);
}

}  // namespace
}  // namespace ombrix::toolkit
