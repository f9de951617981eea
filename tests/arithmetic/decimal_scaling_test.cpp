/*
 * Checks ScaleByPowerOfTen against the C library's correctly rounded decimal conversion. The first
 * test pins each power held by a single table entry. The second shows that other exponents come
 * from multiplying or dividing by entries in turn, with one rounding per step. The third shows
 * what zero, infinity, underflow and overflow give at the ends of the scale.
 */
#include "arithmetic/decimal_scaling.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "arithmetic/float_model.h"

namespace ombrix {
namespace {

// strtold rounds the text "1e<n>" once to the nearest extended value, giving a reference that does
// not depend on the table.
long double CorrectlyRoundedPowerOfTen(int n) {
  return std::strtold(("1e" + std::to_string(n)).c_str(), nullptr);
}

// Exponents served by exactly one table entry: each entry must be the nearest extended
// value, which the library's correctly rounded decimal conversion gives independently.
TEST(ScaleByPowerOfTen, EachTableEntryIsTheNearestExtendedValue) {
  // 10^0 to 10^31, then multiples of 32 up to 480, then multiples of 512 up to 4608.
  for (int i = 0; i < 32; ++i) {
    EXPECT_EQ(ScaleByPowerOfTen(1, i), CorrectlyRoundedPowerOfTen(i)) << "10^" << i;
  }
  for (int k = 1; k < 16; ++k) {
    EXPECT_EQ(ScaleByPowerOfTen(1, 32 * k), CorrectlyRoundedPowerOfTen(32 * k)) << "10^" << 32 * k;
  }
  for (int j = 1; j < 10; ++j) {
    EXPECT_EQ(ScaleByPowerOfTen(1, 512 * j), CorrectlyRoundedPowerOfTen(512 * j))
        << "10^" << 512 * j;
  }
}

TEST(ScaleByPowerOfTen, MultipliesAndDividesEntryByEntryInTableOrder) {
  // 10^-33 is 1 / 10^1 / 10^32: two roundings, unlike the correctly rounded 1e-33.
  EXPECT_EQ(ScaleByPowerOfTen(1, -33), 1 / 1e1L / 1e32L);
  // 4949 splits as 4608 + 320 + 21, so the subnormal 3e-4940 is multiplied up one entry at a time
  // and must match that same left-to-right chain.
  EXPECT_EQ(ScaleByPowerOfTen(3e-4940L, 4949), 3e-4940L * 1e21L * 1e320L * 1e4608L);
  // A negative exponent divides: 15 / 10 gives 1.5 exactly.
  EXPECT_EQ(ScaleByPowerOfTen(15, -1), 1.5L);
}

TEST(ScaleByPowerOfTen, HandlesTheLimitsOfTheScale) {
  constexpr long double kInf = std::numeric_limits<long double>::infinity();
  // Exponent 5120 gives +infinity even for zero or a negative value, while 5119 leaves zero at 0.
  EXPECT_EQ(ScaleByPowerOfTen(0, 5120), kInf);
  EXPECT_EQ(ScaleByPowerOfTen(-1, 5120), kInf);
  EXPECT_EQ(ScaleByPowerOfTen(5, 0), 5);
  EXPECT_EQ(ScaleByPowerOfTen(kInf, -5120), 0);
  // Far enough down the result underflows quietly to 0; a little less far it stays a subnormal,
  // and neither throws.
  EXPECT_EQ(ScaleByPowerOfTen(1, -5000), 0);
  EXPECT_GT(ScaleByPowerOfTen(1, -4950), 0);  // subnormal, without failure
  EXPECT_EQ(ScaleByPowerOfTen(0, 5119), 0);
  EXPECT_EQ(ScaleByPowerOfTen(-kInf, 3), -kInf);
  // 10^4932 is still finite, but 4933 throws EOverflow. A tiny negative value pushed past the top
  // also throws rather than giving −∞.
  EXPECT_TRUE(std::isfinite(ScaleByPowerOfTen(1, 4932)));
  EXPECT_TRUE(std::isfinite(ScaleByPowerOfTen(std::numeric_limits<long double>::min(), 4949)));
  EXPECT_THROW(ScaleByPowerOfTen(1, 4933), EOverflow);
  EXPECT_THROW(ScaleByPowerOfTen(-1e-100L, 5033), EOverflow);
}

}  // namespace
}  // namespace ombrix
