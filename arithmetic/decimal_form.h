// The decimal form behind every number text: up to 18 significant digits d1…dn read as
// 0.d1…dn × 10^exponent, rounded first to 18 digits (ties to even), then at a cut (halves up).
//
//   0.12345 at 4 digits:        digits "1235", exponent 0  (the double lies above 0.12345)
//   0.04 at 6 digits, 1 decimal: no digits and not negative: the value rounds away
#pragma once

#include <array>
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

// x to `precision` significant digits (1 to 18) and, where `decimals` is given, to at most
// that many digits after the decimal point. Magnitudes below the smallest normal extended
// value give the zero form.
DecimalForm MakeDecimalForm(long double x, int precision, std::optional<int> decimals);

}  // namespace ombrix
