// The angle of a point against the quadruple-precision arc tangent, and its checked form.
#include "arithmetic/arc_tangent.h"

#include <cmath>
#include <limits>
#include <random>

#include <gtest/gtest.h>
#include <quadmath.h>

#include "arithmetic/float_model.h"

namespace ombrix {
namespace {

// The distance from the quadruple-precision angle in units in the last place of an extended
// value of its size.
long double ErrorInUnits(long double y, long double x) {
  const __float128 reference = atan2q(static_cast<__float128>(y), static_cast<__float128>(x));
  const int digits = std::numeric_limits<long double>::digits;
  const __float128 unit = scalbnq(1, ilogbq(reference) - (digits - 1));
  return static_cast<long double>(fabsq(static_cast<__float128>(PointAngle(y, x)) - reference) /
                                  unit);
}

TEST(PointAngle, StaysWithinSixUnitsOfTheTrueAngleInEveryQuadrant) {
  std::mt19937_64 random(17);
  std::uniform_real_distribution<double> coordinate(-1000, 1000);
  long double worst = 0;
  for (int i = 0; i < 200000; ++i) {
    const long double y = coordinate(random);
    const long double x = coordinate(random);
    worst = std::max(worst, ErrorInUnits(y, x));
  }
  EXPECT_LT(worst, 6);
}

TEST(PointAngle, AxesAndDiagonalsGiveTheirAngles) {
  EXPECT_EQ(PointAngle(0, 1), 0);
  EXPECT_EQ(PointAngle(1, 0), kPi / 2);
  EXPECT_EQ(PointAngle(0, -1), kPi);
  EXPECT_EQ(PointAngle(-0.0L, -1), kPi);  // a short reads +180 degrees, never −180
  EXPECT_EQ(PointAngle(-1, 0), -kPi / 2);
  EXPECT_LT(ErrorInUnits(1, 1), 1);
  EXPECT_EQ(PointAngle(std::numeric_limits<long double>::infinity(), 1), kPi / 2);
  EXPECT_TRUE(std::isnan(PointAngle(std::numeric_limits<long double>::quiet_NaN(), 1)));
}

TEST(ArcTan2, FailsWhereThePointHasNoAngle) {
  const long double inf = std::numeric_limits<long double>::infinity();
  EXPECT_THROW(ArcTan2(0, 0), EInvalidOp);
  EXPECT_THROW(ArcTan2(inf, -inf), EInvalidOp);
  EXPECT_EQ(ArcTan2(1, 0), kPi / 2);
}

}  // namespace
}  // namespace ombrix
