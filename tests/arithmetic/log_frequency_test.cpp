// Straight lines on a log-frequency axis, and the field's fall with distance.
#include "arithmetic/log_frequency.h"

#include <cmath>

#include <gtest/gtest.h>

#include "arithmetic/float_model.h"
#include "tests/arithmetic/extended_expectations.h"

namespace ombrix {
namespace {

// The class B conducted quasi-peak limit's slope: 66 dB at 0.15 MHz down to 56 dB at 0.5 MHz.
long double SlopedLimitAt(long double frequency) {
  return ValueOnLogFrequency(std::log10(frequency), std::log10(0.15e6L), 66, std::log10(0.5e6L),
                             56);
}

TEST(ValueOnLogFrequency, FollowsAStraightLineOverTheLogarithmOfFrequency) {
  // 66 − 10·log10(f/0.15 MHz)/log10(0.5/0.15), worked in 30 digits
  EXPECT_PRED3(Within, SlopedLimitAt(std::sqrt(0.15e6L * 0.5e6L)), 61.0L, 1e-15L);
  EXPECT_PRED3(Within, SlopedLimitAt(0.25e6L), 61.7571664249344500L, 1e-15L);
}

TEST(ValueOnLogFrequency, GivesTheBreakpointsExactlyAndKeepsALevelLineLevel) {
  EXPECT_EQ(SlopedLimitAt(0.15e6L), 66.0L);
  EXPECT_EQ(SlopedLimitAt(0.5e6L), 56.0L);
  for (const long double frequency : {30e6L, 47.3e6L, 229.99e6L})
    EXPECT_EQ(ValueOnLogFrequency(std::log10(frequency), std::log10(30e6L), 40.1L,
                                  std::log10(230e6L), 40.1L),
              40.1L);
}

TEST(ValueOnLogFrequency, RaisesTheFailureOfAnInfiniteValue) {
  EXPECT_THROW(ValueOnLogFrequency(6.5L, 6, 1e4932L, 7, -1e4932L), EOverflow);
}

TEST(DistanceCorrection, FallsAsOneOverDistance) {
  EXPECT_PRED3(Within, DistanceCorrection(3, 10), -10.4575749056067513L, 1e-16L);
  EXPECT_PRED3(Within, DistanceCorrection(10, 1), 20.0L, 1e-17L);
  EXPECT_EQ(DistanceCorrection(3, 3), 0.0L);
  EXPECT_THROW(DistanceCorrection(0, 3), EZeroDivide);
}

}  // namespace
}  // namespace ombrix
