// The largest singular value and the reciprocity deviation, against values worked by hand:
// lossless networks (value 1), diagonal and normal matrices (the largest |eigenvalue|) and a
// bidiagonal one whose SᴴS has the characteristic polynomial λ³ − 5λ² + 6λ − 1.
#include "arithmetic/network_checks.h"

#include <cmath>
#include <ostream>

#include <gtest/gtest.h>
#include <quadmath.h>

#include "tests/arithmetic/extended_expectations.h"

namespace ombrix {
namespace {

struct SingularValueCase {
  const char* name;
  ComplexMatrix s;
  long double largest;

  friend void PrintTo(const SingularValueCase& c, std::ostream* os) { *os << c.name; }
};

class LargestSingularValueTest : public testing::TestWithParam<SingularValueCase> {};

TEST_P(LargestSingularValueTest, MatchesTheWorkedValue) {
  const SingularValueCase& c = GetParam();
  EXPECT_PRED3(Within, LargestSingularValue(c.s), c.largest, 4e-19L * std::fmax(1, c.largest));
}

const Complex kZero{0, 0};
const Complex kOne{1, 0};

INSTANTIATE_TEST_SUITE_P(
    Cases, LargestSingularValueTest,
    testing::Values(
        SingularValueCase{"OnePort", MatrixOf(1, {{0.6L, -0.8L}}), 1},
        SingularValueCase{"ThroughLine", MatrixOf(2, {kZero, kOne, kOne, kZero}), 1},
        SingularValueCase{"Isolator", MatrixOf(2, {kZero, kZero, kOne, kZero}), 1},
        // a series reactance j50 Ω at 50 Ω is lossless: S11 = 0.2 + 0.4j, S21 = 0.8 − 0.4j
        SingularValueCase{"SeriesReactance",
                          MatrixOf(2, {{0.2L, 0.4L}, {0.8L, -0.4L}, {0.8L, -0.4L}, {0.2L, 0.4L}}),
                          1},
        // the 6 dB attenuator: singular values 1/2 and 1/2
        SingularValueCase{"Attenuator", MatrixOf(2, {kZero, {0.5L, 0}, {0.5L, 0}, kZero}), 0.5L},
        // an amplifier: [[0, 0], [10, 0.5]]: S·Sᴴ = [[0, 0], [0, 100.25]]
        SingularValueCase{"Amplifier", MatrixOf(2, {kZero, kZero, {0, 10}, {0.5L, 0}}),
                          10.0124921972503928638486060742L},
        SingularValueCase{
            "Diagonal",
            MatrixOf(
                3, {{0.5L, 0}, kZero, kZero, kZero, {0, -0.9L}, kZero, kZero, kZero, {0.3L, 0.4L}}),
            0.9L},
        // a circulator
        SingularValueCase{"Circulator",
                          MatrixOf(3, {kZero, kZero, kOne, kOne, kZero, kZero, kZero, kOne, kZero}),
                          1},
        // the circulant with first row (0.5, 0.3j, 0) is normal; its eigenvalues 0.5 + 0.3j·ω^k
        // (ω = e^(2πj/3)) have |·|² = 0.34 − 0.3·sin(2πk/3), largest 0.34 + 0.15·sqrt(3)
        SingularValueCase{"ComplexCirculant",
                          MatrixOf(3, {{0.5L, 0},
                                       {0, 0.3L},
                                       kZero,
                                       kZero,
                                       {0.5L, 0},
                                       {0, 0.3L},
                                       {0, 0.3L},
                                       kZero,
                                       {0.5L, 0}}),
                          0.774472479262711822559223211283L},
        // a four-port of two independent through lines
        SingularValueCase{"TwoThroughLines",
                          MatrixOf(4, {kZero,
                                       kOne,
                                       kZero,
                                       kZero,
                                       kOne,
                                       kZero,
                                       kZero,
                                       kZero,
                                       kZero,
                                       kZero,
                                       kZero,
                                       {0, 1},
                                       kZero,
                                       kZero,
                                       {0, 1},
                                       kZero}),
                          1}));

TEST(LargestSingularValue, FindsTheRootOfAnUnevenCubic) {
  // [[1, 1, 0], [0, 1, 1], [0, 0, 1]]: SᴴS = [[1, 1, 0], [1, 2, 1], [0, 1, 2]], whose
  // eigenvalues 4·cos²(kπ/7) solve λ³ − 5λ² + 6λ − 1 = 0; the largest root is 2·cos(π/7).
  const ComplexMatrix s = MatrixOf(3, {kOne, kOne, kZero, kZero, kOne, kOne, kZero, kZero, kOne});
  const long double expected = static_cast<long double>(2 * cosq(acosq(-1) / 7));
  EXPECT_PRED3(Within, LargestSingularValue(s), expected, 1e-18L);
}

TEST(ReciprocityDeviation, IsTheLargestDifferenceAcrossTheDiagonal) {
  EXPECT_EQ(ReciprocityDeviation(MatrixOf(2, {kZero, kOne, kOne, kZero})), 0);
  EXPECT_EQ(ReciprocityDeviation(MatrixOf(2, {kZero, kZero, kOne, kZero})), 1);
  // |S13 − S31| = |0.3 − (−0.1 + 0.3j)| = 0.5 beats |S12 − S21| = 0.1
  EXPECT_PRED3(
      Within,
      ReciprocityDeviation(MatrixOf(
          3, {kZero, {0.2L, 0}, {0.3L, 0}, {0.1L, 0}, kZero, kZero, {-0.1L, 0.3L}, kZero, kZero})),
      0.5L, 1e-19L);
}

}  // namespace
}  // namespace ombrix
