// The 10-byte encodings of an x87 extended value, and the value the unit takes from each as an
// operand. Unnormals, pseudo-infinities and pseudo-NaNs are invalid operands and act as NaN;
// a pseudo-denormal acts as the normal number of the same significand at the least exponent.
//
//   {significand 0x8000000000000000, sign and exponent 0x3fff}: 1
//   {significand 0x4000000000000000, sign and exponent 0x3fff}: an unnormal, NaN
//   {significand 0x8000000000000000, sign and exponent 0x0000}: a pseudo-denormal, 2^-16382
#pragma once

#include <cstdint>

namespace ombrix::fuzz {

struct ExtendedEncoding {
  std::uint64_t significand;  // with the explicit integer bit on top
  std::uint16_t signAndExponent;
};

// The bits as they lie in memory, reinterpreted as a long double.
long double FromEncoding(const ExtendedEncoding& encoding);

// The operand the unit reads from the encoding, built from integers alone: a canonical NaN,
// infinity, zero, subnormal or normal number.
long double OperandValue(const ExtendedEncoding& encoding);

}  // namespace ombrix::fuzz
