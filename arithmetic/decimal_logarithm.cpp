#include "arithmetic/decimal_logarithm.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace ombrix {
namespace {

// A value carried as the unevaluated sum hi + lo.
struct TwoPart {
  long double hi;
  long double lo;
};

// a + b exactly, as the rounded sum and its error (Knuth).
TwoPart TwoSum(long double a, long double b) {
  const long double sum = a + b;
  const long double b_part = sum - a;
  const long double a_part = sum - b_part;
  return {sum, (a - a_part) + (b - b_part)};
}

// a + b exactly, for |a| ≥ |b| (Dekker).
TwoPart FastTwoSum(long double a, long double b) {
  const long double sum = a + b;
  return {sum, b - (sum - a)};
}

// a as a leading half of 32 significant bits and a trailing half of at most 32, so that the
// product of two halves is exact (Veltkamp).
TwoPart Split(long double a) {
  constexpr long double kSplitter = 0x1p32L + 1;
  const long double scaled = kSplitter * a;
  const long double hi = scaled - (scaled - a);
  return {hi, a - hi};
}

// a · b exactly, as the rounded product and its error (Dekker).
TwoPart TwoProduct(long double a, long double b) {
  const long double product = a * b;
  const auto [a_hi, a_lo] = Split(a);
  const auto [b_hi, b_lo] = Split(b);
  return {product, ((a_hi * b_hi - product) + a_hi * b_lo + a_lo * b_hi) + a_lo * b_lo};
}

// 2 / ln 10 and log10(2), each a leading and a trailing part that together carry about 120
// bits. The leading part of log10(2) has 49 bits, so its product with any binary exponent of
// an extended value is exact.
constexpr TwoPart kTwoOverLn10{0xDE5BD8A937287195p-64L, 0xD56EAABEB4CF70C9p-130L};
constexpr TwoPart kLog10Of2{0x134413509F7A0p-50L, -0x8677076A653F4837p-117L};

constexpr long double kSqrtHalf = 0xB504F333F9DE6484p-64L;
constexpr long double kSqrtTwo = 0xB504F333F9DE6484p-63L;

// 1/3, 1/5, ..., 1/31.
constexpr auto kOddReciprocals = [] {
  std::array<long double, 15> reciprocals{};
  long double odd = 3;
  for (long double& reciprocal : reciprocals) {
    reciprocal = 1 / odd;
    odd += 2;
  }
  return reciprocals;
}();

// (atanh(s) − s) / s³ = 1/3 + s²/5 + s⁴/7 + … for t = s²; for |s| ≤ 0.172 the terms beyond
// s²⁸/31 are below 2^-72 of the sum. The terms at even and odd powers of t are summed apart,
// as two shorter chains of operations that the processor can run side by side.
long double AtanhTailFactor(long double t) {
  const long double u = t * t;
  long double even = kOddReciprocals[14];
  long double odd = kOddReciprocals[13];
  for (std::size_t step = 1; step <= 6; ++step) {
    even = even * u + kOddReciprocals[14 - 2 * step];
    odd = odd * u + kOddReciprocals[13 - 2 * step];
  }
  return (even * u + kOddReciprocals[0]) + t * odd;
}

// atanh(numerator / denominator) for a quotient of at most 0.172 in magnitude, to about 2^-70
// of itself; the numerator is exact and the denominator the exact sum of its two parts.
TwoPart AtanhOfQuotient(long double numerator, TwoPart denominator) {
  const long double s = numerator / denominator.hi;
  const TwoPart product = TwoProduct(s, denominator.hi);
  // The remainder of the division, exactly apart from the last term.
  const long double remainder = ((numerator - product.hi) - product.lo) - s * denominator.lo;
  const long double s_lo = remainder / denominator.hi;
  const long double t = s * s;
  return FastTwoSum(s, s_lo + s * t * AtanhTailFactor(t));
}

// atanh((m − 1) / (m + 1)) for m in [√½, √2), which is ½ ln m.
TwoPart HalfNaturalLogarithm(long double m) {
  return AtanhOfQuotient(m - 1, TwoSum(m, 1));  // m − 1 is exact for m in [½, 2]
}

// (2 / ln 10) · a for a = ½ ln m: log10 m as a leading part and an unrounded trailing part.
TwoPart DecimalOfHalfNaturalLogarithm(TwoPart a) {
  const TwoPart product = TwoProduct(kTwoOverLn10.hi, a.hi);
  return {product.hi, product.lo + kTwoOverLn10.hi * a.lo + kTwoOverLn10.lo * a.hi};
}

// log10 x for a finite x > 0, as a leading part and an unrounded trailing part.
TwoPart DecimalLogarithmInParts(long double x) {
  int exponent = 0;
  long double m = std::frexp(x, &exponent);  // x = m · 2^exponent, m in [½, 1)
  if (m < kSqrtHalf) {
    m *= 2;
    --exponent;
  }
  // log10 x = exponent · log10 2 + (2 / ln 10) · atanh((m − 1) / (m + 1)).
  const TwoPart mantissa_part = DecimalOfHalfNaturalLogarithm(HalfNaturalLogarithm(m));
  const long double binary_exponent = exponent;
  const TwoPart sum = TwoSum(binary_exponent * kLog10Of2.hi, mantissa_part.hi);
  return {sum.hi, sum.lo + (mantissa_part.lo + binary_exponent * kLog10Of2.lo)};
}

}  // namespace

long double DecimalLogarithm(long double x) {
  const TwoPart logarithm = DecimalLogarithmInParts(x);
  return logarithm.hi + logarithm.lo;
}

long double DecimalLogarithmOfOnePlus(long double u) {
  if (u >= kSqrtHalf - 1 && u < kSqrtTwo - 1) {
    // 1 + u lies in [√½, √2): log10(1 + u) = (2 / ln 10) · atanh(u / (2 + u)), u taken whole.
    const TwoPart decimal = DecimalOfHalfNaturalLogarithm(AtanhOfQuotient(u, TwoSum(2, u)));
    return decimal.hi + decimal.lo;
  }
  // Further out the logarithm is at least log10(√2) in magnitude, and the part of u that
  // 1 + u rounds away adds its first-order term.
  const TwoPart sum = TwoSum(1, u);
  const TwoPart logarithm = DecimalLogarithmInParts(sum.hi);
  return logarithm.hi + (logarithm.lo + kTwoOverLn10.hi / 2 * (sum.lo / sum.hi));
}

}  // namespace ombrix
