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

// |S| = 1 as a file writes it in MA or DB form, at an angle whose cosine and sine hold that
// magnitude only to their rounding: a lossless port, Z = j·50·sin θ / (1 − cos θ).
TEST(ReflectionValues, TakeAMagnitudeOfOneAsWrittenForALosslessPort) {
  const struct {
    const char* name;
    KnownMagnitude known;
  } cases[] = {{"MA", {1, std::nullopt}}, {"DB", {1, 0}}};
  for (const auto& c : cases) {
    const auto [parameter, match] =
        ReflectionQuantitiesOf(FromPolarDegrees(1, 179.93L), c.known, 50);
    EXPECT_EQ(*parameter.magnitude, 1) << c.name;
    EXPECT_EQ(*parameter.decibels, 0) << c.name;
    EXPECT_DOUBLE_EQ(*parameter.degrees, 179.93) << c.name;
    EXPECT_FALSE(match.vswr) << c.name;
    EXPECT_FALSE(match.mismatchLoss) << c.name;
    EXPECT_EQ(*match.returnLoss, 0) << c.name;
    EXPECT_FALSE(std::signbit(*match.returnLoss)) << c.name;
    EXPECT_EQ(*match.resistance, 0) << c.name;
    EXPECT_FALSE(std::signbit(*match.resistance)) << c.name;
    EXPECT_NEAR(*match.reactance, 0.0305432657090386022344, 1e-15) << c.name;
  }
  // Below 1, the magnitude written is the one every quantity takes.
  const auto [parameter, match] =
      ReflectionQuantitiesOf(FromPolarDegrees(0.5, 30), {0.5, std::nullopt}, 50);
  EXPECT_EQ(*parameter.magnitude, 0.5);
  EXPECT_EQ(*match.vswr, 3);
  EXPECT_DOUBLE_EQ(*match.returnLoss, 6.0205999132796239042);
  EXPECT_DOUBLE_EQ(*match.mismatchLoss, 1.2493873660829995313);
}

TEST(ParameterValues, TakeTheMagnitudeAndDecibelsAsWritten) {
  const ParameterValues written = ParameterValuesOf(KnownMagnitude{1, 0}, -90);
  EXPECT_EQ(*written.magnitude, 1);
  EXPECT_EQ(*written.decibels, 0);
  EXPECT_EQ(*written.degrees, -90);
  const ParameterValues magnitudeOnly = ParameterValuesOf(KnownMagnitude{0.1L, std::nullopt}, 0);
  EXPECT_DOUBLE_EQ(*magnitudeOnly.decibels, -20);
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
