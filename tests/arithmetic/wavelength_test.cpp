// A wave's rows from v = c·VF or c / √εr: λ = v / f, f = v / λ, T = 1 / f, with
// c = 299792458 m/s; the references worked to 21 digits apart from the program.
#include "arithmetic/wavelength.h"

#include <gtest/gtest.h>

#include "tests/arithmetic/row_expectations.h"

namespace ombrix {
namespace {

TEST(Wavelength, OfAFrequencyInFreeSpace) {
  // 2.4 GHz: 124.9 mm, the textbook's Wi-Fi wavelength.
  ExpectRows(WaveRowsOfFrequency(2.4e9, VelocityOfFactor(1)),
             {2.4e9, 0.124913524166666666667, 0.0624567620833333333333, 0.0312283810416666666667,
              4.16666666666666666667e-10});
}

TEST(Wavelength, ShortensOnALineAndInAMedium) {
  // 100 MHz on a coaxial line of VF 0.66: 0.66 · 2.99792458 m.
  EXPECT_DOUBLE_EQ(*WaveRowsOfFrequency(1e8, VelocityOfFactor(0.66))[kWavelengthRow], 1.9786302228);
  // εr = 4 halves the velocity: 3 m is then c / 6 Hz and lasts 6 / c s.
  ExpectRows(WaveRowsOfWavelength(3, VelocityInMedium(4)),
             {49965409.6666666666667, 3, 1.5, 0.75, 2.00138457118891229745e-8});
}

TEST(Wavelength, OfALengthInFreeSpace) {
  ExpectRows(WaveRowsOfWavelength(0.125, VelocityOfFactor(1)),
             {2398339664.0, 0.125, 0.0625, 0.03125, 4.16955118997690061969e-10});
}

TEST(Wavelength, AFrequencyBelowTheDoubleRangeLeavesTheRowsThatFail) {
  // λ = c / 1e-300 = 2.998e308 m lies beyond the double range, while λ/2, λ/4 and the period
  // 1e300 s do not.
  ExpectRows(WaveRowsOfFrequency(1e-300, VelocityOfFactor(1)),
             {1e-300, kNoValue, 1.49896229e308, 7.49481145e307, 1e300});
}

}  // namespace
}  // namespace ombrix
