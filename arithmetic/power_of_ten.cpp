#include "arithmetic/power_of_ten.h"

#include <cmath>
#include <cstdint>

#include "arithmetic/float_model.h"

namespace ombrix {
namespace {

// The extended value nearest log2(10).
constexpr long double kLog2Of10 = 3.321928094887362347870319429489390175865L;

constexpr long double kLargestSquaredExponent = 2147483647;

// The base is squared only for each further bit, so 10^4096 needs no square beyond itself.
long double WholePowerOfTen(std::uint32_t exponent) {
  long double base = 10;
  long double product = 1;
  for (;;) {
    if ((exponent & 1) != 0) product = Mul(product, base);
    exponent >>= 1;
    if (exponent == 0) return product;
    base = Mul(base, base);
  }
}

}  // namespace

long double PowerOfTen(long double e) {
  if (e == 0) return 1;
  const long double magnitude = std::fabs(e);
  if (std::trunc(e) == e && magnitude <= kLargestSquaredExponent) {
    const long double power = WholePowerOfTen(static_cast<std::uint32_t>(magnitude));
    return e < 0 ? Div(1, power) : power;
  }
  const long double t = Mul(e, kLog2Of10);
  const long double n = std::rint(t);  // to nearest, ties to even: the unit's rounding mode
  return ScaleByPowerOfTwo(Exp2(Sub(t, n)), n);
}

}  // namespace ombrix
