// Complex arithmetic on the checked operations: worked quotients, magnitudes beyond the reach
// of a squared part, the angle's range and the polar and decibel forms.
#include "arithmetic/complex_value.h"

#include <cmath>
#include <limits>
#include <ostream>

#include <gtest/gtest.h>

#include "arithmetic/float_model.h"
#include "tests/arithmetic/extended_expectations.h"

namespace ombrix {
namespace {

struct QuotientCase {
  const char* name;
  Complex x;
  Complex y;
  Complex quotient;

  friend void PrintTo(const QuotientCase& c, std::ostream* os) { *os << c.name; }
};

class ComplexQuotientTest : public testing::TestWithParam<QuotientCase> {};

TEST_P(ComplexQuotientTest, DividesWithinRounding) {
  const QuotientCase& c = GetParam();
  const Complex quotient = Div(c.x, c.y);
  const long double tolerance = 4 * std::numeric_limits<long double>::epsilon() *
                                std::fmax(std::fabs(c.quotient.re), std::fabs(c.quotient.im));
  EXPECT_PRED3(Within, quotient.re, c.quotient.re, tolerance);
  EXPECT_PRED3(Within, quotient.im, c.quotient.im, tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ComplexQuotientTest,
    testing::Values(
        // (1 + j) / 2j = (1 + j)(−j) / 4
        QuotientCase{"ByImaginary", {1, 1}, {0, 2}, {0.5L, -0.5L}},
        // (3 + 4j) / (1 − 2j) = (3 + 4j)(1 + 2j) / 5 = (−5 + 10j) / 5
        QuotientCase{"GeneralCase", {3, 4}, {1, -2}, {-1, 2}},
        // |y|² = 2e8000 is beyond the extended range; the quotient (1 + j)/(1e4000(1 + j)) is not
        QuotientCase{"HugeDivisor", {1, 1}, {1e4000L, 1e4000L}, {1e-4000L, 0}},
        // |y|² = 2e-8000 is below the range; 1e-4000 j / (1e-4000 (1 + j)) = (1 + j)/2
        QuotientCase{"TinyDivisor", {0, 1e-4000L}, {1e-4000L, 1e-4000L}, {0.5L, 0.5L}}));

TEST(ComplexDivision, FailsByZeroAsRealDivisionDoes) {
  EXPECT_THROW(Div(Complex{1, 0}, Complex{0, 0}), EZeroDivide);
  EXPECT_THROW(Div(Complex{0, 0}, Complex{0, 0}), EInvalidOp);
}

TEST(ComplexProduct, MultipliesWorkedValues) {
  // (1 + 2j)(3 − j) = 3 − j + 6j + 2 = 5 + 5j
  EXPECT_EQ(Mul(Complex{1, 2}, Complex{3, -1}), (Complex{5, 5}));
  EXPECT_THROW(Mul(Complex{1e3000L, 0}, Complex{1e3000L, 0}), EOverflow);
}

TEST(ComplexMagnitude, ScalesInsteadOfSquaring) {
  EXPECT_EQ(Magnitude({3, -4}), 5);
  EXPECT_EQ(Magnitude({3e4000L, 4e4000L}), 5e4000L);
  EXPECT_PRED3(Within, Magnitude({3e-4000L, 4e-4000L}) / 5e-4000L, 1, 1e-18);
  EXPECT_EQ(Magnitude({0, -2}), 2);
  EXPECT_EQ(Magnitude({0, 0}), 0);
}

TEST(ComplexAngle, RunsFromJustAboveMinus180To180) {
  EXPECT_EQ(AngleInDegrees({-1, 0}), 180);
  EXPECT_EQ(AngleInDegrees({-1, -0.0L}), 180);
  EXPECT_EQ(AngleInDegrees({-1, -1e-30L}), 180);  // the true angle rounds to −180
  EXPECT_EQ(AngleInDegrees({0, -1}), -90);
  EXPECT_PRED3(Within, AngleInDegrees({1, 1}), 45, 1e-17);
  EXPECT_PRED3(Within, AngleInDegrees({-1, -1}), -135, 1e-16);
  EXPECT_THROW(AngleInDegrees({0, 0}), EInvalidOp);
}

TEST(ComplexPolarForm, BuildsFromMagnitudeOrDecibelsAndDegrees) {
  EXPECT_EQ(FromPolarDegrees(2, 90), (Complex{0, 2}));
  EXPECT_EQ(FromPolarDegrees(2, -180), (Complex{-2, 0}));
  const Complex third = FromPolarDegrees(1, 60);  // 0.5 + j·sqrt(3)/2
  EXPECT_PRED3(Within, third.re, 0.5L, 1e-19);
  EXPECT_PRED3(Within, third.im, 0.866025403784438646763723170752936183L, 1e-19);
  EXPECT_EQ(FromDecibelsAndDegrees(-20, 270), (Complex{0, -0.1L}));
  EXPECT_EQ(FromDecibelsAndDegrees(-std::numeric_limits<long double>::infinity(), 30),
            (Complex{0, 0}));
}

}  // namespace
}  // namespace ombrix
