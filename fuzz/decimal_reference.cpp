#include "fuzz/decimal_reference.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ombrix::fuzz {
namespace {

__extension__ typedef __int128 Int128;

// Enough digits that the library's own rounding lies far below the tolerance.
constexpr int kReferenceDigits = 25;
constexpr int kFormatDigits = 18;

Int128 PowerOfTen(int n) {
  Int128 power = 1;
  for (int i = 0; i < n; ++i)
    power *= 10;
  return power;
}

// |x| as 0.d1…d25 × 10^exponent, correctly rounded by the C library.
struct ExactDigits {
  Int128 digits = 0;  // d1…d25 as an integer
  int exponent = 0;
};

ExactDigits ExpandDecimal(long double x) {
  // "d.ddd…de±eeee": the first digit, the point, 24 digits, "e", the exponent.
  char text[64];
  std::snprintf(text, sizeof text, "%.*Le", kReferenceDigits - 1, std::fabs(x));
  ExactDigits exact;
  exact.digits = text[0] - '0';
  for (int i = 2; i <= kReferenceDigits; ++i)
    exact.digits = exact.digits * 10 + (text[i] - '0');
  exact.exponent = std::atoi(text + kReferenceDigits + 2) + 1;
  return exact;
}

}  // namespace

bool IsRoundedFrom(long double x, const DecimalNumber& number, int precision,
                   std::optional<int> decimals) {
  if (number.negative != (!number.digits.empty() && std::signbit(x))) return false;
  const ExactDigits exact = ExpandDecimal(x);
  int cut = precision;
  if (decimals) cut = std::min(exact.exponent + *decimals, precision);
  if (cut < 0) return number.digits.empty();

  // Both values in units of the 25th digit of x.
  Int128 shown = 0;
  if (!number.digits.empty()) {
    const int carry = number.exponent - exact.exponent;  // a rounding may carry into a new digit
    if (carry != 0 && carry != 1) return false;
    for (const char digit : number.digits)
      shown = shown * 10 + (digit - '0');
    shown *= PowerOfTen(kReferenceDigits - static_cast<int>(number.digits.size()) + carry);
  }
  const Int128 halfUnitAtCut =
      cut >= kFormatDigits ? 0 : 5 * PowerOfTen(kReferenceDigits - 1 - cut);
  const Int128 slack = PowerOfTen(kReferenceDigits - kFormatDigits);
  const Int128 distance = shown > exact.digits ? shown - exact.digits : exact.digits - shown;
  return distance <= halfUnitAtCut + slack;
}

}  // namespace ombrix::fuzz
