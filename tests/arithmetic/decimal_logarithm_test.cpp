#include "arithmetic/decimal_logarithm.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include <gtest/gtest.h>
#include <quadmath.h>

#include "arithmetic/decimal_scaling.h"

namespace ombrix {
namespace {

constexpr int kLargestDecimalExponent = 4932;
constexpr int kSmallestNormalDecimalExponent = -4931;
// The exponent of the least subnormal, 2^-16445.
constexpr int kSubnormalScale = std::numeric_limits<long double>::min_exponent - 1 -
                                (std::numeric_limits<long double>::digits - 1);

// The entry parser forms 10^k as a product or quotient of powers; the logarithm must still
// give k exactly, so that a level of 10^k in a linear unit cancels to 0 dB where it should.
TEST(DecimalLogarithm, IsExactAtEveryPowerOfTen) {
  for (int k = kSmallestNormalDecimalExponent; k <= kLargestDecimalExponent; ++k) {
    ASSERT_EQ(DecimalLogarithm(ScaleByPowerOfTen(1, k)), k) << "10^" << k;
  }
  EXPECT_FALSE(std::signbit(DecimalLogarithm(1)));
}

// The distance from the quadruple-precision logarithm (113 bits, within one of its units),
// in units in the last place of an extended value of its size.
long double ErrorInUnits(long double x) {
  const long double result = DecimalLogarithm(x);
  const __float128 reference = log10q(static_cast<__float128>(x));
  if (reference == 0) return result == 0 ? 0 : std::numeric_limits<long double>::infinity();
  const int digits = std::numeric_limits<long double>::digits;
  const __float128 unit = scalbnq(1, ilogbq(reference) - (digits - 1));
  return static_cast<long double>(fabsq(static_cast<__float128>(result) - reference) / unit);
}

// Normal values over the whole range, subnormals, values next to 1, where the logarithm is
// smallest and cancellation would show first, and the reduced range [√½, √2) of the series,
// where its truncation and rounding weigh most.
TEST(DecimalLogarithm, StaysWithinHalfAUnitAndAHairOfTheTrueLogarithm) {
  std::mt19937_64 random(20261213);
  std::uniform_int_distribution<int> binary_exponent(
      std::numeric_limits<long double>::min_exponent - 1,
      std::numeric_limits<long double>::max_exponent - 1);
  std::uniform_int_distribution<int> closeness(1, 62);
  std::uniform_real_distribution<long double> reduced(std::sqrt(0.5L), std::sqrt(2.0L));
  for (int i = 0; i < 30000; ++i) {
    const std::uint64_t bits = random();
    // A 64-bit significand at a binary exponent of the normal range, and one below it.
    const long double significand = std::ldexp(static_cast<long double>(bits | 1ULL << 63), -63);
    const long double normal = std::ldexp(significand, binary_exponent(random));
    const long double subnormal = std::ldexp(static_cast<long double>(bits >> 1), kSubnormalScale);
    const long double near_one =
        1 +
        static_cast<long double>(static_cast<std::int64_t>(bits) >> closeness(random)) * 0x1p-63L;
    for (long double x : {normal, subnormal, near_one, reduced(random)}) {
      if (x <= 0) continue;
      ASSERT_LE(ErrorInUnits(x), 0.55L) << std::hexfloat << x;
    }
  }
}

// log10(1 + u) worked at 60 digits with Python's decimal module from the exact value of u.
struct OnePlusCase {
  const char* name;
  long double u;
  long double expected;
};

// Near 0 the sum 1 + u would lose u in part or whole; far out the logarithm is large.
TEST(DecimalLogarithmOfOnePlus, MatchesWorkedValues) {
  constexpr OnePlusCase kCases[] = {
      {"lost_whole_in_one_plus_u", 1e-30L, 4.34294481903251827651128918916387935e-31L},
      {"half_lost_in_one_plus_u", 1e-10L, 4.34294481881537103557413975806950902e-11L},
      {"a_quarter_more", 0.25L, 0.0969100130080564143587833158265209197L},
      {"a_quarter_less", -0.25L, -0.124938736608299953132449886193870744L},
      {"beyond_the_series_below", -0.3L, -0.154901959985743169287783741407363807L},
      {"beyond_the_series_above", 0.5L, 0.176091259055681242081289008530622282L},
      {"four_times", 3, 0.602059991327962390427477789448986054L},
      {"one_beyond_a_power_of_ten", 1e20L, 20.0000000000000000000043429448190325L},
  };
  for (const OnePlusCase& c : kCases) {
    const long double unit = std::ldexp(std::fabs(c.expected), -63);
    EXPECT_LE(std::fabs(DecimalLogarithmOfOnePlus(c.u) - c.expected), unit) << c.name;
  }
}

// The distance of log10(1 + u) from the quadruple-precision log1p(u) / ln 10, in units in the
// last place of an extended value of its size.
long double OnePlusErrorInUnits(long double u) {
  const long double result = DecimalLogarithmOfOnePlus(u);
  const __float128 reference = log1pq(static_cast<__float128>(u)) / logq(10);
  if (reference == 0) return result == 0 ? 0 : std::numeric_limits<long double>::infinity();
  const int digits = std::numeric_limits<long double>::digits;
  const __float128 unit = scalbnq(1, ilogbq(reference) - (digits - 1));
  return static_cast<long double>(fabsq(static_cast<__float128>(result) - reference) / unit);
}

// Small u of every size and sign, u about the edges of the series at √½ − 1 and √2 − 1, and u
// far from 0 on both sides.
TEST(DecimalLogarithmOfOnePlus, StaysWithinHalfAUnitAndAHairOfTheTrueLogarithm) {
  std::mt19937_64 random(20260417);
  std::uniform_int_distribution<int> small_exponent(-16000, -2);
  std::uniform_int_distribution<int> large_exponent(-1, 16000);
  std::uniform_real_distribution<long double> edges(-0.35L, 0.45L);
  std::uniform_real_distribution<long double> towards_minus_one(-1, -0.29L);
  for (int i = 0; i < 30000; ++i) {
    const std::uint64_t bits = random();
    const long double significand = std::ldexp(static_cast<long double>(bits | 1ULL << 63), -63);
    const long double small = std::ldexp(significand, small_exponent(random));
    const long double large = std::ldexp(significand, large_exponent(random));
    for (long double u : {small, -small, large, edges(random), towards_minus_one(random)}) {
      if (u <= -1) continue;
      ASSERT_LE(OnePlusErrorInUnits(u), 0.55L) << std::hexfloat << u;
    }
  }
}

}  // namespace
}  // namespace ombrix
