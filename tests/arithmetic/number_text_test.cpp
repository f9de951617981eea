/*
 * Pins down the text written by the number formatters: FormatResult's short result form,
 * PlainNumberText's form of up to fifteen digits, and NumberToText's General, Fixed and Exponent
 * formats with their precision and digit arguments. The cases cover rounding carries, ties, zeros,
 * infinities, NaN and extended-precision bit patterns that arithmetic never produces.
 * FormatSettings is shared state that the last test changes, so each parameterised fixture sets
 * the separator to a point in SetUp. Each case carries a name, so a failing row reports which
 * input broke.
 */
#include "arithmetic/number_text.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <locale>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace ombrix {
namespace {

// Long double infinity and NaN, so the non-finite rows reach the formatters without a narrowing
// step.
constexpr long double kInf = std::numeric_limits<long double>::infinity();
constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

// One input and the exact text it must produce; name labels the generated test and is what PrintTo
// shows when a check fails.
struct TextCase {
  const char* name;
  long double x;
  const char* text;

  friend void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }
};

// gtest requires these names to be unique within a suite and made only of letters, digits and
// underscores, which is why the case names read as they do.
std::string CaseName(const testing::TestParamInfo<TextCase>& info) {
  return info.param.name;
}

// Base fixture for the single-input tables; with the separator fixed before every case, the
// expected texts never depend on an earlier test.
class PointSeparatorTest : public testing::TestWithParam<TextCase> {
 protected:
  void SetUp() override { FormatSettings.DecimalSeparator = '.'; }
};

// A subclass of its own so that FormatResult gets its own TEST_P body while sharing the separator
// setup.
class FormatResultTest : public PointSeparatorTest {};

TEST_P(FormatResultTest, WritesTheResultText) {
  EXPECT_EQ(FormatResult(GetParam().x), GetParam().text);
}

// Values arrive as doubles widened to extended precision, as the conversions hand them on.
INSTANTIATE_TEST_SUITE_P(
    BelowOne, FormatResultTest,
    testing::Values(TextCase{"half", 0.5, "5.000E-1"}, TextCase{"tenth", 0.1, "1.000E-1"},
                    // The double nearest 0.12345 lies above it: the cut rounds up.
                    TextCase{"0_12345", 0.12345, "1.235E-1"},
                    TextCase{"1e_minus_10", 1e-10, "1.000E-10"},
                    TextCase{"minus_2_5e_minus_4", -2.5e-4, "-2.500E-4"},
                    TextCase{"carry_raises_exponent", 0.00099996, "1.000E-3"},
                    TextCase{"carry_to_one_keeps_exponent_form", 0.99999, "1.000E+0"},
                    TextCase{"smallest_double", std::numeric_limits<double>::denorm_min(),
                             "4.941E-324"},
                    TextCase{"first_digit_always_significant", 9.98e-206, "9.980E-206"}),
    CaseName);

// From one upward, the result has one decimal and up to six integer digits. Once rounding reaches
// seven digits it switches to a trimmed exponent form: 999999.5 rounds to 1000000 and prints as
// 1E6, and 1234567 keeps six significant digits.
INSTANTIATE_TEST_SUITE_P(
    FromOneUp, FormatResultTest,
    testing::Values(TextCase{"one", 1, "1.0"}, TextCase{"minus_one", -1, "-1.0"},
                    TextCase{"carry_into_tens", 9.96, "10.0"}, TextCase{"12_345", 12.345, "12.3"},
                    TextCase{"carry_into_thousands", 999.95, "1000.0"},
                    TextCase{"six_integer_digits", 123456.7, "123457.0"},
                    TextCase{"carry_to_seven_digits_switches", 999999.5, "1E6"},
                    TextCase{"seven_digits", 1234567, "1.23457E6"},
                    TextCase{"1e300", 1e300, "1E300"}),
    CaseName);

// Zero of either sign prints as a bare 0, yet half the least normal extended value prints as
// 0.000E+0, because the below-one form rounds it to zero.
INSTANTIATE_TEST_SUITE_P(
    ZerosAndNonFinite, FormatResultTest,
    testing::Values(
        TextCase{"zero", 0.0L, "0"}, TextCase{"minus_zero", -0.0L, "0"},
        TextCase{"inf", kInf, "INF"}, TextCase{"minus_inf", -kInf, "-INF"},
        TextCase{"nan", kNaN, "NAN"},
        TextCase{"largest_extended", std::numeric_limits<long double>::max(), "1.18973E4932"},
        TextCase{"below_normal_extended", std::numeric_limits<long double>::min() / 2, "0.000E+0"}),
    CaseName);

// Bit patterns of the extended format that no arithmetic produces. The unit takes unnormals,
// pseudo-infinities and pseudo-NaNs as invalid operands, which act as NaN, and a
// pseudo-denormal as the normal number of its significand at the least exponent.
struct EncodingCase {
  const char* name;
  std::uint64_t significand;
  std::uint16_t signAndExponent;
  const char* result;   // FormatResult
  const char* general;  // NumberToText(General, 18, 0)

  friend void PrintTo(const EncodingCase& c, std::ostream* os) { *os << c.name; }
};

// Lays the eight significand bytes first and the two sign-and-exponent bytes after them, the byte
// order of the x87 80-bit format on a little-endian machine. Any bytes past those ten stay zero
// from the initialiser.
long double FromEncoding(std::uint64_t significand, std::uint16_t signAndExponent) {
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &significand, sizeof significand);
  std::memcpy(bytes + sizeof significand, &signAndExponent, sizeof signAndExponent);
  long double x;
  std::memcpy(&x, bytes, sizeof x);
  return x;
}

class EncodingTest : public testing::TestWithParam<EncodingCase> {
 protected:
  void SetUp() override { FormatSettings.DecimalSeparator = '.'; }
};

// Each pattern goes through both FormatResult and the 18-digit General form, so both paths must
// read the same bits the same way.
TEST_P(EncodingTest, ShowsWhatTheUnitReads) {
  const EncodingCase& c = GetParam();
  const long double x = FromEncoding(c.significand, c.signAndExponent);
  EXPECT_EQ(FormatResult(x), c.result);
  EXPECT_EQ(NumberToText(x, NumberFormat::General, 18, 0), c.general);
}

INSTANTIATE_TEST_SUITE_P(
    Unusual, EncodingTest,
    testing::Values(EncodingCase{"unnormal", 0x4000000000000000, 0x3fff, "NAN", "NAN"},
                    EncodingCase{"pseudo_zero", 0, 0x3fff, "NAN", "NAN"},
                    EncodingCase{"large_unnormal", 0x7fffffffffffffff, 0x7ffe, "NAN", "NAN"},
                    EncodingCase{"pseudo_infinity", 0, 0xffff, "NAN", "NAN"},
                    EncodingCase{"pseudo_nan", 0x4000000000000001, 0x7fff, "NAN", "NAN"},
                    EncodingCase{"pseudo_denormal", 0x8000000000000000, 0x0000, "3.362E-4932",
                                 "3.36210314311209351E-4932"},
                    EncodingCase{"negative_pseudo_denormal", 0xc000000000000000, 0x8000,
                                 "-5.043E-4932", "-5.04315471466814026E-4932"}),
    [](const testing::TestParamInfo<EncodingCase>& row) { return row.param.name; });

class PlainNumberTextTest : public PointSeparatorTest {};

// Fixed notation reaches down to 0.0001 and up to fifteen integer digits. Below or above that, it
// switches to scientific notation with at most fifteen significant digits, so an eighteen-digit
// integer prints as 1.23456789012346E17.
TEST_P(PlainNumberTextTest, WritesUpToFifteenDigits) {
  EXPECT_EQ(PlainNumberText(GetParam().x), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlainNumberTextTest,
    testing::Values(TextCase{"one_and_a_half", 1.5, "1.5"}, TextCase{"fifty", 50, "50"},
                    TextCase{"tenth", 0.1, "0.1"},
                    TextCase{"two_thirds", 2.0L / 3, "0.666666666666667"},
                    TextCase{"smallest_fixed", 0.0001, "0.0001"},
                    TextCase{"largest_scientific_below_one", 0.00001, "1E-5"},
                    TextCase{"minus_2_5e_minus_4", -2.5e-4, "-0.00025"},
                    TextCase{"1_5e_minus_7", 1.5e-7, "1.5E-7"},
                    TextCase{"fifteen_nines", 999999999999999, "999999999999999"},
                    TextCase{"1e15", 1e15, "1E15"},
                    TextCase{"eighteen_digits", 123456789012345678.0, "1.23456789012346E17"},
                    TextCase{"minus_zero", -0.0L, "0"}, TextCase{"inf", kInf, "INF"},
                    TextCase{"minus_inf", -kInf, "-INF"}, TextCase{"nan", kNaN, "NAN"},
                    // Sixteen nines round up and switch to scientific notation.
                    TextCase{"sixteen_nines", 9999999999999999.0L, "1E16"},
                    TextCase{"near_largest_extended", 1e4932L, "1E4932"}),
    CaseName);

// Precision is the number of significant digits. Digits means decimals for Fixed (2.5 with 3 gives
// 2.500) but the minimum exponent width for General and Exponent (1.5e-7 with 3 gives 1.5E-007).
struct FormatCase {
  const char* name;
  long double x;
  NumberFormat format;
  int precision;
  int digits;
  const char* text;

  friend void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }
};

class NumberToTextTest : public testing::TestWithParam<FormatCase> {
 protected:
  void SetUp() override { FormatSettings.DecimalSeparator = '.'; }
};

TEST_P(NumberToTextTest, WritesTheFormat) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(NumberToText(c.x, c.format, c.precision, c.digits), c.text);
}

// In Fixed form, a negative value that rounds to zero loses its sign (−0.04 gives 0.0), while
// −0.06 gives −0.1. Out-of-range arguments are clamped: 40 decimals become 18, and a General
// precision of 0 becomes 2. When 1234567 needs more than the three-digit precision, Fixed turns
// into an exponent form that keeps the two-digit exponent width.
INSTANTIATE_TEST_SUITE_P(
    Edges, NumberToTextTest,
    testing::Values(
        FormatCase{"exponent_zero", 0, NumberFormat::Exponent, 4, 1, "0.000E+0"},
        FormatCase{"fixed_rounds_away", 0.04, NumberFormat::Fixed, 6, 1, "0.0"},
        FormatCase{"fixed_negative_rounds_away_unsigned", -0.04, NumberFormat::Fixed, 6, 1, "0.0"},
        FormatCase{"fixed_below_the_decimals", -0.004, NumberFormat::Fixed, 6, 1, "0.0"},
        FormatCase{"fixed_rounds_up_to_a_decimal", -0.06, NumberFormat::Fixed, 6, 1, "-0.1"},
        FormatCase{"fixed_leading_zeros", 0.0123, NumberFormat::Fixed, 6, 4, "0.0123"},
        FormatCase{"fixed_pads_decimals", 2.5, NumberFormat::Fixed, 6, 3, "2.500"},
        FormatCase{"fixed_no_decimals", 2.5, NumberFormat::Fixed, 6, 0, "3"},
        FormatCase{"fixed_pads_integer_digits", 1234567, NumberFormat::Fixed, 7, 2, "1234567.00"},
        FormatCase{"fixed_decimals_clamped", 0.5, NumberFormat::Fixed, 18, 40,
                   "0.500000000000000000"},
        FormatCase{"fixed_switch_keeps_exponent_digits", 1234567, NumberFormat::Fixed, 3, 2,
                   "1.23E06"},
        FormatCase{"general_minimum_exponent_digits", 1.5e-7, NumberFormat::General, 15, 3,
                   "1.5E-007"},
        FormatCase{"general_exponent_digits_above_four", 1.5e-7, NumberFormat::General, 15, 5,
                   "1.5E-7"},
        FormatCase{"general_precision_clamped_up", 0.123, NumberFormat::General, 0, 0, "0.12"},
        FormatCase{"general_pads_integer_zeros", 1200, NumberFormat::General, 4, 0, "1200"},
        FormatCase{"general_precision_clamped_down", 0.1L, NumberFormat::General, 25, 0, "0.1"},
        FormatCase{"exponent_pads_digits", 0.5, NumberFormat::Exponent, 6, 3, "5.00000E-001"},
        FormatCase{"exponent_plus_sign", 12.5, NumberFormat::Exponent, 3, 0, "1.25E+1"},
        FormatCase{"exponent_nan", kNaN, NumberFormat::Exponent, 4, 1, "NAN"},
        // Exact ties at the eighteenth digit go to even; the cut then rounds halves up.
        FormatCase{"eighteen_digits_tie_down_to_even", 1000000000000000005.0L,
                   NumberFormat::General, 18, 0, "1E18"},
        FormatCase{"eighteen_digits_tie_up_to_even", 1000000000000000015.0L, NumberFormat::General,
                   18, 0, "1.00000000000000002E18"},
        FormatCase{"cut_rounds_half_up", 0.125L, NumberFormat::General, 2, 0, "0.13"}),
    [](const testing::TestParamInfo<FormatCase>& row) { return row.param.name; });

TEST(DecimalSeparator, IsTheOnlyLocaleSettingRead) {
  // A facet whose only change is a comma as the decimal point, enough to show whether the
  // formatters consult the C++ locale.
  struct CommaNumpunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  // The locale owns the new facet and deletes it when its last copy goes; the previous global
  // locale is kept so it can be restored at the end.
  const std::locale previous = std::locale::global(std::locale(std::locale(), new CommaNumpunct));
  FormatSettings.DecimalSeparator = '.';
  // The output still uses a point under the comma locale, so only FormatSettings decides the
  // separator.
  EXPECT_EQ(FormatResult(12.345), "12.3");
  EXPECT_EQ(PlainNumberText(-2.5e-4), "-0.00025");
  FormatSettings.DecimalSeparator = ',';
  EXPECT_EQ(FormatResult(0.5), "5,000E-1");
  EXPECT_EQ(PlainNumberText(1.5e-7), "1,5E-7");
  // The restore runs even after a failed check, because EXPECT does not abort the test the way
  // ASSERT would; later tests then start from a point separator and the earlier locale.
  FormatSettings.DecimalSeparator = '.';
  std::locale::global(previous);
}

}  // namespace
}  // namespace ombrix
