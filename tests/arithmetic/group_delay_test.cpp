// Group delay at a point of a sweep: a pure delay on an uneven grid, across many turns of the
// angle, at the ends as inside.
#include "arithmetic/group_delay.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

#include "arithmetic/float_model.h"

namespace ombrix {
namespace {

// The angle in degrees of a pure delay τ at f, −360·f·τ, folded into (−180, 180] as a
// file would give it.
PhasePoint DelayedPoint(long double frequency, long double delay) {
  const long double folded = std::remainder(-360 * frequency * delay, 360.0L);
  return {frequency, folded == -180 ? 180 : folded};
}

// The delay at each point of a sweep, each end taking itself for its missing neighbour.
std::vector<long double> DelaysOver(const std::vector<PhasePoint>& points) {
  std::vector<long double> delays;
  for (std::size_t k = 0; k < points.size(); ++k) {
    const std::size_t before = k == 0 ? k : k - 1;
    const std::size_t after = k + 1 == points.size() ? k : k + 1;
    delays.push_back(GroupDelay(points[before], points[k], points[after]));
  }
  return delays;
}

TEST(GroupDelay, OfAPureDelayAtEveryPointAcrossManyTurns) {
  constexpr long double kDelay = 1.234e-9L;  // about 1.2 turns per GHz
  // 3.7 turns in all, in steps of up to 0.37 turn between neighbours, so that every fold is
  // found
  std::vector<PhasePoint> points;
  for (const long double f : {1e6L, 0.2e9L, 0.35e9L, 0.6e9L, 0.61e9L, 0.9e9L, 1.2e9L, 1.5e9L,
                              1.51e9L, 1.8e9L, 2.1e9L, 2.4e9L, 2.7e9L, 2.9e9L, 2.95e9L, 2.999e9L})
    points.push_back(DelayedPoint(f, kDelay));
  for (const long double delay : DelaysOver(points))
    EXPECT_NEAR(static_cast<double>(delay), 1.234e-9, 1e-21);
}

TEST(GroupDelay, FollowsAPhaseThatGrowsAsWellAsOneThatFalls) {
  // An angle rising by 100 degrees per 0.5 GHz: τ = −100/(360·0.5e9) s, at the ends as inside.
  for (const long double delay :
       DelaysOver({{1e9L, 100}, {1.5e9L, -160}, {2e9L, -60}, {2.5e9L, 40}}))
    EXPECT_DOUBLE_EQ(static_cast<double>(delay), -100.0 / (360 * 0.5e9));
}

TEST(GroupDelay, TakesBothNeighboursInsideAndOneAtAnEnd) {
  // φ = −f² degrees per GHz² at 0, 1, 3 GHz: central difference at 1 GHz (−9 − 0)/3 GHz,
  // one-sided (−1 − 0)/1 GHz and (−9 + 1)/2 GHz at the ends
  const std::vector<long double> delays = DelaysOver({{0, 0}, {1e9L, -1}, {3e9L, -9}});
  EXPECT_DOUBLE_EQ(static_cast<double>(delays[0]), 1 / (360 * 1e9));
  EXPECT_DOUBLE_EQ(static_cast<double>(delays[1]), 9 / (360 * 3e9));
  EXPECT_DOUBLE_EQ(static_cast<double>(delays[2]), 8 / (360 * 2e9));
}

TEST(GroupDelay, FailsWithoutTwoIncreasingFrequencies) {
  const PhasePoint only{1e9L, 10};
  EXPECT_THROW(GroupDelay(only, only, only), EInvalidOp);
  EXPECT_THROW(GroupDelay(only, only, {1e9L, 20}), EInvalidOp);
  EXPECT_THROW(GroupDelay({2e9L, 20}, only, only), EInvalidOp);
}

}  // namespace
}  // namespace ombrix
