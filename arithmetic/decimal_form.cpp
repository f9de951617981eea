#include "arithmetic/decimal_form.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "arithmetic/decimal_scaling.h"

namespace ombrix {
namespace {

constexpr int kMaxDigits = 18;

// The exponent e of a normal x = 1.f · 2^e, read from the sign-and-exponent word that
// follows the 64-bit significand in the x87 format (ilogb, without a library call).
int BinaryExponent(long double normal) {
  static_assert(std::endian::native == std::endian::little && sizeof(long double) >= 10);
  constexpr int kBias = 16383;
  std::uint16_t signAndExponent = 0;
  std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&normal) + 8, 2);
  return (signAndExponent & 0x7FFF) - kBias;
}

// floor(binaryExponent · log10 2) + 1, with log10 2 taken as 19728 / 65536; the estimate is
// at most one too large, which the caller corrects.
int EstimateDecimalExponent(int binaryExponent) {
  const int scaled = binaryExponent * 19728;
  const int quotient = scaled / 65536;
  const int floored = (scaled % 65536 < 0) ? quotient - 1 : quotient;
  return floored + 1;
}

// The 18-digit integer N with 10^17 <= N < 10^18 and |x| ≈ N · 10^(exponent − 18),
// rounded with ties to even. Adjusts exponent where the estimate was one off.
std::uint64_t EighteenDigitSignificand(long double magnitude, int& exponent) {
  long double n = std::rint(ScaleByPowerOfTen(magnitude, kMaxDigits - exponent));
  if (n < 1e17L) {
    --exponent;
    n = std::rint(ScaleByPowerOfTen(magnitude, kMaxDigits - exponent));
  }
  if (n >= 1e18L) {
    n = std::rint(n / 10);
    ++exponent;
  }
  return static_cast<std::uint64_t>(n);  // n is whole and below 10^18
}

constexpr std::array<std::uint64_t, kMaxDigits + 1> kPowersOfTen = [] {
  std::array<std::uint64_t, kMaxDigits + 1> powers{};
  powers[0] = 1;
  for (std::size_t i = 1; i < powers.size(); ++i)
    powers[i] = powers[i - 1] * 10;
  return powers;
}();

// Keeps the first `cut` of the 18 digits, rounding half up at the next one, and drops the
// trailing zeros. A carry out of the first digit (or, for cut 0, a first digit of 5 or
// more) leaves the single digit 1 and raises the exponent.
void WriteCutDigits(std::uint64_t significand, int cut, DecimalForm& form) {
  std::uint64_t kept = significand;
  int count = kMaxDigits;
  if (cut < kMaxDigits) {
    const std::uint64_t withNext =
        significand / kPowersOfTen[static_cast<std::size_t>(kMaxDigits - 1 - cut)];
    kept = withNext / 10 + (withNext % 10 >= 5 ? 1 : 0);
    count = cut;
    if (kept == kPowersOfTen[static_cast<std::size_t>(cut)]) {
      kept = 1;
      count = 1;
      ++form.exponent;
    }
  }
  for (; count > 0 && kept % 10 == 0; --count)
    kept /= 10;
  form.digitCount = count;
  for (int i = count - 1; i >= 0; --i, kept /= 10) {
    form.digitBuffer[static_cast<std::size_t>(i)] = static_cast<char>('0' + kept % 10);
  }
}

}  // namespace

DecimalForm MakeDecimalForm(long double x, int precision, std::optional<int> decimals) {
  DecimalForm form;
  if (std::isnan(x)) {
    form.kind = DecimalForm::Kind::kNaN;
    return form;
  }
  if (std::isinf(x)) {
    form.kind = DecimalForm::Kind::kInfinite;
    form.negative = std::signbit(x);
    return form;
  }
  const long double magnitude = std::fabs(x);
  if (magnitude < std::numeric_limits<long double>::min()) return form;

  form.exponent = EstimateDecimalExponent(BinaryExponent(magnitude));
  const std::uint64_t significand = EighteenDigitSignificand(magnitude, form.exponent);

  int cut = precision;
  if (decimals) {
    if (form.exponent + *decimals < 0) return DecimalForm{};
    cut = std::min(form.exponent + *decimals, precision);
  }
  WriteCutDigits(significand, cut, form);
  form.negative = x < 0 && form.digitCount > 0;  // x is neither zero nor NaN here
  return form;
}

}  // namespace ombrix
