// Values between the points of a table over frequency, linear in dB over log10(frequency): the
// way antenna factors, cable losses and emission limits are drawn between their breakpoints.
//
//   66 dB at 0.15 MHz and 56 dB at 0.5 MHz:  61 dB at √(0.15 · 0.5) MHz, the geometric middle
//   40 dB at 30 MHz and 40 dB at 230 MHz:    40 dB exactly anywhere between
#pragma once

namespace ombrix {

// The value at `logFrequency` on the straight line through (logLow, valueLow) and
// (logHigh, valueHigh), all frequencies as log10 of Hz with logLow < logHigh: valueLow at
// logLow and valueHigh at logHigh exactly, and a level line stays level. Raises the failure of
// the failing step.
long double ValueOnLogFrequency(long double logFrequency, long double logLow, long double valueLow,
                                long double logHigh, long double valueHigh);

// The change of a field from the distance it was measured at to the distance it is judged at,
// falling as 1/d: −20·log10(judged / measured) dB. 3 m to 10 m: −10.46 dB.
long double DistanceCorrection(long double measuredMetres, long double judgedMetres);

}  // namespace ombrix
