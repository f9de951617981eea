/*
 * Interpolates values linearly over log10 of frequency, and corrects a field level for distance as
 * 1/d.
 */
#include "arithmetic/log_frequency.h"

#include "arithmetic/float_model.h"

namespace ombrix {

long double ValueOnLogFrequency(long double logFrequency, long double logLow, long double valueLow,
                                long double logHigh, long double valueHigh) {
  // Returns the end value exactly, which share·(high − low) might miss by rounding.
  if (logFrequency == logHigh) return valueHigh;
  const long double share = Div(Sub(logFrequency, logLow), Sub(logHigh, logLow));
  // For a level line the difference is 0, so the result is exactly valueLow.
  return Add(valueLow, Mul(share, Sub(valueHigh, valueLow)));
}

long double DistanceCorrection(long double measuredMetres, long double judgedMetres) {
  // Measured at 3 m and judged at 10 m: −20·log10(10/3) = −10.46 dB.
  return Mul(-20, Log10(Div(judgedMetres, measuredMetres)));
}

}  // namespace ombrix
