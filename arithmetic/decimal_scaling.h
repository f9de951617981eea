// Scaling by a power of ten, shared by number text and number entry: x · 10^n through three
// tables of the extended values nearest to 10^i, 10^(32k) and 10^(512j).
//
//   ScaleByPowerOfTen(15, -1) == 1.5      ScaleByPowerOfTen(0, 5120) == +inf
//   ScaleByPowerOfTen(1, 4933) raises EOverflow; ScaleByPowerOfTen(1, -5000) is 0
#pragma once

namespace ombrix {

// Every product and quotient rounds to extended precision. n >= 5120 gives +infinity and
// n <= -5120 gives 0, whatever x is; in between a product beyond the extended range raises
// EOverflow, while a quotient too small for it becomes subnormal or 0.
long double ScaleByPowerOfTen(long double x, int n);

}  // namespace ombrix
