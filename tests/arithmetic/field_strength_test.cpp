// Field strength of a plane wave: worked values of H = E/Z0, B = µ0·H, S = E²/Z0 with
// µ0 = 1.25663706212e-6 H/m and Z0 = µ0·c = 376.730313668 ohms.
#include "arithmetic/field_strength.h"

#include <array>
#include <cstddef>
#include <numbers>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "arithmetic/number_text.h"

namespace ombrix {
namespace {

// A field and its ten rows at four significant digits.
struct FieldCase {
  const char* name;
  int unit;
  double value;
  long double waveImpedance;
  std::array<const char*, kFieldUnitCount> rows;

  friend void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }
};

class FieldStrengthTest : public testing::TestWithParam<FieldCase> {
 protected:
  void SetUp() override { FormatSettings.DecimalSeparator = '.'; }
};

TEST_P(FieldStrengthTest, WritesEveryUnit) {
  const FieldCase& c = GetParam();
  const FieldRowValues rows = GuardedFieldRows(c.unit, c.value, c.waveImpedance);
  for (int unit = 0; unit < kFieldUnitCount; ++unit) {
    const std::optional<double>& value = rows[static_cast<std::size_t>(unit)];
    EXPECT_EQ(value ? SignificantDigitsText(*value, 4) : "INF",
              c.rows[static_cast<std::size_t>(unit)])
        << "unit " << unit;
  }
}

// dBuV/m, V/m, dBuA/m, A/m, dBpT, T, dBW/m2, W/m2, dBm/m2, mW/cm2
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldStrengthTest,
    testing::Values(FieldCase{"TenVoltsPerMeter",
                              kVoltPerMeter,
                              10,
                              kFreeSpaceImpedance,
                              {"140.0", "10.00", "88.48", "0.02654", "90.46", "3.336E-8", "-5.760",
                               "0.2654", "24.24", "0.02654"}},
                    // the same field entered in each of its other forms
                    FieldCase{"FromDecibelsOverAMicrovolt",
                              kDbuVPerMeter,
                              140,
                              kFreeSpaceImpedance,
                              {"140.0", "10.00", "88.48", "0.02654", "90.46", "3.336E-8", "-5.760",
                               "0.2654", "24.24", "0.02654"}},
                    FieldCase{"FromPowerDensity",
                              kWattPerSquareMeter,
                              0.2654418727984993,
                              kFreeSpaceImpedance,
                              {"140.0", "10.00", "88.48", "0.02654", "90.46", "3.336E-8", "-5.760",
                               "0.2654", "24.24", "0.02654"}},
                    // 1 A/m across 376.73 ohms; 1 mW/cm2 is 10 W/m2
                    FieldCase{"OneAmperePerMeter",
                              kAmperePerMeter,
                              1,
                              kFreeSpaceImpedance,
                              {"171.5", "376.7", "120.0", "1.000", "122.0", "1.257E-6", "25.76",
                               "376.7", "55.76", "37.67"}},
                    FieldCase{"WithTheRoundedImpedance377",
                              kVoltPerMeter,
                              10,
                              377,
                              {"140.0", "10.00", "88.47", "0.02653", "90.46", "3.333E-8", "-5.763",
                               "0.2653", "24.24", "0.02653"}},
                    FieldCase{"WithOneHundredTwentyPi",
                              kVoltPerMeter,
                              10,
                              120 * std::numbers::pi_v<long double>,
                              {"140.0", "10.00", "88.47", "0.02653", "90.46", "3.333E-8", "-5.763",
                               "0.2653", "24.24", "0.02653"}},
                    // boundary: no field is −∞ in every decibel unit, log10(0)
                    FieldCase{"NoField",
                              kVoltPerMeter,
                              0,
                              kFreeSpaceImpedance,
                              {"-INF", "0", "-INF", "0", "-INF", "0", "-INF", "0", "-INF", "0"}},
                    // S = E² / Z0 = 2.654e597 W/m² leaves the double range: those rows fail,
                    // while its 10·log10(S) = 5974.24 dBW/m² does not
                    FieldCase{"PowerDensityBeyondTheDoubleRange",
                              kVoltPerMeter,
                              1e300,
                              kFreeSpaceImpedance,
                              {"6120", "1.000E300", "6068", "2.654E297", "6070", "3.336E291",
                               "5974", "INF", "6004", "INF"}}),
    [](const testing::TestParamInfo<FieldCase>& row) { return row.param.name; });

TEST(FieldStrength, AReadingTurnsIntoAFieldByTheAntennaFactor) {
  EXPECT_EQ(FieldOfReading(40, 20, 2, 10), 52);
  EXPECT_EQ(FieldOfReading(40, 0, 0, 0), 40);  // a zero antenna factor adds nothing
}

}  // namespace
}  // namespace ombrix
