#include "arithmetic/preferred_values.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "arithmetic/float_model.h"
#include "arithmetic/power_of_ten.h"

namespace ombrix {
namespace {

// The values of one decade as whole numbers of two (E24) or three (E96) digits; IEC 60063
// keeps the E24 values of long use where they differ from 10^(i/24) rounded (2.7 to 4.7, 8.2).
constexpr std::array<int, 24> kE24{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                   33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
constexpr std::array<int, 96> kE96{
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
    147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
    215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
    464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};

// x · 10^exponent for a whole exponent, rounded once.
long double ScaledByPowerOfTen(long double x, long double exponent) {
  return exponent >= 0 ? Mul(x, PowerOfTen(exponent)) : Div(x, PowerOfTen(-exponent));
}

long double NearestInDecades(std::span<const int> decade, long double ohms) {
  const long double first = decade.front();
  const long double next = 10 * first;  // the first value of the next decade
  if (!(ohms > 0) || std::isinf(ohms)) throw EInvalidOp();
  // ohms = mantissa · 10^exponent with first <= mantissa < next. With 2^k <= ohms/first <
  // 2^(k+1), the exponent is floor(k·log10(2)) or one more.
  constexpr long double kLog10Of2 = 0.301029995663981195213738894724493027L;
  long double exponent = std::floor(Mul(std::ilogb(Div(ohms, first)), kLog10Of2));
  long double mantissa = ScaledByPowerOfTen(ohms, -exponent);
  if (mantissa < first) {
    exponent -= 1;
    mantissa = ScaledByPowerOfTen(ohms, -exponent);
  } else if (mantissa >= next) {
    exponent += 1;
    mantissa = ScaledByPowerOfTen(ohms, -exponent);
  }
  // The first value above the mantissa, or the end of the decade.
  const auto above = std::upper_bound(decade.begin() + 1, decade.end(), mantissa);
  const long double lower = *(above - 1);
  const long double upper = above != decade.end() ? *above : next;
  const long double nearest = Mul(mantissa, mantissa) < Mul(lower, upper) ? lower : upper;
  return ScaledByPowerOfTen(nearest, exponent);
}

}  // namespace

long double NearestPreferredValue(ResistorSeries series, long double ohms) {
  switch (series) {
    case ResistorSeries::kExact:
      return ohms;
    case ResistorSeries::kE24:
      return NearestInDecades(kE24, ohms);
    case ResistorSeries::kE96:
      return NearestInDecades(kE96, ohms);
  }
  return ohms;
}

}  // namespace ombrix
