// The texts of a chart's tick labels, written exactly from an integer and a power of ten, so
// that a round tick never shows as 29.999999:
//
//   ScaledIntegerText(25, -1) == "2.5"    ScaledIntegerText(-3, 1) == "−30"
//   FrequencyText(15, 4) == "150 kHz"     FrequencyText(1, 9) == "1 GHz"
#pragma once

#include <string>

namespace ombrix::charts {

// mantissa × 10^exponent in plain decimals, negatives with the minus sign U+2212.
std::string ScaledIntegerText(long long mantissa, int exponent);

// mantissa × 10^exponent Hz in Hz, kHz, MHz or GHz, whichever leaves one to three digits
// before the point (GHz above that, Hz below 1 Hz).
std::string FrequencyText(long long mantissa, int exponent);

}  // namespace ombrix::charts
