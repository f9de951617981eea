#include "arithmetic/power_of_ten.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "arithmetic/float_model.h"

namespace ombrix {
namespace {

constexpr long double kInf = std::numeric_limits<long double>::infinity();

long double CorrectlyRoundedPowerOfTen(int n) {
  return std::strtold(("1e" + std::to_string(n)).c_str(), nullptr);
}

TEST(PowerOfTen, ZeroExponentGivesExactlyOne) {
  EXPECT_EQ(PowerOfTen(0), 1);
  EXPECT_EQ(PowerOfTen(-0.0L), 1);
}

// Up to 10^27 every power fits the 64-bit significand, so multiplications alone keep it exact;
// negative exponents are one correctly rounded division.
TEST(PowerOfTen, WholeExponentsAreServedByMultiplicationsAlone) {
  for (int n = 1; n <= 27; ++n) {
    const long double exact = CorrectlyRoundedPowerOfTen(n);
    EXPECT_EQ(PowerOfTen(n), exact) << "10^" << n;
    EXPECT_EQ(PowerOfTen(-n), 1 / exact) << "10^-" << n;
  }
}

// t = e·log2(10) is rounded to 64 bits, so the error of the power grows with |e|.
TEST(PowerOfTen, OtherExponentsGoThroughThePowerOfTwo) {
  constexpr long double kEpsilon = std::numeric_limits<long double>::epsilon();
  for (long double e : {0.5L, -0.5L, 0.3L, -1.25L, 7.77L, -19.9L, 123.456L, -307.65L}) {
    const long double expected = std::pow(10.0L, e);
    const long double tolerance = (2 + 4 * std::fabs(e)) * kEpsilon * expected;
    EXPECT_LE(std::fabs(PowerOfTen(e) - expected), tolerance) << "10^" << e;
  }
}

enum class Outcome { kFinite, kZero, kOverflow, kInvalidOp };

struct RangeCase {
  const char* name;
  long double e;
  Outcome expected;

  friend void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }
};

Outcome RunPowerOfTen(long double e) {
  try {
    const long double power = PowerOfTen(e);
    return power == 0 ? Outcome::kZero : Outcome::kFinite;
  } catch (const EOverflow&) {
    return Outcome::kOverflow;
  } catch (const EInvalidOp&) {
    return Outcome::kInvalidOp;
  }
}

class PowerOfTenRangeTest : public testing::TestWithParam<RangeCase> {};

TEST_P(PowerOfTenRangeTest, FailsOnlyBeyondTheExtendedRange) {
  EXPECT_EQ(RunPowerOfTen(GetParam().e), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, PowerOfTenRangeTest,
    testing::Values(
        // 4096 is the top bit: its base is not squared once more, into 10^8192.
        RangeCase{"whole_4096", 4096, Outcome::kFinite},
        RangeCase{"whole_4932", 4932, Outcome::kFinite},
        RangeCase{"whole_4933", 4933, Outcome::kOverflow},
        RangeCase{"whole_minus_4932", -4932, Outcome::kFinite},
        // The reciprocal of a power formed first: overflow, not underflow.
        RangeCase{"whole_minus_4933", -4933, Outcome::kOverflow},
        RangeCase{"whole_minus_5000", -5000, Outcome::kOverflow},
        RangeCase{"largest_squared_exponent", 2147483647, Outcome::kOverflow},
        RangeCase{"minus_largest_squared_exponent", -2147483647, Outcome::kOverflow},
        // Beyond it a whole exponent goes through the power of two and may underflow.
        RangeCase{"whole_beyond_squaring", 2147483648.0L, Outcome::kOverflow},
        RangeCase{"minus_whole_beyond_squaring", -2147483648.0L, Outcome::kZero},
        RangeCase{"fraction_just_below_the_top", 4932.07L, Outcome::kFinite},
        RangeCase{"fraction_just_above_the_top", 4932.08L, Outcome::kOverflow},
        RangeCase{"fraction_into_subnormals", -4940.5L, Outcome::kFinite},
        RangeCase{"fraction_below_subnormals", -5000.05L, Outcome::kZero},
        RangeCase{"huge", 1e300L, Outcome::kOverflow},
        RangeCase{"minus_huge", -1e300L, Outcome::kZero},
        RangeCase{"inf", kInf, Outcome::kInvalidOp},
        RangeCase{"minus_inf", -kInf, Outcome::kInvalidOp}),
    [](const testing::TestParamInfo<RangeCase>& row) { return row.param.name; });

TEST(PowerOfTen, NearTheTopOfTheRangeStaysCloseToTheTruePower) {
  EXPECT_LE(std::fabs(PowerOfTen(4096) / 1e4096L - 1), 1e-16L);
  EXPECT_LE(std::fabs(PowerOfTen(-4932) / 1e-4932L - 1), 1e-16L);
  EXPECT_LE(std::fabs(PowerOfTen(4932.07L) / std::pow(10.0L, 4932.07L) - 1), 4e-15L);
}

}  // namespace
}  // namespace ombrix
