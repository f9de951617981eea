/*
 * Converts both entries to reflection coefficients and multiplies them. Gives 20·log10(1 ±
 * product) dB rounded to double, or nothing on failure.
 */
#include "arithmetic/mismatch_uncertainty.h"

#include "arithmetic/float_model.h"
#include "arithmetic/reflection_conversion.h"

namespace ombrix {

std::optional<double> GuardedMismatchLimit(int limit, int inputKind, long double source,
                                           long double load) {
  return ValueOrNothing([&] {
    const long double product =
        Mul(CoefficientOfInput(inputKind, source), CoefficientOfInput(inputKind, load));
    // For ga = 0.2 and gb = 1/3 the product is 1/15, and the upper limit is 20·log10(16/15) =
    // 0.5606 dB.
    const long double factor = limit == kUpperMismatchLimit ? Add(1, product) : Sub(1, product);
    // A factor of 0 gives −∞ instead of failing.
    return RoundToDouble(Mul(20, Log10(factor, LogOfZero::kIsMinusInfinity)));
  });
}

}  // namespace ombrix
