/*
 * Builds label text from an integer mantissa and a power of ten by placing a decimal point in a
 * digit string, so no floating-point rounding shows. FrequencyText picks the unit from the leading
 * digit's power and passes the rescaled exponent on.
 */
#include "charts/tick_text.h"

#include <algorithm>
#include <array>

namespace ombrix::charts {
namespace {

constexpr std::array<const char*, 4> kFrequencyUnits{"Hz", "kHz", "MHz", "GHz"};

std::string MagnitudeDigits(long long value) {
  // Negating in unsigned arithmetic keeps the most negative long long from overflowing.
  return std::to_string(value < 0 ? 0 - static_cast<unsigned long long>(value)
                                  : static_cast<unsigned long long>(value));
}

// Floor division by 3, also of negative exponents.
int Thousands(int exponent) {
  // Worked example: −1 gives −1, −3 gives −1 and −4 gives −2.
  return exponent >= 0 ? exponent / 3 : -((2 - exponent) / 3);
}

}  // namespace

std::string ScaledIntegerText(long long mantissa, int exponent) {
  if (mantissa == 0) return "0";
  const bool negative = mantissa < 0;
  std::string digits = MagnitudeDigits(mantissa);
  // Trailing zeros under a negative exponent are dropped first: 250 × 10^−2 becomes 25 × 10^−1,
  // which prints as "2.5".
  while (exponent < 0 && digits.back() == '0') {
    digits.pop_back();
    ++exponent;
  }
  if (exponent >= 0) {
    digits.append(static_cast<std::size_t>(exponent), '0');
  } else {
    const auto decimals = static_cast<std::size_t>(-exponent);
    // Worked example: 3 × 10^−2 is padded to "003" and then becomes "0.03".
    if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
    digits.insert(digits.size() - decimals, 1, '.');
  }
  return negative ? "\u2212" + digits : digits;
}

std::string FrequencyText(long long mantissa, int exponent) {
  if (mantissa == 0) return "0 Hz";
  const int leading =
      exponent + static_cast<int>(MagnitudeDigits(mantissa).size()) - 1;  // of the first digit
  const int unit = std::clamp(Thousands(leading), 0, static_cast<int>(kFrequencyUnits.size()) - 1);
  return ScaledIntegerText(mantissa, exponent - 3 * unit) + " " +
         kFrequencyUnits[static_cast<std::size_t>(unit)];
}

}  // namespace ombrix::charts
