#include "toolkit/screen.h"

#include <gtest/gtest.h>

namespace ombrix::toolkit {
namespace {

// Qt's offscreen screen is 800 physical pixels wide. The suite runs this once more with the
// desktop scaled to 200 %, where Qt's own screen geometry is only 400 wide.
TEST(ScreenTest, CountsPhysicalPixels) {
  EXPECT_EQ(ScreenPixelWidth(), 800);
}

}  // namespace
}  // namespace ombrix::toolkit
