// Values written with engineering prefixes: every worked text follows from the prefixes'
// definition (k = 10^3, µ = 10^-6, ...) and the count of significant digits.
#include "arithmetic/si_prefix.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "arithmetic/number_text.h"

namespace ombrix {
namespace {

// FormatSettings is shared by the whole process. SetUp and TearDown both set '.' so that the test
// which switches to ',' cannot leak its separator into other tests.
class SiPrefixTest : public testing::Test {
 protected:
  void SetUp() override { FormatSettings.DecimalSeparator = '.'; }
  void TearDown() override { FormatSettings.DecimalSeparator = '.'; }
};

// 10^(3i) for i from -5 to 4.
constexpr std::array<const char*, 10> kPrefixes = {"f", "p", "n", "u", "m", "", "k", "M", "G", "T"};

// The power must be a multiple of 3 from −15 to 12. For example, (−15 + 15) / 3 = 0 gives "f", 0
// gives index 5, which is no prefix, and 12 gives index 9, "T".
std::string PrefixOfPower(int power) {
  return kPrefixes[static_cast<std::size_t>((power + 15) / 3)];
}

// 1 Hz to 1 THz, and 1 fs to 1 s: a power of ten and 1.5 times it, in each decade.
TEST_F(SiPrefixTest, WritesEachDecadeWithItsPrefix) {
  // These tables are indexed by place, which is the power's position within its group of three: 0
  // is units, 1 is tens and 2 is hundreds. At three digits, 1, 10 and 100 become "1.00", "10.0"
  // and "100".
  const std::array<const char*, 3> ones = {"1", "10", "100"};
  const std::array<const char*, 3> onesAtThree = {"1.00", "10.0", "100"};
  const std::array<const char*, 3> oneAndHalfAtTwo = {"1.5", "15", "150"};
  const std::array<const char*, 3> oneAndHalfAtFour = {"1.500", "15.00", "150.0"};
  for (const auto& [unit, lowest, highest] : {std::tuple{"Hz", 0, 12}, std::tuple{"s", -15, 0}}) {
    for (int power = lowest; power <= highest; ++power) {
      SCOPED_TRACE(std::string(unit) + " 1E" + std::to_string(power));
      // Adding 15 keeps the operand non-negative, so % gives 0 to 2. For example, power 4 gives 19
      // % 3 = 1 and the prefix of power 3, so "10 kHz". Power −7 gives 8 % 3 = 2 and the prefix of
      // −9, so "100 ns".
      const auto place = static_cast<std::size_t>((power + 15) % 3);
      const std::string prefixed = ' ' + PrefixOfPower(power - static_cast<int>(place)) + unit;
      const long double value = std::pow(10.0L, power);
      EXPECT_EQ(SiWholeText(value, unit), ones[place] + prefixed);
      EXPECT_EQ(SiText(value, unit, 3), onesAtThree[place] + prefixed);
      EXPECT_EQ(SiText(1.5L * value, unit, 2), oneAndHalfAtTwo[place] + prefixed);
      EXPECT_EQ(SiText(1.5L * value, unit, 4), oneAndHalfAtFour[place] + prefixed);
    }
  }
}

// Every count of digits on a few values: trailing zeros kept as SignificantDigitsText keeps
// them, the whole digits filled with zeros where the count is smaller than theirs.
TEST_F(SiPrefixTest, WritesEveryCountOfDigits) {
  // 12345.678 Hz is 12.345678 kHz. At one digit it rounds to "10". Past seven digits all eight
  // digits appear and zeros are added: nine digits give "12.3456780".
  const std::array<const char*, 7> ofTwelveKilohertz = {"10",     "12",      "12.3",    "12.35",
                                                        "12.346", "12.3457", "12.34568"};
  // 2/3 ns is 666.666… ps. At one digit this gives "700" and at two "670". From four digits on it
  // gives "666.", then digits − 4 sixes, then a rounded 7: five digits give "666.67".
  const std::array<const char*, 3> ofTwoThirdsNanosecond = {"700", "670", "667"};
  for (int digits = 1; digits <= 17; ++digits) {
    SCOPED_TRACE(digits);
    const auto index = static_cast<std::size_t>(digits - 1);
    // 1500 Hz is 1.5 kHz. From two digits on it is "1.5" followed by digits − 2 zeros, so four
    // digits give "1.500". At one digit, half rounds up to "2".
    const std::string zeros(static_cast<std::size_t>(std::max(digits - 2, 0)), '0');
    EXPECT_EQ(SiText(1500, "Hz", digits),
              digits == 1 ? "2 kHz" : "1." + std::string("5") + zeros + " kHz");
    EXPECT_EQ(SiText(12345.678L, "Hz", digits),
              (digits <= 7 ? std::string(ofTwelveKilohertz[index])
                           : "12.345678" + std::string(static_cast<std::size_t>(digits - 8), '0')) +
                  " kHz");
    EXPECT_EQ(
        SiText(2.0L / 3 * 1e-9L, "s", digits),
        (digits <= 3 ? std::string(ofTwoThirdsNanosecond[index])
                     : "666." + std::string(static_cast<std::size_t>(digits - 4), '6') + "7") +
            " ps");
  }
}

struct SiCase {
  const char* name;
  long double value;
  const char* unit;
  // A count of 0 selects SiWholeText, and any other count selects SiText.
  int digits;  // 0: written whole
  const char* text;

  // This lets gtest print a failing case by its name.
  friend void PrintTo(const SiCase& c, std::ostream* os) { *os << c.name; }
};

class SiCasesTest : public testing::TestWithParam<SiCase> {
 protected:
  void SetUp() override { FormatSettings.DecimalSeparator = '.'; }
};

TEST_P(SiCasesTest, WritesTheText) {
  const SiCase& c = GetParam();
  EXPECT_EQ(c.digits == 0 ? SiWholeText(c.value, c.unit) : SiText(c.value, c.unit, c.digits),
            c.text);
}

constexpr long double kInfinity = std::numeric_limits<long double>::infinity();

// 999999.6 at six digits rounds to 1000000, so the prefix moves from k to M. Values from 1e27 up,
// or below 1e-24, are written with E and an exponent instead of a prefix. Negative zero loses its
// sign. Each test is named by its name field.
INSTANTIATE_TEST_SUITE_P(
    Cases, SiCasesTest,
    testing::Values(
        SiCase{"whole_frequency_keeps_its_digits", 66666666.67L, "Hz", 0, "66.66666667 MHz"},
        SiCase{"whole_fifteen_digits", 123456789012345, "Hz", 0, "123.456789012345 THz"},
        SiCase{"whole_above_plain_range", 1e15L, "Hz", 0, "1 PHz"},
        SiCase{"group_delay", 28.52744e-12L, "s", 6, "28.5274 ps"},
        SiCase{"metre_is_not_milli", 1.5L, "m", 0, "1.5 m"},
        SiCase{"kilohm", 2200, "ohm", 0, "2.2 kohm"},
        SiCase{"micro_in_ascii", 1e-6L, "s", 3, "1.00 us"},
        SiCase{"carry_into_mega", 999999.6L, "Hz", 6, "1.00000 MHz"},
        SiCase{"half_carries", 999.5L, "Hz", 3, "1.00 kHz"},
        SiCase{"below_half_stays", 999.4L, "Hz", 3, "999 Hz"},
        SiCase{"carry_into_pico", 999.9996e-15L, "s", 6, "1.00000 ps"},
        SiCase{"carry_into_no_prefix", 0.9999996L, "s", 6, "1.00000 s"},
        SiCase{"negative_whole", -150000, "Hz", 0, "-150 kHz"},
        SiCase{"negative_digits", -28.52744e-12L, "s", 6, "-28.5274 ps"},
        SiCase{"negative_milli", -0.0015L, "m", 2, "-1.5 mm"}, SiCase{"zero", 0, "Hz", 6, "0 Hz"},
        SiCase{"negative_zero", -0.0L, "s", 3, "0 s"}, SiCase{"zero_whole", 0, "Hz", 0, "0 Hz"},
        SiCase{"largest_prefix", 999.9e24L, "Hz", 4, "999.9 YHz"},
        SiCase{"at_the_top_of_the_range", 1e27L, "Hz", 3, "1.00E27 Hz"},
        SiCase{"carry_out_of_the_range", 999.9996e24L, "Hz", 6, "1.00000E27 Hz"},
        SiCase{"whole_out_of_the_range", 1e27L, "Hz", 0, "1E27 Hz"},
        SiCase{"smallest_prefix", 1e-24L, "s", 3, "1.00 ys"},
        SiCase{"below_the_range", 0.99e-24L, "s", 2, "9.9E-25 s"},
        SiCase{"carry_into_the_range", 0.99999996e-24L, "s", 6, "1.00000 ys"},
        SiCase{"infinity", kInfinity, "s", 3, "INF s"},
        SiCase{"negative_infinity", -kInfinity, "Hz", 0, "-INF Hz"}),
    [](const testing::TestParamInfo<SiCase>& param) { return std::string(param.param.name); });

TEST_F(SiPrefixTest, SignsSpellMicroAndOhm) {
  // kSigns turns the "u" prefix into µ and the "ohm" unit into Ω. The plain "m" unit is left
  // unchanged.
  EXPECT_EQ(SiText(1e-6L, "s", 3, UnitSpelling::kSigns), "1.00 \u00b5s");
  EXPECT_EQ(SiWholeText(2200, "ohm", UnitSpelling::kSigns), "2.2 k\u03a9");
  EXPECT_EQ(SiWholeText(1.5L, "m", UnitSpelling::kSigns), "1.5 m");
}

TEST_F(SiPrefixTest, PartsHoldTheNumberAndThePrefixedUnit) {
  const SiParts parts = SiWholePartsOf(66666666.67L, "Hz");
  EXPECT_EQ(parts.number, "66.66666667");
  EXPECT_EQ(parts.unit, "MHz");
  // Zero takes no prefix, so its unit stays bare.
  const SiParts zero = SiPartsOf(0, "s", 4);
  EXPECT_EQ(zero.number, "0");
  EXPECT_EQ(zero.unit, "s");
}

TEST_F(SiPrefixTest, WholeValueTextWritesTheUnitBareWithoutPrefixes) {
  // With kNone the value is written unscaled, in its whole form.
  EXPECT_EQ(WholeValueText(150000, "Hz", UnitPrefixes::kNone), "150000 Hz");
  EXPECT_EQ(WholeValueText(150000, "Hz", UnitPrefixes::kSi), "150 kHz");
}

TEST_F(SiPrefixTest, WritesTheDecimalSeparator) {
  // TearDown puts '.' back after this test.
  FormatSettings.DecimalSeparator = ',';
  EXPECT_EQ(SiWholeText(1500, "Hz"), "1,5 kHz");
  EXPECT_EQ(SiText(28.52744e-12L, "s", 6), "28,5274 ps");
}

}  // namespace
}  // namespace ombrix
