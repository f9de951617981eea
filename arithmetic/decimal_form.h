// The decimal form behind every number text: up to 18 significant digits d1…dn read as
// 0.d1…dn × 10^exponent, rounded first to 18 digits (ties to even), then at a cut (halves up).
//
//   0.12345 at 4 digits:        digits "1235", exponent 0  (the double lies above 0.12345)
//   0.04 at 6 digits, 1 decimal: no digits and not negative: the value rounds away
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ombrix {

struct DecimalForm {
  enum class Kind { kFinite, kInfinite, kNaN };

  Kind kind = Kind::kFinite;
  bool negative = false;  // never set for NaN, nor when no digit remains
  int exponent = 0;
  std::array<char, 18> digitBuffer{};
  int digitCount = 0;  // 0: the zero form, or a value rounded away at the cut

  std::string_view Digits() const {
    return {digitBuffer.data(), static_cast<std::size_t>(digitCount)};
  }
  // The digit at a 0-based position, "0" past the end of the string.
  char DigitAt(int position) const {
    return position >= 0 && position < digitCount ? digitBuffer[static_cast<std::size_t>(position)]
                                                  : '0';
  }
};

// The first step of every decimal form: a magnitude as the 18-digit whole number
// 10^17 <= significand < 10^18 with magnitude ≈ significand · 10^(exponent − 18), rounded with
// ties to even in extended precision.
//   EighteenDigitsOf(0.125) == {125000000000000000, 0}
//   EighteenDigitsOf(2.5e20) == {250000000000000000, 21}
struct EighteenDigits {
  std::uint64_t significand;
  int exponent;
};

// 10^0 to 10^18, for cutting the 18 digits.
inline constexpr std::array<std::uint64_t, 19> kPowersOfTen = [] {
  std::array<std::uint64_t, 19> powers{1};
  for (std::size_t i = 1; i < powers.size(); ++i)
    powers[i] = powers[i - 1] * 10;
  return powers;
}();
// The first `cut` (0 to 18) of the 18 digits as a whole number, rounded half up at the next
// digit. A carry out of the first digit (or, for cut 0, a first digit of 5 or more) gives
// 10^cut.
inline std::uint64_t KeptDigitsOf(std::uint64_t significand, int cut) {
  if (cut >= 18) return significand;
  const std::uint64_t withNext = significand / kPowersOfTen[static_cast<std::size_t>(17 - cut)];
  return withNext / 10 + (withNext % 10 >= 5 ? 1 : 0);
}

// For a finite magnitude of at least the smallest normal extended value.
EighteenDigits EighteenDigitsOf(long double magnitude);

// EighteenDigitsOf(magnitude) for a double from about 1E-10 up to below 1E18, where the
// scaling is one product by an exact power of ten: the same product rounded to 64 bits, then
// to a whole number, both with ties to even as the extended unit rounds them, but in integer
// arithmetic. Nothing for other magnitudes, zero, subnormals, infinities and NaN.
std::optional<EighteenDigits> EighteenDigitsOfDouble(double magnitude);

// x to `precision` significant digits (1 to 18) and, where `decimals` is given, to at most
// that many digits after the decimal point. Magnitudes below the smallest normal extended
// value give the zero form.
DecimalForm MakeDecimalForm(long double x, int precision, std::optional<int> decimals);

}  // namespace ombrix
