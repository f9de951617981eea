/*
 * The product is computed in 64 bits, so multiplying two ints cannot overflow; the truncated
 * quotient then moves one away from zero when the remainder is at least half the divisor.
 */
#include "toolkit/scaling.h"

#include <cassert>
#include <cstdint>
#include <cstdlib>

namespace ombrix::toolkit {

int MulDivRounded(int value, int numerator, int denominator) {
  assert(denominator != 0);
  const std::int64_t product = std::int64_t{value} * numerator;
  std::int64_t quotient = product / denominator;
  const std::int64_t remainder = product % denominator;
  if (2 * std::llabs(remainder) >= std::llabs(denominator))
    quotient += (product < 0) == (denominator < 0) ? 1 : -1;
  return static_cast<int>(quotient);
}

}  // namespace ombrix::toolkit
