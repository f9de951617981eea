#include "arithmetic/arc_tangent.h"

#include <cmath>

namespace ombrix {
namespace {

// arctan(t) for 0 <= t <= 1. Three halvings, arctan(t) = 2·arctan(t / (1 + sqrt(1 + t²))),
// bring t below 0.0985, where eleven terms of the series t − t³/3 + t⁵/5 − … reach below
// the last place; the factor 8 undoes the halvings exactly.
long double ArcTangentUpToOne(long double t) {
  constexpr int kHalvings = 3;
  constexpr int kLastDenominator = 21;
  for (int i = 0; i < kHalvings; ++i)
    t = t / (1 + std::sqrt(1 + t * t));
  const long double square = t * t;
  long double series = 1.0L / kLastDenominator;
  for (int denominator = kLastDenominator - 2; denominator >= 1; denominator -= 2)
    series = 1.0L / denominator - square * series;
  return 8 * t * series;
}

}  // namespace

long double PointAngle(long double y, long double x) {
  if (std::isnan(x) || std::isnan(y)) return x + y;
  const long double across = std::fabs(x);
  const long double up = std::fabs(y);
  long double angle = 0;
  if (std::isinf(across) && std::isinf(up)) {
    angle = kPi / 4;
  } else if (up <= across) {
    angle = across == 0 ? 0 : ArcTangentUpToOne(up / across);
  } else {
    angle = kPi / 2 - ArcTangentUpToOne(across / up);
  }
  if (x < 0) angle = kPi - angle;
  return y < 0 ? -angle : angle;
}

}  // namespace ombrix
