// The result format with a chosen count of significant digits, beside the window's format.
#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "arithmetic/number_text.h"

namespace ombrix {
namespace {

struct DigitsCase {
  const char* name;
  long double value;
  int digits;
  const char* text;

  friend void PrintTo(const DigitsCase& c, std::ostream* os) { *os << c.name; }
};

class SignificantDigitsTest : public testing::TestWithParam<DigitsCase> {
 protected:
  void SetUp() override { FormatSettings.DecimalSeparator = '.'; }
};

TEST_P(SignificantDigitsTest, WritesTheRoundedValue) {
  const DigitsCase& c = GetParam();
  EXPECT_EQ(SignificantDigitsText(c.value, c.digits), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SignificantDigitsTest,
    testing::Values(DigitsCase{"TrailingZerosStay", 1.02L, 4, "1.020"},
                    DigitsCase{"RoundsHalfUp", 40.085L, 4, "40.09"},
                    DigitsCase{"WholeDigitsBeyondTheCountBecomeZeros", 123456, 3, "123000"},
                    DigitsCase{"CarryAddsADigitBeforeThePoint", 9.9996L, 4, "10.00"},
                    DigitsCase{"OneDigitHasNoPoint", 0.149L, 1, "0.1"},
                    DigitsCase{"OneDigitRoundsUp", 0.15L, 1, "0.2"},
                    DigitsCase{"SmallestPlain", 1e-4L, 3, "0.000100"},
                    DigitsCase{"BelowPlainTurnsToExponent", 9.99e-5L, 3, "9.99E-5"},
                    DigitsCase{"RoundingUpToThePlainRange", 9.9996e-5L, 4, "0.0001000"},
                    DigitsCase{"LargestPlain", 999999999999999, 15, "999999999999999"},
                    DigitsCase{"RoundedToTenToTheFifteen", 999999999999999, 4, "1.000E15"},
                    DigitsCase{"LargeWithOneDigit", 3e20L, 1, "3E20"},
                    DigitsCase{"Negative", -0.59926L, 4, "-0.5993"},
                    DigitsCase{"ZeroIsBare", 0, 5, "0"},
                    DigitsCase{"NegativeZeroIsBare", -0.0L, 5, "0"},
                    DigitsCase{"SeventeenDigits", 0.1L, 17, "0.10000000000000000"},
                    DigitsCase{"Infinite", std::numeric_limits<long double>::infinity(), 4, "INF"},
                    DigitsCase{"NegativeInfinite", -std::numeric_limits<long double>::infinity(), 4,
                               "-INF"}),
    [](const testing::TestParamInfo<DigitsCase>& row) { return row.param.name; });

TEST(ResultFormat, TheDefaultIsTheWindowsFormat) {
  FormatSettings.DecimalSeparator = '.';
  const ResultFormat window;
  EXPECT_EQ(window.Result(1.02L), "1.0");
  EXPECT_EQ(window.Result(0.5L), "5.000E-1");
  EXPECT_EQ(window.Plain(2.0L / 3), "0.666666666666667");
  EXPECT_EQ(window.ResultOrInf(std::nullopt), "INF");
}

TEST(ResultFormat, ChosenDigitsServeResultsAndPlainNumbers) {
  FormatSettings.DecimalSeparator = '.';
  const ResultFormat four = ResultFormat::WithSignificantDigits(4).value();
  EXPECT_EQ(four.Result(0.5L), "0.5000");
  EXPECT_EQ(four.Plain(2.0L / 3), "0.6667");
  EXPECT_EQ(four.ResultOrInf(1234567), "1235000");
  EXPECT_EQ(four.ResultOrInf(std::nullopt), "INF");
}

TEST(ResultFormat, RefusesACountOutsideOneToSeventeen) {
  EXPECT_FALSE(ResultFormat::WithSignificantDigits(0));
  EXPECT_FALSE(ResultFormat::WithSignificantDigits(18));
  EXPECT_TRUE(ResultFormat::WithSignificantDigits(1));
  EXPECT_TRUE(ResultFormat::WithSignificantDigits(17));
}

TEST(ResultFormat, WritesTheProcessDecimalSeparator) {
  FormatSettings.DecimalSeparator = ',';
  EXPECT_EQ(SignificantDigitsText(1.5L, 3), "1,50");
  EXPECT_EQ(SignificantDigitsText(1.5e20L, 2), "1,5E20");
  FormatSettings.DecimalSeparator = '.';
}

}  // namespace
}  // namespace ombrix
