/*
 * Checks that Evaluate computes a formula step by step, rounding and ordering exactly as the same
 * arithmetic written out with the checked Add, Sub, Mul, Div, Log10, Sqrt and PowerOfTen. Evaluate
 * fills the formula's placeholders with a level and an impedance, and it raises whatever the
 * failing step raises. SharedStepEvaluator is built once for a level and an impedance and then
 * applied to several formulas. For each formula it must give the same result as a fresh Evaluate,
 * reuse common steps, and keep a failure out of formulas that do not contain the failing step.
 */
#include "arithmetic/level_formula.h"

#include <functional>
#include <ostream>

#include <gtest/gtest.h>

#include "arithmetic/float_model.h"
#include "arithmetic/power_of_ten.h"

namespace ombrix::level_formula {
namespace {

// Constants must be whole numbers or extended literals; a double literal does not compile.
template <typename T>
concept AcceptedConstant = requires(T c) {
  // All three placements must compile for int and long double and be rejected for double; the
  // static_asserts check this at compile time.
  x* c;
  x - c;
  c* x;
};
static_assert(AcceptedConstant<int>);
static_assert(AcceptedConstant<long double>);
static_assert(!AcceptedConstant<double>);

struct FormulaCase {
  const char* name;
  Formula formula;
  // The same formula written out in checked operations, for the level v at the impedance z.
  std::function<long double(long double v, long double z)> byHand;

  friend void PrintTo(const FormulaCase& c, std::ostream* os) { *os << c.name; }
};

class FormulaTest : public testing::TestWithParam<FormulaCase> {};

// Bit for bit: each step rounds where the formula as written rounds, in the same order.
TEST_P(FormulaTest, EvaluatesStepByStepFromLeftToRight) {
  for (long double v : {7.3L, 123.456L, 0.0271L}) {
    for (long double z : {50.0L, 0.75L, 377.0L}) {
      EXPECT_EQ(Evaluate(GetParam().formula, v, z), GetParam().byHand(v, z))
          << "x = " << v << ", Z = " << z;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfStep, FormulaTest,
    testing::Values(
        FormulaCase{"bare_value", x, [](long double v, long double) { return v; }},
        FormulaCase{"offsets_and_log_impedance", x - 20 * L + 60,
                    [](long double v, long double z) {
                      // Grouped from the left, (x − 20·L) + 60, which matches the Add of a Sub
                      // below.
                      return Add(Sub(v, Mul(20, ombrix::Log10(z))), 60);
                    }},
        FormulaCase{"log_impedance_added", x + 10 * L - 90,
                    [](long double v, long double z) {
                      return Sub(Add(v, Mul(10, ombrix::Log10(z))), 90);
                    }},
        FormulaCase{"decibels_of_a_linear_value", 20 * Log10(x) - 20 * L - 120,
                    [](long double v, long double z) {
                      return Sub(Sub(Mul(20, ombrix::Log10(v)), Mul(20, ombrix::Log10(z))), 120);
                    }},
        FormulaCase{"log_of_a_product", 10 * Log10(x* Z) + 90,
                    [](long double v, long double z) {
                      return Add(Mul(10, ombrix::Log10(Mul(v, z))), 90);
                    }},
        FormulaCase{"log_of_a_quotient", 10 * Log10(x / Z) - 30,
                    [](long double v, long double z) {
                      return Sub(Mul(10, ombrix::Log10(Div(v, z))), 30);
                    }},
        FormulaCase{"power_of_ten", Pow10((x - 20 * L - 60) / 20),
                    [](long double v, long double z) {
                      return PowerOfTen(Div(Sub(Sub(v, Mul(20, ombrix::Log10(z))), 60), 20));
                    }},
        FormulaCase{"squared_power_of_ten", Squared(Pow10(x / 20)) / Z * 1e-9L,
                    [](long double v, long double z) {
                      // Squared takes the power of ten once and multiplies it by itself, so the
                      // twin reuses one power rather than computing it twice.
                      const long double power = PowerOfTen(Div(v, 20));
                      return Mul(Div(Mul(power, power), z), 1e-9L);
                    }},
        FormulaCase{"root_of_a_power", Sqrt(Pow10(x / 10) / Z * 1e-12L) * 1e6L,
                    [](long double v, long double z) {
                      return Mul(ombrix::Sqrt(Mul(Div(PowerOfTen(Div(v, 10)), z), 1e-12L)), 1e6L);
                    }},
        FormulaCase{"value_times_itself", x* x* Z * 1e-3L,
                    [](long double v, long double z) { return Mul(Mul(Mul(v, v), z), 1e-3L); }}),
    [](const testing::TestParamInfo<FormulaCase>& row) { return row.param.name; });

TEST(Formula, TakesTheLogarithmOfTheImpedanceOnlyWhereItIsWritten) {
  // At z = 0, x − 60 gives 10 − 60 = −50 and sqrt(4·0) gives 0. Only the formulas that write L
  // raise at a zero or negative impedance.
  EXPECT_EQ(Evaluate(x - 60, 10, 0), -50);
  EXPECT_EQ(Evaluate(Sqrt(x * Z), 4, 0), 0);
  EXPECT_THROW(Evaluate(x - 20 * L, 10, 0), EZeroDivide);
  EXPECT_THROW(Evaluate(x + 10 * L, 10, -50), EInvalidOp);
}

TEST(Formula, RaisesWhereTheFailingStepRaises) {
  EXPECT_THROW(Evaluate(x / Z, 1, 0), EZeroDivide);
  EXPECT_THROW(Evaluate(20 * Log10(x), 0, 50), EZeroDivide);
  EXPECT_THROW(Evaluate(Sqrt(x * Z), 4, -50), EInvalidOp);
  // 200000/20 = 10000, and 10^10000 is past the double range.
  EXPECT_THROW(Evaluate(Pow10(x / 20), 200000, 50), EOverflow);
}

// A formula after a failed one goes on from the steps that completed, and a failing log10(Z)
// fails again in every formula that takes it, but in no other.
TEST(SharedStepEvaluator, GoesOnFromTheStepsThatCompletedBeforeAFailure) {
  SharedStepEvaluator atNegativeImpedance(4, -50);
  // At Z = −50 the product x·Z is −200. The square root fails, and fails again when asked a second
  // time, yet the product itself stays usable for the next two formulas.
  EXPECT_THROW(atNegativeImpedance(Sqrt(x * Z) * 1e3L), EInvalidOp);
  EXPECT_THROW(atNegativeImpedance(Sqrt(x * Z)), EInvalidOp);
  EXPECT_EQ(atNegativeImpedance(x * Z * 1e-3L), Mul(-200, 1e-3L));
  EXPECT_EQ(atNegativeImpedance(x * Z), -200);

  SharedStepEvaluator atZeroImpedance(10, 0);
  EXPECT_THROW(atZeroImpedance(x - 20 * L), EZeroDivide);
  EXPECT_EQ(atZeroImpedance(x - 60), -50);
  // log10(0) failed for x − 20·L and fails again here, while x − 60 between the two is unaffected.
  EXPECT_THROW(atZeroImpedance(x + 10 * L - 90), EZeroDivide);
}

TEST(SharedStepEvaluator, ReusesSharedStepsOnlyWhereTheirConstantsAgree) {
  SharedStepEvaluator evaluate(7.3L, 75);
  // Pairs that share a beginning but differ in a constant, such as x/10 and x/20, or a final 1e-3
  // and 1e-12, must not take each other's cached results.
  for (const Formula& formula :
       {Pow10(x / 10) * Z * 1e-3L, Pow10(x / 10) * Z * 1e-12L, Pow10(x / 20) * Z, Pow10(x / 20),
        x / 20, x - 20 * L, x - 10 * L, x + 10 * L, x}) {
    EXPECT_EQ(evaluate(formula), Evaluate(formula, 7.3L, 75));
  }
}

}  // namespace
}  // namespace ombrix::level_formula
