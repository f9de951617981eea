// Complex numbers on the checked operations of float_model.h, for network parameters: the
// four operations, magnitude and angle in degrees, and the polar and decibel forms.
//
//   Div({1, 1}, {0, 2}) == {0.5, -0.5}        Div({1, 0}, {0, 0}) raises EZeroDivide
//   Magnitude({3e4000L, 4e4000L}) == 5e4000L  (no square formed)
//   AngleInDegrees({-1, -0.0}) == 180         AngleInDegrees({0, 0}) raises EInvalidOp
//   FromDecibelsAndDegrees(-6.0206, 90) is about {0, 0.5}
#pragma once

namespace ombrix {

struct Complex {
  long double re = 0;
  long double im = 0;

  friend bool operator==(const Complex&, const Complex&) = default;
};

inline Complex Conjugate(const Complex& z) {
  return {z.re, -z.im};
}

Complex Add(const Complex& x, const Complex& y);
Complex Sub(const Complex& x, const Complex& y);
Complex Mul(const Complex& x, const Complex& y);
// x times a real factor.
Complex Scale(const Complex& x, long double factor);

// x / y by Smith's method: the smaller part of y is divided by the larger first, so that no
// product leaves the range when the quotient does not. A y of 0 raises EZeroDivide, or
// EInvalidOp when x is 0 too.
Complex Div(const Complex& x, const Complex& y);

// |z| = l·sqrt(1 + (s/l)²) with l the larger and s the smaller of |re| and |im|: no square of
// a part is formed, so |z| fails only where it is beyond the range itself.
long double Magnitude(const Complex& z);

// The angle of z in degrees, from −180 exclusive up to 180 inclusive: a point whose angle
// rounds to −180 shows +180. The angle of 0 is EInvalidOp, as in ArcTan2.
long double AngleInDegrees(const Complex& z);

// magnitude · (cos φ + j sin φ) for φ in degrees (CosDegrees, SinDegrees): exact on the axes.
Complex FromPolarDegrees(long double magnitude, long double degrees);

// The number of magnitude 10^(decibels / 20) at the angle in degrees; −∞ dB is 0.
Complex FromDecibelsAndDegrees(long double decibels, long double degrees);

}  // namespace ombrix
