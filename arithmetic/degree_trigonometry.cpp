#include "arithmetic/degree_trigonometry.h"

#include <cmath>

#include "arithmetic/float_model.h"

namespace ombrix {
namespace {

constexpr long double kRadiansPerDegree = 0.0174532925199432957692369076848861271344287L;

// sin(x) for |x| <= π/4: the series x − x³/3! + x⁵/5! − … up to x²¹, whose next term is below
// 2^-70 of the result.
long double SineOfSmall(long double x) {
  const long double square = x * x;
  long double series = 1;
  for (int n = 21; n >= 3; n -= 2)
    series = 1 - square / (n * (n - 1)) * series;
  return x * series;
}

// cos(x) for |x| <= π/4: the series 1 − x²/2! + x⁴/4! − … up to x²², whose next term is below
// 2^-72.
long double CosineOfSmall(long double x) {
  const long double square = x * x;
  long double series = 1;
  for (int n = 22; n >= 2; n -= 2)
    series = 1 - square / (n * (n - 1)) * series;
  return series;
}

// `degrees` as 90·q + t with t in [−45, 45]: the remainder is exact, and q is known modulo 8,
// which is all the quarter turn needs.
struct QuarterTurns {
  int quarter;  // 0 to 3
  long double radians;
};

QuarterTurns Reduced(long double degrees) {
  if (std::isinf(degrees)) throw EInvalidOp();
  int quotient = 0;
  const long double rest = std::remquo(degrees, 90.0L, &quotient);
  return {quotient & 3, rest * kRadiansPerDegree};
}

}  // namespace

long double CosDegrees(long double degrees) {
  const QuarterTurns angle = Reduced(degrees);
  switch (angle.quarter) {
    case 0:
      return CosineOfSmall(angle.radians);
    case 1:
      return -SineOfSmall(angle.radians) + 0.0L;
    case 2:
      return -CosineOfSmall(angle.radians);
    default:
      return SineOfSmall(angle.radians) + 0.0L;
  }
}

long double SinDegrees(long double degrees) {
  const QuarterTurns angle = Reduced(degrees);
  switch (angle.quarter) {
    case 0:
      return SineOfSmall(angle.radians) + 0.0L;
    case 1:
      return CosineOfSmall(angle.radians);
    case 2:
      return -SineOfSmall(angle.radians) + 0.0L;
    default:
      return -CosineOfSmall(angle.radians);
  }
}

}  // namespace ombrix
