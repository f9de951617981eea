#include "toolkit/screen.h"

#include <gtest/gtest.h>

#include "tests/support/toolkit_testing.h"

namespace ombrix::toolkit {
namespace {

// Qt's offscreen screen is 800 physical pixels wide. The suite runs this once more with the
// desktop scaled to 200 %, where Qt's own screen geometry is only 400 wide.
TEST(ScreenTest, CountsPhysicalPixels) {
  EXPECT_EQ(ScreenPixelWidth(), 800);
}

TEST(ScreenTest, ReportsAReplacedWidthUntilTheDisplayIsPutBack) {
  {
    const ScreenWidthOverride wide(3840);
    EXPECT_EQ(ScreenPixelWidth(), 3840);
    {
      const ScreenWidthOverride narrow(1024);
      EXPECT_EQ(ScreenPixelWidth(), 1024);
    }
    EXPECT_EQ(ScreenPixelWidth(), 3840);
  }
  EXPECT_EQ(ScreenPixelWidth(), 800);
}

}  // namespace
}  // namespace ombrix::toolkit
