// The decimal logarithm in extended precision, computed from additions, multiplications and
// divisions alone: the logarithm instructions of x87 units differ in the last bit between
// processor makers, and a level of 1000 uV must come out as exactly 0 dBmV on all of them.
#pragma once

namespace ombrix {

// log10(x) for a finite x > 0 (subnormals included), within 0.55 units in the last place: the
// largest error found against a quadruple-precision logarithm over millions of inputs is 0.542,
// and up to one result in 200 is the farther of the two neighbours of the true value. It is
// exactly k where x is the extended value nearest to 10^k or 10^k as ScaleByPowerOfTen(1, k)
// forms it. log10(1) is +0.
long double DecimalLogarithm(long double x);

// log10(1 + u) for a finite u > −1, with u taken whole rather than rounded into 1 + u: a u
// close to 0 keeps its every digit (log10(1 + 1e-30) = 4.343e-31). Within 0.55 units in the
// last place, as DecimalLogarithm.
long double DecimalLogarithmOfOnePlus(long double u);

}  // namespace ombrix
