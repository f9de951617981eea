// The quantities of one parameter and of a port's reflection, against worked values:
// 20·log10|S|, (1 + |S|)/(1 − |S|), −20·log10|S|, −10·log10(1 − |S|²) and r(1 + S)/(1 − S).
#include "arithmetic/parameter_quantities.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "arithmetic/float_model.h"
#include "tests/arithmetic/extended_expectations.h"

namespace ombrix {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(ParameterValues, GiveMagnitudeDecibelsAndAngle) {
  // S = 0.2 + 0.4j: |S|² = 0.2, 20·log10|S| = 10·log10(0.2), angle atan(2)
  const ParameterValues values = ParameterValuesOf({0.2L, 0.4L});
  EXPECT_DOUBLE_EQ(*values.magnitude, 0.44721359549995793928);
  EXPECT_DOUBLE_EQ(*values.decibels, -6.9897000433601880479);
  EXPECT_DOUBLE_EQ(*values.degrees, 63.43494882292201);
}

TEST(ParameterValues, GiveMinusInfinityAndNoAngleForNothing) {
  const ParameterValues values = ParameterValuesOf({0, 0});
  EXPECT_EQ(*values.magnitude, 0);
  EXPECT_EQ(*values.decibels, -kInfinity);
  EXPECT_FALSE(values.degrees);
}

TEST(ParameterValues, ShowAHalfTurnAsPlus180) {
  const ParameterValues values = ParameterValuesOf({-0.5L, -0.0L});
  EXPECT_EQ(*values.degrees, 180);
  EXPECT_DOUBLE_EQ(*values.decibels, -6.0205999132796239043);
}

TEST(ReflectionValues, GiveTheMatchAndImpedanceOfAPassivePort) {
  // 50 + j50 Ω at 50 Ω reflects 0.2 + 0.4j: VSWR (1 + sqrt(0.2))/(1 − sqrt(0.2)), mismatch
  // loss −10·log10(0.8)
  const ReflectionValues values = ReflectionValuesOf({0.2L, 0.4L}, 50);
  EXPECT_DOUBLE_EQ(*values.vswr, 2.6180339887498948482);
  EXPECT_DOUBLE_EQ(*values.returnLoss, 6.9897000433601880479);
  EXPECT_DOUBLE_EQ(*values.mismatchLoss, 0.96910013008056414359);
  EXPECT_DOUBLE_EQ(*values.resistance, 50);
  EXPECT_DOUBLE_EQ(*values.reactance, 50);
}

TEST(ReflectionValues, GiveNoVswrOrMismatchLossForAnActivePort) {
  const ReflectionValues values = ReflectionValuesOf({0, 1.2L}, 50);
  EXPECT_FALSE(values.vswr);
  EXPECT_FALSE(values.mismatchLoss);
  EXPECT_DOUBLE_EQ(*values.returnLoss, -1.5836249209524965545);
  // 50·(1 + 1.2j)/(1 − 1.2j) = 50·(1 − 1.44 + 2.4j)/2.44
  EXPECT_DOUBLE_EQ(*values.resistance, -50 * 0.44 / 2.44);
  EXPECT_DOUBLE_EQ(*values.reactance, 50 * 2.4 / 2.44);
}

TEST(ReflectionValues, LeaveOutWhatATotalReflectionLacks) {
  const ReflectionValues open = ReflectionValuesOf({1, 0}, 50);
  EXPECT_FALSE(open.vswr);
  EXPECT_FALSE(open.mismatchLoss);
  EXPECT_EQ(*open.returnLoss, 0);
  EXPECT_FALSE(open.resistance);
  EXPECT_FALSE(open.reactance);
  const ReflectionValues matched = ReflectionValuesOf({0, 0}, 75);
  EXPECT_EQ(*matched.vswr, 1);
  EXPECT_EQ(*matched.returnLoss, kInfinity);
  EXPECT_EQ(*matched.mismatchLoss, 0);
  EXPECT_EQ(*matched.resistance, 75);
}

TEST(MismatchLoss, KeepsItsDigitsAtBothEnds) {
  // |S| = 1e-10: 10·1e-20/ln 10, where 1 − |S|² rounds to 1
  EXPECT_PRED3(Within, MismatchLossOfReflection(1e-10L) / 4.342944819032518276511289189166e-20L, 1,
               1e-18);
  // |S| = 1 − 2^-40: 1 − |S|² = 2^-39 − 2^-80
  EXPECT_PRED3(Within, MismatchLossOfReflection(1 - 0x1p-40L), 117.401698308954641076009670523605L,
               1e-16);
}

TEST(VswrOfReflection, FailsWhereThePortGivesBackAllOrMore) {
  EXPECT_THROW(VswrOfReflection(1), EZeroDivide);
  EXPECT_THROW(VswrOfReflection(1.5L), EInvalidOp);
  EXPECT_THROW(MismatchLossOfReflection(1), EZeroDivide);
  EXPECT_THROW(MismatchLossOfReflection(1.5L), EInvalidOp);
}

}  // namespace
}  // namespace ombrix
