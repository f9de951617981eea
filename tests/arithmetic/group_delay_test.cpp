// Group delay over a sweep: a pure delay on an uneven grid, across many turns of the angle.
#include "arithmetic/group_delay.h"

#include <cmath>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace ombrix {
namespace {

// The angle in degrees of a pure delay τ at f, −360·f·τ, folded into (−180, 180] as a
// file would give it.
long double FoldedAngle(long double frequency, long double delay) {
  const long double folded = std::remainder(-360 * frequency * delay, 360.0L);
  return folded == -180 ? 180 : folded;
}

TEST(GroupDelays, GiveAPureDelayAtEveryPointAcrossManyTurns) {
  constexpr long double kDelay = 1.234e-9L;  // about 1.2 turns per GHz
  // 3.7 turns in all, in steps of up to 0.37 turn between neighbours, so that every fold is
  // found
  const std::vector<long double> frequencies = {1e6L,   0.2e9L, 0.35e9L, 0.6e9L,  0.61e9L, 0.9e9L,
                                                1.2e9L, 1.5e9L, 1.51e9L, 1.8e9L,  2.1e9L,  2.4e9L,
                                                2.7e9L, 2.9e9L, 2.95e9L, 2.999e9L};
  std::vector<long double> degrees;
  for (const long double f : frequencies)
    degrees.push_back(FoldedAngle(f, kDelay));
  for (const std::optional<double>& delay : GroupDelays(frequencies, degrees)) {
    ASSERT_TRUE(delay);
    EXPECT_NEAR(*delay, 1.234e-9, 1e-21);
  }
}

TEST(GroupDelays, FollowAPhaseThatGrowsAsWellAsOneThatFalls) {
  // An angle rising by 100 degrees per 0.5 GHz: τ = −100/(360·0.5e9) s, at the ends as inside.
  const std::vector<long double> frequencies = {1e9L, 1.5e9L, 2e9L, 2.5e9L};
  const std::vector<long double> degrees = {100, -160, -60, 40};
  for (const std::optional<double>& delay : GroupDelays(frequencies, degrees))
    EXPECT_DOUBLE_EQ(*delay, -100.0 / (360 * 0.5e9));
}

TEST(GroupDelays, UseTheNeighboursOfEachPoint) {
  // φ = −f² degrees per GHz² at 0, 1, 3 GHz: central difference at 1 GHz (−9 − 0)/3 GHz,
  // one-sided (−1 − 0)/1 GHz and (−9 + 1)/2 GHz at the ends
  const std::vector<long double> frequencies = {0, 1e9L, 3e9L};
  const std::vector<long double> degrees = {0, -1, -9};
  const std::vector<std::optional<double>> delays = GroupDelays(frequencies, degrees);
  EXPECT_DOUBLE_EQ(*delays[0], 1 / (360 * 1e9));
  EXPECT_DOUBLE_EQ(*delays[1], 9 / (360 * 3e9));
  EXPECT_DOUBLE_EQ(*delays[2], 8 / (360 * 2e9));
}

TEST(GroupDelays, HaveNoValueWithoutTwoIncreasingFrequencies) {
  EXPECT_EQ(GroupDelays({1e9L}, {10}), std::vector<std::optional<double>>(1));
  EXPECT_TRUE(GroupDelays({}, {}).empty());
  const std::vector<std::optional<double>> repeated = GroupDelays({1e9L, 1e9L}, {10, 20});
  EXPECT_FALSE(repeated[0]);
  EXPECT_FALSE(repeated[1]);
}

}  // namespace
}  // namespace ombrix
