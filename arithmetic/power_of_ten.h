// Ten to a power in extended precision, for the level and reflection conversions. A whole
// exponent is served by multiplications alone, so whole decibel steps give exact powers.
//
//   PowerOfTen(1) == 10      PowerOfTen(-1) == 1 / 10 (the extended value nearest 0.1)
//   PowerOfTen(-5000) raises EOverflow, since 10^5000 is formed before its reciprocal;
//   PowerOfTen(-5000.05) is 0 without failing
#pragma once

namespace ombrix {

// 10^0 is exactly 1. For a whole e with |e| <= 2147483647, 10^|e| is formed by repeated
// squaring (lowest bit first) and a negative e takes its reciprocal. Any other e goes through
// t = e·log2(10), n = t rounded to the nearest whole number, and 2^(t − n) scaled by 2^n.
// Raises EOverflow for a power beyond the extended range and EInvalidOp for an infinite e;
// a power below the range becomes subnormal or 0.
long double PowerOfTen(long double e);

}  // namespace ombrix
