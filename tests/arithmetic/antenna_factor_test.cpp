// Antenna factor and gain: AF = 20·log10(√(4π·Z0 / (Z·G)) / λ), Z0 = 376.730313668 ohms, and the
// effective aperture λ²·G / 4π; the references worked to 21 digits apart from the program.
#include "arithmetic/antenna_factor.h"

#include <gtest/gtest.h>

#include "tests/arithmetic/row_expectations.h"

namespace ombrix {
namespace {

TEST(AntennaFactor, OfAnIsotropicAntennaAt100MHz) {
  // The familiar 20·log10(9.73 / λ) at 50 ohms: 10.23 dB/m.
  ExpectRows(AntennaRowsOfGain(1e8, 0, 50),
             {10.2262902101798719637, 0, 1, 0.715206646627022162098});
}

TEST(AntennaFactor, GivesTheGainBack) {
  // 20 dB/m at 1 GHz; the aperture is then Z0 / (Z·10^(AF/10)) = 376.73 / 5000 m².
  ExpectRows(AntennaRowsOfFactor(1e9, 20, 50),
             {20, 10.2262902101798719637, 10.5348661242088142808, 0.0753460627336});
}

TEST(AntennaFactor, FallsWithTheLoadImpedance) {
  // 10·log10(75 / 50) = 1.761 dB below the factor at 50 ohms.
  EXPECT_DOUBLE_EQ(*AntennaRowsOfGain(1e8, 0, 75)[kAntennaFactorRow], 8.46537761962305954285);
}

TEST(AntennaFactor, AGainBeyondTheDoubleRangeLeavesTheDecibelRows) {
  // 10^400 has no double; the decibel rows still stand.
  ExpectRows(AntennaRowsOfGain(1e8, 4000, 50), {-3989.77370978982012804, 4000, kNoValue, kNoValue});
}

}  // namespace
}  // namespace ombrix
