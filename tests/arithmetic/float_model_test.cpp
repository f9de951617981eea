/*
 * Checks the program's checked floating-point operations. A parameterised table runs each
 * operation through a wrapper that turns its outcome into a value or one of three exception kinds,
 * and each failing operand sits beside neighbours that must pass. Further tests pin the values and
 * signs of passing results, the tie rule of RoundToInteger, NaN passing through, the exception
 * texts and the full stop added by UnguardedFailureText. The last tests cover TextOrInf and how
 * ConfigureFloatingPointUnit resets the x87 control word and flags.
 */
#include "arithmetic/float_model.h"

#include <cfenv>
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include <fpu_control.h>
#include <gtest/gtest.h>

namespace ombrix {
namespace {

constexpr long double kInf = std::numeric_limits<long double>::infinity();
constexpr long double kMax = std::numeric_limits<long double>::max();
// This is the least normal value, not denorm_min, so Mul(kMinNormal, kMinNormal) underflows far
// below the range and must still count as a plain value.
constexpr long double kMinNormal = std::numeric_limits<long double>::min();

// Lets the long long result of RoundToInteger fit the long double table. By the table, NaN,
// infinity and anything that rounds outside the long long range throw EInvalidOp.
long double Whole(long double x) {
  return static_cast<long double>(RoundToInteger(x));
}

// One member per exception kind the table tells apart. Any other exception escapes RunOperation
// and fails the test as an uncaught exception.
enum class Outcome { kValue, kInvalidOp, kZeroDivide, kOverflow };

// value is written only when the operation returns; on a throw it keeps whatever the caller set.
Outcome RunOperation(const std::function<long double()>& operation, long double& value) {
  try {
    value = operation();
    return Outcome::kValue;
  } catch (const EInvalidOp&) {
    return Outcome::kInvalidOp;
  } catch (const EZeroDivide&) {
    return Outcome::kZeroDivide;
  } catch (const EOverflow&) {
    return Outcome::kOverflow;
  }
}

// The table's name generator uses name, so each name must be a distinct identifier of letters,
// digits and underscores.
struct OperationCase {
  const char* name;
  std::function<long double()> operation;
  Outcome expected;

  // Makes failure messages show the case name instead of the bytes of the std::function.
  friend void PrintTo(const OperationCase& c, std::ostream* os) { *os << c.name; }
};

// Carries no state of its own; it only binds OperationCase as the parameter type.
class CheckedOperationTest : public testing::TestWithParam<OperationCase> {};

// Only the kind of outcome is compared. KeepSignsAndValuesOfWhatPasses checks the values
// separately.
TEST_P(CheckedOperationTest, FailsExactlyWhereTheModelSays) {
  // A sink for the result, which this test does not read.
  long double value = 0;
  EXPECT_EQ(RunOperation(GetParam().operation, value), GetParam().expected);
}

// Each failing case sits beside the neighbours that must pass.
INSTANTIATE_TEST_SUITE_P(
    FailureTable, CheckedOperationTest,
    testing::Values(
        OperationCase{"one_div_zero", [] { return Div(1, 0); }, Outcome::kZeroDivide},
        OperationCase{"minus_one_div_minus_zero", [] { return Div(-1, -0.0L); },
                      Outcome::kZeroDivide},
        OperationCase{"zero_div_zero", [] { return Div(0, 0); }, Outcome::kInvalidOp},
        OperationCase{"inf_div_inf", [] { return Div(kInf, -kInf); }, Outcome::kInvalidOp},
        OperationCase{"inf_div_zero", [] { return Div(kInf, 0); }, Outcome::kValue},
        OperationCase{"zero_div_inf", [] { return Div(0, kInf); }, Outcome::kValue},
        OperationCase{"max_div_tiny", [] { return Div(kMax, 0.5L); }, Outcome::kOverflow},
        OperationCase{"tiny_div_max", [] { return Div(kMinNormal, kMax); }, Outcome::kValue},
        OperationCase{"inf_minus_inf", [] { return Sub(kInf, kInf); }, Outcome::kInvalidOp},
        OperationCase{"inf_plus_minus_inf", [] { return Add(kInf, -kInf); }, Outcome::kInvalidOp},
        OperationCase{"inf_plus_inf", [] { return Add(kInf, kInf); }, Outcome::kValue},
        OperationCase{"inf_minus_max", [] { return Sub(kInf, kMax); }, Outcome::kValue},
        OperationCase{"max_plus_max", [] { return Add(kMax, kMax); }, Outcome::kOverflow},
        OperationCase{"minus_max_minus_max", [] { return Sub(-kMax, kMax); }, Outcome::kOverflow},
        OperationCase{"zero_times_inf", [] { return Mul(0, kInf); }, Outcome::kInvalidOp},
        OperationCase{"minus_inf_times_zero", [] { return Mul(-kInf, 0); }, Outcome::kInvalidOp},
        OperationCase{"inf_times_tiny", [] { return Mul(kInf, kMinNormal); }, Outcome::kValue},
        OperationCase{"max_times_two", [] { return Mul(kMax, 2); }, Outcome::kOverflow},
        OperationCase{"tiny_times_tiny", [] { return Mul(kMinNormal, kMinNormal); },
                      Outcome::kValue},
        OperationCase{"log10_zero", [] { return Log10(0); }, Outcome::kZeroDivide},
        OperationCase{"log10_minus_zero", [] { return Log10(-0.0L); }, Outcome::kZeroDivide},
        OperationCase{"log10_negative", [] { return Log10(-1e-30L); }, Outcome::kInvalidOp},
        OperationCase{"log10_minus_inf", [] { return Log10(-kInf); }, Outcome::kInvalidOp},
        OperationCase{"log10_inf", [] { return Log10(kInf); }, Outcome::kValue},
        OperationCase{"log10_subnormal", [] { return Log10(kMinNormal / 4); }, Outcome::kValue},
        // Where the toolbox takes the log of zero as −∞, a negative operand still fails.
        OperationCase{"log10_zero_as_minus_inf",
                      [] { return Log10(-0.0L, LogOfZero::kIsMinusInfinity); }, Outcome::kValue},
        OperationCase{"log10_zero_failing", [] { return Log10(0, LogOfZero::kFails); },
                      Outcome::kZeroDivide},
        OperationCase{"log10_negative_beside_minus_inf",
                      [] { return Log10(-1e-30L, LogOfZero::kIsMinusInfinity); },
                      Outcome::kInvalidOp},
        OperationCase{"log10_one_plus_minus_one", [] { return Log10OnePlus(-1); },
                      Outcome::kZeroDivide},
        OperationCase{"log10_one_plus_below_minus_one", [] { return Log10OnePlus(-1 - 0x1p-63L); },
                      Outcome::kInvalidOp},
        OperationCase{"log10_one_plus_just_above_minus_one",
                      [] { return Log10OnePlus(-1 + 0x1p-64L); }, Outcome::kValue},
        OperationCase{"log10_one_plus_inf", [] { return Log10OnePlus(kInf); }, Outcome::kValue},
        OperationCase{"sqrt_negative", [] { return Sqrt(-1); }, Outcome::kInvalidOp},
        OperationCase{"sqrt_minus_inf", [] { return Sqrt(-kInf); }, Outcome::kInvalidOp},
        OperationCase{"sqrt_minus_zero", [] { return Sqrt(-0.0L); }, Outcome::kValue},
        OperationCase{"exp2_of_largest_exponent", [] { return Exp2(16383.9L); }, Outcome::kValue},
        OperationCase{"exp2_beyond_range", [] { return Exp2(16384); }, Outcome::kOverflow},
        OperationCase{"exp2_far_below_range", [] { return Exp2(-20000); }, Outcome::kValue},
        OperationCase{"exp2_inf", [] { return Exp2(kInf); }, Outcome::kValue},
        OperationCase{"scale_to_largest_binade", [] { return ScaleByPowerOfTwo(1.5L, 16383); },
                      Outcome::kValue},
        OperationCase{"scale_beyond_range", [] { return ScaleByPowerOfTwo(1, 16384); },
                      Outcome::kOverflow},
        OperationCase{"scale_negative_beyond_range", [] { return ScaleByPowerOfTwo(-0.5L, 16385); },
                      Outcome::kOverflow},
        OperationCase{"scale_subnormal_far_up",
                      [] { return ScaleByPowerOfTwo(kMinNormal / 8, 1e300L); }, Outcome::kOverflow},
        OperationCase{"scale_far_down", [] { return ScaleByPowerOfTwo(kMax, -1e300L); },
                      Outcome::kValue},
        OperationCase{"scale_zero_far_up", [] { return ScaleByPowerOfTwo(0, 1e300L); },
                      Outcome::kValue},
        OperationCase{"scale_inf_far_down", [] { return ScaleByPowerOfTwo(kInf, -1e300L); },
                      Outcome::kValue},
        OperationCase{"double_of_1e400", [] { return RoundToDouble(1e400L); }, Outcome::kOverflow},
        OperationCase{"double_of_minus_1e400", [] { return RoundToDouble(-1e400L); },
                      Outcome::kOverflow},
        OperationCase{"double_of_1e_minus_400", [] { return RoundToDouble(1e-400L); },
                      Outcome::kValue},
        OperationCase{"double_of_inf", [] { return RoundToDouble(-kInf); }, Outcome::kValue},
        // Within half a unit above the largest double, storing rounds down to it; at the
        // half the tie goes to the even neighbour, which lies beyond the range.
        OperationCase{"double_of_max_plus_quarter_unit",
                      [] { return RoundToDouble(std::numeric_limits<double>::max() + 0x1p969L); },
                      Outcome::kValue},
        OperationCase{"double_of_max_plus_half_unit",
                      [] { return RoundToDouble(std::numeric_limits<double>::max() + 0x1p970L); },
                      Outcome::kOverflow},
        OperationCase{"integer_of_nan",
                      [] { return Whole(std::numeric_limits<long double>::quiet_NaN()); },
                      Outcome::kInvalidOp},
        OperationCase{"integer_of_inf", [] { return Whole(kInf); }, Outcome::kInvalidOp},
        OperationCase{"integer_of_2_pow_63", [] { return Whole(0x1p63L); }, Outcome::kInvalidOp},
        OperationCase{"integer_of_largest", [] { return Whole(0x1p63L - 1); }, Outcome::kValue},
        // Halfway below 2^63 the even neighbour is 2^63 itself.
        OperationCase{"integer_of_2_pow_63_minus_half", [] { return Whole(0x1p63L - 0.5L); },
                      Outcome::kInvalidOp},
        OperationCase{"integer_of_minus_2_pow_63", [] { return Whole(-0x1p63L); }, Outcome::kValue},
        OperationCase{"integer_of_minus_2_pow_63_minus_one", [] { return Whole(-0x1p63L - 1); },
                      Outcome::kInvalidOp}),
    [](const testing::TestParamInfo<OperationCase>& row) { return row.param.name; });

TEST(CheckedOperations, KeepSignsAndValuesOfWhatPasses) {
  // Infinity over −0 is a signed infinity, not a failure, and the square root of −0 keeps its
  // minus sign.
  EXPECT_EQ(Div(kInf, -0.0L), -kInf);
  EXPECT_TRUE(std::signbit(Sqrt(-0.0L)));
  EXPECT_EQ(Log10(kInf), kInf);
  // log10 of 1000 must be exactly 3, with no rounding error, under either treatment of zero.
  EXPECT_EQ(Log10(1000), 3);
  EXPECT_EQ(Log10(0, LogOfZero::kIsMinusInfinity), -kInf);
  EXPECT_EQ(Log10(1000, LogOfZero::kIsMinusInfinity), 3);
  EXPECT_EQ(Log10OnePlus(kInf), kInf);
  // log10(1 + 9) = log10(10), which must come out as exactly 1.
  EXPECT_EQ(Log10OnePlus(9), 1);
  // 1e-400 lies below the double range and underflows to +0 without an exception. 0.1L rounds to
  // the same double as the literal 0.1.
  EXPECT_EQ(RoundToDouble(1e-400L), 0.0);
  EXPECT_EQ(RoundToDouble(0.1L), 0.1);
  EXPECT_EQ(Exp2(-kInf), 0);
  EXPECT_EQ(Exp2(-20000), 0);
  // Values in [1, 2) have a unit of 2^-63 in the last place, so 0x1p-62 is two units.
  EXPECT_LE(std::fabs(Exp2(0.5L) - std::sqrt(2.0L)), 0x1p-62L);  // within two units
  EXPECT_EQ(ScaleByPowerOfTwo(-3, 2), -12);
  EXPECT_EQ(ScaleByPowerOfTwo(kMax, -1e300L), 0);
  EXPECT_EQ(ScaleByPowerOfTwo(kInf, -1e300L), kInf);
  // Below the normal range the result is rounded once, ties to even.
  EXPECT_EQ(ScaleByPowerOfTwo(1, -16445), std::numeric_limits<long double>::denorm_min());
  // 2^-16446 is exactly half the least subnormal, and the tie goes to the even neighbour 0.
  // 3·2^-16446 is 1.5 units, and that tie goes up to the even 2 units.
  EXPECT_EQ(ScaleByPowerOfTwo(1, -16446), 0);
  EXPECT_EQ(ScaleByPowerOfTwo(3, -16446), 2 * std::numeric_limits<long double>::denorm_min());
}

TEST(RoundToInteger, SendsOnlyExactHalvesToTheEvenNeighbour) {
  // The tie rule in action: 12.5 goes to 12, 13.5 to 14 and −2.5 to −2, while −1.5 goes to −2.
  EXPECT_EQ(RoundToInteger(12.5L), 12);
  EXPECT_EQ(RoundToInteger(13.5L), 14);
  EXPECT_EQ(RoundToInteger(102.5L), 102);
  EXPECT_EQ(RoundToInteger(-0.5L), 0);
  EXPECT_EQ(RoundToInteger(-1.5L), -2);
  EXPECT_EQ(RoundToInteger(-2.5L), -2);
  EXPECT_EQ(RoundToInteger(12.5L + 0x1p-59L), 13);  // one unit above the half
  // In [64, 128) a unit is 2^-57, so this value lies one unit below the half and rounds down to
  // 117.
  EXPECT_EQ(RoundToInteger(117.5L - 0x1p-57L), 117);
  EXPECT_EQ(RoundToInteger(-0.4L), 0);
  // At 2^62 a unit is 0.5, so 2^62 + 0.5 is an exact half and goes to the even neighbour 2^62.
  EXPECT_EQ(RoundToInteger(0x1p62L + 0.5L), 1LL << 62);
  // −2^63 is exactly the least long long, so it converts without failure, unlike 2^63 in the
  // table.
  EXPECT_EQ(RoundToInteger(-0x1p63L), std::numeric_limits<long long>::min());
}

// A NaN operand comes back as NaN instead of throwing. This holds even for Div(nan, 0) and
// Mul(nan, inf), whose counterparts with ordinary operands fail.
TEST(CheckedOperations, LetNaNOperandsThrough) {
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  EXPECT_TRUE(std::isnan(Add(nan, 1)));
  EXPECT_TRUE(std::isnan(Mul(nan, kInf)));
  EXPECT_TRUE(std::isnan(Div(nan, 0)));
  EXPECT_TRUE(std::isnan(Log10(nan)));
  EXPECT_TRUE(std::isnan(RoundToDouble(nan)));
  EXPECT_TRUE(std::isnan(Exp2(nan)));
  EXPECT_TRUE(std::isnan(ScaleByPowerOfTwo(nan, 3)));
  EXPECT_TRUE(std::isnan(ScaleByPowerOfTwo(1, nan)));
}

// The what() texts are fixed strings the program shows as they stand; UnguardedFailureText below
// is tested on one of them.
TEST(ErrorMessages, AreTheProgramsOwn) {
  EXPECT_STREQ(EInvalidOp().what(), "Invalid floating point operation");
  EXPECT_STREQ(EZeroDivide().what(), "Floating point division by zero");
  EXPECT_STREQ(EOverflow().what(), "Floating point overflow");
}

// Going by the cases, a full stop is added only when the last character sorts after '.', and an
// empty text stays empty.
TEST(UnguardedFailureText, AppendsAFullStopAfterCharactersSortingAfterIt) {
  EXPECT_EQ(UnguardedFailureText(EOverflow().what()), "Floating point overflow.");
  EXPECT_EQ(UnguardedFailureText("Done."), "Done.");
  EXPECT_EQ(UnguardedFailureText("Really!"), "Really!");  // "!" sorts before "."
  EXPECT_EQ(UnguardedFailureText("Path/"), "Path/.");     // "/" sorts right after "."
  EXPECT_EQ(UnguardedFailureText(""), "");
}

TEST(TextOrInf, TurnsFailuresIntoInfAndPassesTextsThrough) {
  // TextOrInf returns the callable's text when it succeeds, and "INF" when it throws, as Div(1, 0)
  // does with EZeroDivide.
  EXPECT_EQ(TextOrInf([] { return std::to_string(RoundToDouble(Log10(100))); }), "2.000000");
  EXPECT_EQ(TextOrInf([]() -> std::string { return std::to_string(Div(1, 0)); }), "INF");
}

TEST(ConfigureFloatingPointUnit, RestoresExtendedPrecisionAndRoundingToNearest) {
  // Single precision, rounding upward, and 0x3f setting the six x87 exception-mask bits. The call
  // below must undo the first two.
  fpu_control_t singlePrecisionRoundingUp = _FPU_SINGLE | _FPU_RC_UP | 0x3f;
  _FPU_SETCW(singlePrecisionRoundingUp);
  // A pending divide-by-zero flag, which the call must clear.
  std::feraiseexcept(FE_DIVBYZERO);

  ConfigureFloatingPointUnit();

  EXPECT_FALSE(std::fetestexcept(FE_ALL_EXCEPT));
  EXPECT_EQ(std::fegetround(), FE_TONEAREST);
  // volatile makes the division happen at run time under the control word just set, rather than
  // being folded at compile time. With single precision or upward rounding, the quotient's last
  // bits would differ.
  volatile long double three = 3;
  EXPECT_EQ(1 / three, 0x1.5555555555555556p-2L);  // 64 bits, the last one rounded to nearest
}

}  // namespace
}  // namespace ombrix
