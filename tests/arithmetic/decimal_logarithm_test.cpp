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

}  // namespace
}  // namespace ombrix
