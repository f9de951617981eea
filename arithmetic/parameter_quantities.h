// The quantities shown for one network parameter at one frequency: magnitude, decibels and
// angle of any parameter, and for a reflection Sii the match of its port and the impedance
// it sees.
//
//   S = 0.2 + j0.4 (|S|² = 0.2) at 50 Ω: |S| = 0.4472, 20·log10|S| = −6.990 dB, angle 63.43°,
//     VSWR 2.618, return loss 6.990 dB, mismatch loss −10·log10(0.8) = 0.9691 dB, Z = 50 + j50 Ω
//   S = 0: −∞ dB, return loss +∞ dB, and no angle;  |S| >= 1: no VSWR and no mismatch loss
//   |S| = 1 as written, at 179.93°: return loss 0 dB, R = 0 and X = 50·sin θ / (1 − cos θ) Ω
#pragma once

#include <optional>

#include "arithmetic/complex_value.h"

namespace ombrix {

// 20·log10(magnitude); a magnitude of 0 is −∞ dB. A reflection's return loss is its negation:
// +∞ dB for |S| = 0, a negative loss for |S| > 1.
long double DecibelsOfMagnitude(long double magnitude);

// (1 + |S|) / (1 − |S|); |S| = 1 raises EZeroDivide and |S| > 1 (an active port) EInvalidOp.
long double VswrOfReflection(long double magnitude);

// −10·log10(1 − |S|²) without the cancellation of 1 − |S|²: log10(1 + (−|S|²)) kept whole
// (Log10OnePlus) where |S|² <= 1/2, and (1 − |S|)(1 + |S|) above. |S| = 1 raises EZeroDivide,
// |S| > 1 EInvalidOp.
long double MismatchLossOfReflection(long double magnitude);

// r · (1 + S) / (1 − S), the impedance at a port of reference r; S = 1 (open) raises EZeroDivide.
Complex ImpedanceOfReflection(const Complex& s, long double reference);

// |S| and perhaps 20·log10|S| where a file gives them, as its MA and DB forms do: kept as
// written rather than found again from S's real and imaginary parts, which hold a magnitude of
// 1 only to their rounding.
struct KnownMagnitude {
  long double magnitude;
  std::optional<long double> decibels;  // found from the magnitude where none
};

// Each quantity computed in extended precision and rounded once to double, or nothing where
// it has no value.
struct ParameterValues {
  std::optional<double> magnitude;
  std::optional<double> decibels;
  std::optional<double> degrees;  // from −180 exclusive to 180 inclusive; none for S = 0
};
ParameterValues ParameterValuesOf(const Complex& s);
// The same where the angle is known already, as a sweep knows its transmissions' angles from
// their group delays: `degrees` is AngleInDegrees(s), or nothing where that failed.
ParameterValues ParameterValuesOf(const Complex& s, const std::optional<long double>& degrees);
// The same where the magnitude is known as well.
ParameterValues ParameterValuesOf(const KnownMagnitude& known,
                                  const std::optional<long double>& degrees);

struct ReflectionValues {
  std::optional<double> vswr;          // none where |S| >= 1
  std::optional<double> returnLoss;    // dB, 0 − 20·log10|S|
  std::optional<double> mismatchLoss;  // dB, none where |S| >= 1
  std::optional<double> resistance;    // Ω, none for S = 1
  std::optional<double> reactance;     // Ω, none for S = 1
};
// The match of a port whose reflection is s at the reference in ohms. An active port (|S| > 1)
// or a lossless one (|S| = 1, whose impedance is a pure reactance, R = 0) is recognised before
// any failing step, so that a sweep of one costs no exceptions.
ReflectionValues ReflectionValuesOf(const Complex& s, long double reference);

// Both sets of a reflection Sii, ParameterValuesOf(s) and ReflectionValuesOf(s, reference), with
// |S| and 20·log10|S| found once: the return loss is that level negated, −20·x being exactly
// −(20·x).
struct ReflectionQuantities {
  ParameterValues parameter;
  ReflectionValues match;
};
ReflectionQuantities ReflectionQuantitiesOf(const Complex& s, long double reference);
// The same where |S| is known as written, s having been formed from it.
ReflectionQuantities ReflectionQuantitiesOf(const Complex& s, const KnownMagnitude& known,
                                            long double reference);

}  // namespace ombrix
