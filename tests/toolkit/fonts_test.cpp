/*
 * Tests the conversions between points and pixels at 96 px per inch and the fonts MakeFont builds.
 * Pixels are points × 96/72, rounded, so 8 pt is 10.67 → 11 px, and back again 11 × 0.75 = 8.25 →
 * 8 pt.
 */
#include "toolkit/fonts.h"

#include <QFile>
#include <QFontInfo>
#include <ostream>

#include <gtest/gtest.h>

#include "tests/support/toolkit_testing.h"

namespace ombrix::toolkit {
namespace {

TEST(PointsAndPixelsTest, ConvertAtNinetySixPixelsPerInch) {
  EXPECT_EQ(PointsToPixels(8), 11);
  EXPECT_EQ(PointsToPixels(10), 13);
  EXPECT_EQ(PointsToPixels(12), 16);
  EXPECT_EQ(PixelsToPoints(11), 8);
  EXPECT_EQ(PixelsToPoints(13), 10);
  EXPECT_EQ(PixelsToPoints(16), 12);
}

TEST(MakeFontTest, SetsTheFaceAndPixelHeight) {
  const QFont font = MakeFont("Tahoma", 13);
  EXPECT_EQ(font.family(), "Tahoma");
  EXPECT_EQ(PixelHeight(font), 13);
}

TEST(MakeFontTest, TahomaResolvesToTheFallbackFaceWhereInstalled) {
  // Skipped where that font file is absent, since only then can the face resolve to Tahoma.
  if (!QFile::exists("/usr/share/wine/fonts/tahoma.ttf")) GTEST_SKIP() << "fonts-wine absent";
  EXPECT_EQ(QFontInfo(MakeFont("Tahoma", 16)).family(), "Tahoma");
}

TEST(PixelHeightTest, ConvertsAFontGivenInPoints) {
  QFont font("Tahoma");
  font.setPointSize(12);
  EXPECT_EQ(PixelHeight(font), 16);
}

}  // namespace
}  // namespace ombrix::toolkit
