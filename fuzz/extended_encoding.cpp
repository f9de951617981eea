/*
 * Builds a long double from an extended encoding in two ways. FromEncoding copies the raw bits, so
 * the formatters see the exact pattern. OperandValue computes the value the unit reads, using
 * integer tests and ldexp, and maps every invalid encoding to one quiet NaN.
 */
#include "fuzz/extended_encoding.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace ombrix::fuzz {
namespace {

constexpr std::uint16_t kExponentMask = 0x7fff;
constexpr std::uint16_t kSignBit = 0x8000;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr int kExponentBias = 16383;
constexpr int kFractionBits = 63;

}  // namespace

long double FromEncoding(const ExtendedEncoding& encoding) {
  // long double may be wider than the 10 encoded bytes, and the zeroed array leaves any extra
  // bytes at 0.
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &encoding.significand, sizeof encoding.significand);
  std::memcpy(bytes + sizeof encoding.significand, &encoding.signAndExponent,
              sizeof encoding.signAndExponent);
  long double value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

long double OperandValue(const ExtendedEncoding& encoding) {
  const int exponent = encoding.signAndExponent & kExponentMask;
  const bool negative = (encoding.signAndExponent & kSignBit) != 0;
  const bool integerBit = (encoding.significand & kIntegerBit) != 0;
  long double magnitude;
  if (exponent == kExponentMask) {
    // Only the integer bit standing alone is infinity, so pseudo-infinities and NaNs alike become
    // the quiet NaN.
    if (encoding.significand != kIntegerBit) return std::numeric_limits<long double>::quiet_NaN();
    magnitude = std::numeric_limits<long double>::infinity();
  } else if (exponent != 0 && !integerBit) {
    return std::numeric_limits<long double>::quiet_NaN();  // an unnormal
  } else {
    // Denormals and pseudo-denormals both scale by the least exponent, 1 - bias.
    const int scale = (exponent == 0 ? 1 : exponent) - kExponentBias - kFractionBits;
    magnitude = std::ldexp(static_cast<long double>(encoding.significand), scale);
  }
  return negative ? -magnitude : magnitude;
}

}  // namespace ombrix::fuzz
