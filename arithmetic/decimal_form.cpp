#include "arithmetic/decimal_form.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "arithmetic/decimal_scaling.h"

namespace ombrix {
namespace {

constexpr int kMaxDigits = 18;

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
  return static_cast<std::uint64_t>(n);
}

void WriteDigits(std::uint64_t significand, DecimalForm& form) {
  for (int i = kMaxDigits - 1; i >= 0; --i) {
    form.digitBuffer[static_cast<std::size_t>(i)] = static_cast<char>('0' + significand % 10);
    significand /= 10;
  }
  form.digitCount = kMaxDigits;
}

// Keeps the first `cut` digits, rounding half up at the next one.
void CutDigits(DecimalForm& form, int cut) {
  if (cut >= kMaxDigits) return;
  auto& digits = form.digitBuffer;
  const bool roundUp = digits[static_cast<std::size_t>(cut)] >= '5';
  form.digitCount = cut;
  if (!roundUp) return;
  int position = cut - 1;
  while (position >= 0 && digits[static_cast<std::size_t>(position)] == '9')
    --position;
  if (position < 0) {
    digits[0] = '1';
    form.digitCount = 1;
    ++form.exponent;
    return;
  }
  ++digits[static_cast<std::size_t>(position)];
  form.digitCount = position + 1;
}

void DropTrailingZeros(DecimalForm& form) {
  while (form.digitCount > 0 &&
         form.digitBuffer[static_cast<std::size_t>(form.digitCount - 1)] == '0') {
    --form.digitCount;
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

  form.exponent = EstimateDecimalExponent(std::ilogb(magnitude));
  WriteDigits(EighteenDigitSignificand(magnitude, form.exponent), form);

  int cut = precision;
  if (decimals) {
    if (form.exponent + *decimals < 0) return DecimalForm{};
    cut = std::min(form.exponent + *decimals, precision);
  }
  CutDigits(form, cut);
  DropTrailingZeros(form);
  form.negative = std::signbit(x) && form.digitCount > 0;
  return form;
}

}  // namespace ombrix
