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

// 5^0 to 5^27: 10^n = 5^n · 2^n is exact in extended precision up to n = 27.
constexpr int kExactPowers = 28;
constexpr std::array<std::uint64_t, kExactPowers> kPowersOfFive = [] {
  std::array<std::uint64_t, kExactPowers> powers{};
  powers[0] = 1;
  for (std::size_t i = 1; i < powers.size(); ++i)
    powers[i] = powers[i - 1] * 5;
  return powers;
}();

__extension__ using Wide = unsigned __int128;  // GCC's and Clang's 128-bit integer

// value / 2^shift for a shift of 1 to 63, rounded to a whole number with ties to even.
std::uint64_t ShiftRoundingToEven(std::uint64_t value, int shift) {
  const std::uint64_t whole = value >> shift;
  const std::uint64_t rest = value & ((std::uint64_t{1} << shift) - 1);
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  return whole + ((rest > half || (rest == half && (whole & 1) != 0)) ? 1 : 0);
}

// A product below 2^127 rounded to its 64 leading bits with ties to even, as the extended
// unit rounds it: product ≈ significand · 2^dropped.
struct LeadingBits {
  std::uint64_t significand;
  int dropped;
};
LeadingBits RoundToLeading64Bits(Wide product) {
  const auto high = static_cast<std::uint64_t>(product >> 64);
  const auto low = static_cast<std::uint64_t>(product);
  if (high == 0) return {low, 0};
  const int dropped = 64 - std::countl_zero(high);  // 1 to 63
  const std::uint64_t whole = (high << (64 - dropped)) | (low >> dropped);
  const std::uint64_t rest = low & ((std::uint64_t{1} << dropped) - 1);
  const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
  if (!(rest > half || (rest == half && (whole & 1) != 0))) return {whole, dropped};
  if (whole == std::numeric_limits<std::uint64_t>::max()) {
    return {std::uint64_t{1} << 63, dropped + 1};  // carried up to 2^64
  }
  return {whole + 1, dropped};
}

// significand · 2^binaryScale · 10^n, for n from 0 to 27 and a result from 1 up to below
// 2^63, as the extended unit forms it: the product rounded to 64 significant bits, then to a
// whole number, both ties to even.
std::uint64_t ScaledLikeExtended(std::uint64_t significand, int binaryScale, int n) {
  const auto [leading, dropped] =
      RoundToLeading64Bits(Wide{significand} * kPowersOfFive[static_cast<std::size_t>(n)]);
  const int scale = binaryScale + n + dropped;  // the value is leading · 2^scale
  if (scale >= 0) return leading << scale;
  return ShiftRoundingToEven(leading, -scale);
}

// Keeps the first `cut` of the 18 digits, rounding half up at the next one, and drops the
// trailing zeros. A carry out of the first digit (or, for cut 0, a first digit of 5 or
// more) leaves the single digit 1 and raises the exponent.
void WriteCutDigits(std::uint64_t significand, int cut, DecimalForm& form) {
  std::uint64_t kept = KeptDigitsOf(significand, cut);
  int count = cut;
  if (cut < kMaxDigits && kept == kPowersOfTen[static_cast<std::size_t>(cut)]) {
    kept = 1;
    count = 1;
    ++form.exponent;
  }
  for (; count > 0 && kept % 10 == 0; --count)
    kept /= 10;
  form.digitCount = count;
  for (int i = count - 1; i >= 0; --i, kept /= 10) {
    form.digitBuffer[static_cast<std::size_t>(i)] = static_cast<char>('0' + kept % 10);
  }
}

}  // namespace

EighteenDigits EighteenDigitsOf(long double magnitude) {
  int exponent = EstimateDecimalExponent(BinaryExponent(magnitude));
  long double n = std::rint(ScaleByPowerOfTen(magnitude, kMaxDigits - exponent));
  if (n < 1e17L) {  // the estimate was one too large
    --exponent;
    n = std::rint(ScaleByPowerOfTen(magnitude, kMaxDigits - exponent));
  }
  if (n >= 1e18L) {
    n = std::rint(n / 10);
    ++exponent;
  }
  return {static_cast<std::uint64_t>(n), exponent};  // n is whole and below 10^18
}

std::optional<EighteenDigits> EighteenDigitsOfDouble(double magnitude) {
  constexpr int kFractionBits = 52;
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const auto biasedExponent = static_cast<int>(bits >> kFractionBits);
  if (biasedExponent == 0 || biasedExponent >= 0x7FF) return std::nullopt;
  const int binaryExponent = biasedExponent - 1023;
  const std::uint64_t significand =
      (bits & ((std::uint64_t{1} << kFractionBits) - 1)) | std::uint64_t{1} << kFractionBits;
  const int binaryScale = binaryExponent - kFractionBits;
  // As EighteenDigitsOf: the estimate, one less where it was too large, and a carry to 10^18.
  int exponent = EstimateDecimalExponent(binaryExponent);
  const auto scaled = [&]() -> std::optional<std::uint64_t> {
    const int n = kMaxDigits - exponent;
    if (n < 0 || n >= kExactPowers) return std::nullopt;
    return ScaledLikeExtended(significand, binaryScale, n);
  };
  std::optional<std::uint64_t> n = scaled();
  if (n && *n < kPowersOfTen[kMaxDigits - 1]) {
    --exponent;
    n = scaled();
  }
  if (!n) return std::nullopt;
  if (*n >= kPowersOfTen[kMaxDigits]) {
    // rint of the extended n / 10, which lies within 2^-5 of n / 10 and rounds as it does.
    const std::uint64_t tenth = *n / 10;
    const std::uint64_t rest = *n % 10;
    n = tenth + ((rest > 5 || (rest == 5 && tenth % 2 != 0)) ? 1 : 0);
    ++exponent;
  }
  return EighteenDigits{*n, exponent};
}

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

  const auto [significand, exponent] = EighteenDigitsOf(magnitude);
  form.exponent = exponent;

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
