/*
 * Implements complex arithmetic part by part on the checked real operations. Division and
 * magnitude are arranged so that no intermediate product leaves the range needlessly. The polar
 * and decibel constructors build on degree-based sine and cosine.
 */
#include "arithmetic/complex_value.h"

#include <cmath>

#include "arithmetic/arc_tangent.h"
#include "arithmetic/degree_trigonometry.h"
#include "arithmetic/float_model.h"
#include "arithmetic/power_of_ten.h"

namespace ombrix {

Complex Add(const Complex& x, const Complex& y) {
  return {Add(x.re, y.re), Add(x.im, y.im)};
}

Complex Sub(const Complex& x, const Complex& y) {
  return {Sub(x.re, y.re), Sub(x.im, y.im)};
}

Complex Mul(const Complex& x, const Complex& y) {
  return {Sub(Mul(x.re, y.re), Mul(x.im, y.im)), Add(Mul(x.re, y.im), Mul(x.im, y.re))};
}

Complex Scale(const Complex& x, long double factor) {
  return {Mul(x.re, factor), Mul(x.im, factor)};
}

Complex Div(const Complex& x, const Complex& y) {
  if (y.re == 0 && y.im == 0) {
    if (x.re == 0 && x.im == 0) throw EInvalidOp();
    throw EZeroDivide();
  }
  if (std::fabs(y.re) >= std::fabs(y.im)) {
    const long double ratio = Div(y.im, y.re);
    const long double denominator = Add(y.re, Mul(y.im, ratio));
    return {Div(Add(x.re, Mul(x.im, ratio)), denominator),
            Div(Sub(x.im, Mul(x.re, ratio)), denominator)};
  }
  // |im| is the larger part here. For x = {1, 1} and y = {0, 2}: ratio 0, denominator 2, so the
  // result is {(0 + 1)/2, (0 − 1)/2} = {0.5, −0.5}.
  const long double ratio = Div(y.re, y.im);
  const long double denominator = Add(y.im, Mul(y.re, ratio));
  return {Div(Add(Mul(x.re, ratio), x.im), denominator),
          Div(Sub(Mul(x.im, ratio), x.re), denominator)};
}

long double Magnitude(const Complex& z) {
  const long double a = std::fabs(z.re);
  const long double b = std::fabs(z.im);
  // NaN is tested first because fmax and fmin would skip a NaN part and return the other part.
  if (std::isnan(a) || std::isnan(b)) return a + b;
  const long double larger = std::fmax(a, b);
  const long double smaller = std::fmin(a, b);
  // A zero or infinite part makes |z| the larger part directly. This also avoids ∞/∞ when both
  // parts are infinite.
  if (smaller == 0 || std::isinf(larger)) return larger;
  const long double ratio = Div(smaller, larger);
  return Mul(larger, Sqrt(Add(1, Mul(ratio, ratio))));
}

long double AngleInDegrees(const Complex& z) {
  const long double degrees = Div(Mul(ArcTan2(z.im, z.re), 180), kPi);
  // Folds −180 into +180, keeping the upper end of the range inclusive.
  return degrees == -180 ? 180 : degrees;
}

Complex FromPolarDegrees(long double magnitude, long double degrees) {
  return {Mul(magnitude, CosDegrees(degrees)), Mul(magnitude, SinDegrees(degrees))};
}

Complex FromDecibelsAndDegrees(long double decibels, long double degrees) {
  // −∞ dB goes straight to magnitude 0 without calling PowerOfTen.
  if (std::isinf(decibels) && decibels < 0) return FromPolarDegrees(0, degrees);
  return FromPolarDegrees(PowerOfTen(Div(decibels, 20)), degrees);
}

}  // namespace ombrix
