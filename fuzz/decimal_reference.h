// The digits a number text may show, checked against the exact decimal expansion of the value
// that the C library prints. The formats round twice, to 18 digits and then at the cut, and
// their scaling by powers of ten is within 6·2^-64 of the exact product, so a text fits when
// it lies within half a unit at the cut, plus one unit in the 18th digit, of the exact value.
//
//   x = 0.12345 (the double, just above 0.12345), precision 4: digits "1235" fit, "1234" do not
//   x = 0.04, precision 6, 1 decimal: the cut lies before the first digit; only zero fits
#pragma once

#include <optional>

#include "fuzz/number_text_grammar.h"

namespace ombrix::fuzz {

// Whether `number` is x rounded to `precision` significant digits and, where `decimals` is
// given, to that many digits after the point. x is finite and at least the smallest normal
// extended value in magnitude. A zero `number` carries no sign.
bool IsRoundedFrom(long double x, const DecimalNumber& number, int precision,
                   std::optional<int> decimals);

}  // namespace ombrix::fuzz
