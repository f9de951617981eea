// The decimal logarithm in extended precision, computed from additions, multiplications and
// divisions alone: the logarithm instructions of x87 units differ in the last bit between
// processor makers, and a level of 1000 uV must come out as exactly 0 dBmV on all of them.
#pragma once

namespace ombrix {

// log10(x) for a finite x > 0 (subnormals included), within 0.55 units in the last place
// (correctly rounded in all but about one case in 500), and exactly k where x lies within a few
// units of 10^k. log10(1) is +0.
long double DecimalLogarithm(long double x);

}  // namespace ombrix
