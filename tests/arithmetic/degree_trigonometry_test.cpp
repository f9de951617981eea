// Cosine and sine in degrees against quadruple-precision ones, and the exact quarter turns.
#include "arithmetic/degree_trigonometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>
#include <quadmath.h>

#include "arithmetic/float_model.h"

namespace ombrix {
namespace {

// π in quadruple precision, within half a unit of its last place.
const __float128 kQuadruplePi = acosq(-1);

struct Reference {
  __float128 cosine;
  __float128 sine;
};

// cos and sin in quadruple precision. The angle is taken apart into 90·q + t exactly (a
// remainder is exact in any precision) so that the result near a zero keeps its digits.
Reference QuadrupleReference(long double degrees) {
  int quotient = 0;
  const __float128 rest = remquoq(static_cast<__float128>(degrees), 90, &quotient);
  const __float128 radians = rest * kQuadruplePi / 180;
  const __float128 c = cosq(radians);
  const __float128 s = sinq(radians);
  switch (quotient & 3) {
    case 0:
      return {c, s};
    case 1:
      return {-s, c};
    case 2:
      return {-c, -s};
    default:
      return {s, -c};
  }
}

// The distance of a result from the reference in units in the last place of an extended
// value of the reference's size.
long double ErrorInUnits(long double result, __float128 reference) {
  const int digits = std::numeric_limits<long double>::digits;
  const __float128 unit = scalbnq(1, ilogbq(reference) - (digits - 1));
  return static_cast<long double>(fabsq(static_cast<__float128>(result) - reference) / unit);
}

long double WorstErrorOver(const std::vector<long double>& angles) {
  long double worst = 0;
  for (const long double degrees : angles) {
    const Reference reference = QuadrupleReference(degrees);
    worst = std::max(worst, ErrorInUnits(CosDegrees(degrees), reference.cosine));
    worst = std::max(worst, ErrorInUnits(SinDegrees(degrees), reference.sine));
  }
  return worst;
}

TEST(DegreeTrigonometry, StaysWithinTwoUnitsOverManyTurns) {
  std::mt19937_64 random(29);
  std::uniform_real_distribution<long double> turn(-720, 720);
  std::uniform_real_distribution<long double> far(-1e9L, 1e9L);
  std::vector<long double> angles;
  for (int i = 0; i < 200000; ++i) {
    angles.push_back(turn(random));
    angles.push_back(far(random));
  }
  EXPECT_LT(WorstErrorOver(angles), 2);
}

TEST(DegreeTrigonometry, KeepsTheDigitsOfResultsNearZero) {
  // Just beside each quarter turn one of the two is tiny, and must still be right to its last
  // place.
  std::vector<long double> angles;
  for (int quarter = -8; quarter <= 8; ++quarter) {
    for (long double offset = 1e-15L; offset < 10; offset *= 3.7L) {
      angles.push_back(90.0L * quarter + offset);
      angles.push_back(90.0L * quarter - offset);
    }
  }
  EXPECT_LT(WorstErrorOver(angles), 2);
}

TEST(DegreeTrigonometry, GivesExactValuesOnTheAxes) {
  struct Axis {
    long double degrees;
    long double cosine;
    long double sine;
  };
  for (const Axis& axis : {Axis{0, 1, 0}, Axis{90, 0, 1}, Axis{180, -1, 0}, Axis{270, 0, -1},
                           Axis{-90, 0, -1}, Axis{-180, -1, 0}, Axis{-0.0L, 1, 0},
                           Axis{360 * 0x1p50L, 1, 0}, Axis{-90 - 360 * 0x1p50L, 0, -1}}) {
    const long double cosine = CosDegrees(axis.degrees);
    const long double sine = SinDegrees(axis.degrees);
    EXPECT_EQ(cosine, axis.cosine) << axis.degrees;
    EXPECT_EQ(sine, axis.sine) << axis.degrees;
    // a zero is +0, so that an angle taken of it afterwards does not turn to −180
    EXPECT_FALSE(cosine == 0 && std::signbit(cosine)) << axis.degrees;
    EXPECT_FALSE(sine == 0 && std::signbit(sine)) << axis.degrees;
  }
}

TEST(DegreeTrigonometry, RefusesAnInfiniteAngle) {
  const long double inf = std::numeric_limits<long double>::infinity();
  EXPECT_THROW(CosDegrees(inf), EInvalidOp);
  EXPECT_THROW(SinDegrees(-inf), EInvalidOp);
  EXPECT_TRUE(std::isnan(SinDegrees(std::numeric_limits<long double>::quiet_NaN())));
}

}  // namespace
}  // namespace ombrix
