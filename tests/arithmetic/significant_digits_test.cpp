// The result format with a chosen count of significant digits, beside the window's format.
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "arithmetic/decimal_form.h"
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

// A buffer's writers count on the longest text: the smallest and largest magnitudes of both
// widths at every count of digits and in the window's formats, each written into a buffer of
// its own room and no more, which the sanitizer build would catch writing past it.
TEST(ResultFormat, NoTextIsLongerThanTheLongest) {
  const long double extremes[] = {
      -std::numeric_limits<long double>::min() * 1.2345678901234567L,
      -std::numeric_limits<long double>::max(),
      -std::numeric_limits<double>::denorm_min(),
      -std::numeric_limits<double>::max(),
      -0.00012345678901234567L,
      -123456789012345.67L,
      -std::numeric_limits<long double>::infinity(),
  };
  std::vector<std::optional<ResultFormat>> formats{ResultFormat()};
  for (int digits = ResultFormat::kMinDigits; digits <= ResultFormat::kMaxDigits; ++digits)
    formats.push_back(ResultFormat::WithSignificantDigits(digits));
  for (const long double x : extremes) {
    for (const std::optional<ResultFormat>& format : formats) {
      SCOPED_TRACE(testing::Message()
                   << static_cast<double>(x) << " at " << format->SignificantDigits() << " digits");
      EXPECT_LE(format->Result(x).size(), kLongestNumberText);
      const auto room = std::make_unique<char[]>(kNumberTextRoom);
      const char* end = format->WriteResultOrInf(room.get(), static_cast<double>(x));
      EXPECT_LE(static_cast<std::size_t>(end - room.get()), kLongestNumberText);
    }
    const auto room = std::make_unique<char[]>(kNumberTextRoom);
    EXPECT_LE(static_cast<std::size_t>(WritePlainNumberText(room.get(), x) - room.get()),
              kLongestNumberText);
  }
}

// The significant-digits text written from the decimal form that every other format uses, by
// the rule its header states: `digits` digits, zeros past the form's own; plain from 1E-4 up
// to below 1E15, otherwise one digit, the point, the others and "E" with the exponent.
std::string TextFromDecimalForm(long double x, int digits) {
  const DecimalForm form = MakeDecimalForm(x, digits, std::nullopt);
  if (form.kind == DecimalForm::Kind::kNaN) return "NAN";
  if (form.kind == DecimalForm::Kind::kInfinite) return form.negative ? "-INF" : "INF";
  if (form.digitCount == 0) return "0";
  std::string shown;
  for (int position = 0; position < digits; ++position)
    shown += form.DigitAt(position);
  const std::string point(1, FormatSettings.DecimalSeparator);
  const int e = form.exponent;
  std::string text = form.negative ? "-" : "";
  if (e > 15 || e < -3) {
    text += shown.substr(0, 1) + (digits > 1 ? point + shown.substr(1) : "");
    return text + "E" + std::to_string(e - 1);
  }
  if (e >= 1) {
    text += (shown + std::string(static_cast<std::size_t>(std::max(e - digits, 0)), '0'))
                .substr(0, static_cast<std::size_t>(e));
    return digits > e ? text + point + shown.substr(static_cast<std::size_t>(e)) : text;
  }
  return text + "0" + point + std::string(static_cast<std::size_t>(-e), '0') + shown;
}

double DoubleOfBits(std::uint64_t bits) {
  return std::bit_cast<double>(bits);
}

std::string WrittenText(double x, int digits) {
  std::array<char, kNumberTextRoom> room;
  return {room.data(), WriteSignificantDigitsText(room.data(), x, digits)};
}

// The text of x at `digits` digits is the decimal form's and, for a double, the double's
// written text is the extended value's; false after reporting a difference.
bool Agrees(long double x, int digits) {
  const std::string text = SignificantDigitsText(x, digits);
  const std::string expected = TextFromDecimalForm(x, digits);
  if (text != expected) {
    ADD_FAILURE() << "x = " << std::hexfloat << x << " at " << digits << " digits: expected "
                  << expected << ", got " << text;
    return false;
  }
  const auto asDouble = static_cast<double>(x);
  if (asDouble != x && !std::isnan(x)) return true;
  const std::string appended = WrittenText(asDouble, digits);
  if (appended == text) return true;
  ADD_FAILURE() << "double " << std::hexfloat << asDouble << " at " << digits
                << " digits: expected " << text << ", got " << appended;
  return false;
}

// Every value at every count of digits, up to the first few differences.
void ExpectAgreement(const std::vector<long double>& values) {
  int differences = 0;
  for (const long double x : values) {
    for (int digits = ResultFormat::kMinDigits; digits <= ResultFormat::kMaxDigits; ++digits) {
      if (!Agrees(x, digits) && ++differences == 5) return;
    }
  }
}

class SignificantDigitsAgreement : public testing::Test {
 protected:
  void SetUp() override { FormatSettings.DecimalSeparator = '.'; }
  void TearDown() override { FormatSettings.DecimalSeparator = '.'; }

  // A double whose exponent is drawn from the binary exponents given, of either sign.
  double RandomDouble(int lowestExponent, int highestExponent) {
    std::uniform_int_distribution<std::uint64_t> exponents(
        static_cast<std::uint64_t>(1023 + lowestExponent),
        static_cast<std::uint64_t>(1023 + highestExponent));
    const std::uint64_t sign = random_() & std::uint64_t{1} << 63;
    return DoubleOfBits(sign | exponents(random_) << 52 | random_() >> 12);
  }

  std::mt19937_64 random_{20240613};
};

// The double's text against the extended value's: random bit patterns (every sign and
// exponent, subnormals, infinities and NaNs among them) and random doubles from 2^-40 to
// 2^64, where the integer rounding serves, each at a count of digits drawn with it.
TEST_F(SignificantDigitsAgreement, OnRandomDoubles) {
  int differences = 0;
  for (int i = 0; i < 2'000'000 && differences < 5; ++i) {
    const double x = i % 2 == 0 ? DoubleOfBits(random_()) : RandomDouble(-40, 63);
    const int digits = 1 + static_cast<int>(random_() % 17);
    const std::string expected = SignificantDigitsText(x, digits);
    const std::string appended = WrittenText(x, digits);
    if (appended == expected) continue;
    ADD_FAILURE() << "x = " << std::hexfloat << x << " at " << digits << " digits: expected "
                  << expected << ", got " << appended;
    ++differences;
  }
}

// Doubles from 2^-40 to 2^64, where the plain texts, the switch to exponents and the integer
// rounding lie, subnormals, and extended values of every exponent, at every count of digits.
TEST_F(SignificantDigitsAgreement, OnEveryCountOfDigits) {
  std::vector<long double> values;
  for (int i = 0; i < 40'000; ++i)
    values.push_back(RandomDouble(-40, 63));
  for (int i = 0; i < 5'000; ++i)
    values.push_back(DoubleOfBits(random_() >> 12));  // subnormal
  for (int i = 0; i < 10'000; ++i) {
    // Sign and exponent in the upper word, a significand with its leading bit set.
    const std::uint64_t signAndExponent = random_() % 0xFFFF;
    if ((signAndExponent & 0x7FFF) == 0) continue;
    const std::uint64_t significand = random_() | std::uint64_t{1} << 63;
    long double x = 0;
    std::memcpy(&x, &significand, 8);
    std::memcpy(reinterpret_cast<char*>(&x) + 8, &signAndExponent, 2);
    values.push_back(x);
  }
  ExpectAgreement(values);
  FormatSettings.DecimalSeparator = ',';
  values.resize(2'000);
  ExpectAgreement(values);
}

// Values exactly halfway at a cut (k + 1/2 of a power of two: 0.125, 2.5, 1234.5, 5e-324's
// neighbours), whole numbers up to 2^64 and powers of ten, each with its neighbours.
TEST_F(SignificantDigitsAgreement, OnTiesAndWholeNumbers) {
  std::vector<long double> values{0.0L, -0.0L, 0.125L, 2.5L, 0.5L, 5e-324L, 9.5L, 99.5L};
  for (int i = 0; i < 4'000; ++i) {
    const auto odd = static_cast<long double>(random_() >> (11 + random_() % 50) | 1);
    const int halvings = static_cast<int>(random_() % 30);
    values.push_back(std::ldexp(odd, -halvings));
    values.push_back(static_cast<long double>(static_cast<double>(random_() >> (random_() % 64))));
  }
  for (int k = -30; k <= 30; ++k) {
    const double power = std::pow(10.0, k);
    values.insert(values.end(), {power, std::nextafter(power, 0.0), std::nextafter(power, 1e300),
                                 5 * power, 25 * power, 125 * power, -power});
  }
  ExpectAgreement(values);
}

// Values at or next to the point where the cut carries into a new leading digit, such as
// 9.999995 at 6 digits (10.0000) or 0.99999999999999995 at 17, whose 18-digit rounding can
// itself make the tie or the carry.
TEST_F(SignificantDigitsAgreement, OnCarriesOutOfTheFirstDigit) {
  std::vector<long double> values;
  for (int digits = 1; digits <= 17; ++digits) {
    for (int k = -40; k <= 40; ++k) {
      // (10^digits − 1/2) · 10^(k − digits): all nines and a five after them.
      const double edge = (std::pow(10.0, digits) - 0.5) * std::pow(10.0, k - digits);
      double below = edge;
      double above = edge;
      for (int step = 0; step < 4; ++step) {
        values.insert(values.end(), {below, above, -above});
        below = std::nextafter(below, 0.0);
        above = std::nextafter(above, 1e300);
      }
    }
  }
  ExpectAgreement(values);
}

// PlainNumberText of a double, appended, against the extended value's: random bit patterns,
// doubles from 2^-40 to 2^64, whole numbers of hertz, powers of ten and their neighbours, and
// the carry at the 15th digit (999999999999999.5 and its neighbours), with either separator.
TEST_F(SignificantDigitsAgreement, OnPlainTexts) {
  // Extended values that are no double take the long path: this one is 1.00000000000003 at 15
  // digits, its nearest double 1.00000000000004.
  std::vector<long double> values{1.000000000000034972134L, 2.0L / 3};
  values.insert(values.end(), {0.0, -0.0, 5e-324, 1e15, 999999999999999.5, 0.00099999999999999995});
  for (int i = 0; i < 200'000; ++i) {
    values.push_back(i % 2 == 0 ? DoubleOfBits(random_()) : RandomDouble(-40, 63));
    values.push_back(static_cast<double>(random_() >> (random_() % 64)));
  }
  for (int k = -30; k <= 30; ++k) {
    double below = std::pow(10.0, k);
    double above = below;
    for (int step = 0; step < 4; ++step) {
      values.insert(values.end(), {below, above, -above});
      below = std::nextafter(below, 0.0);
      above = std::nextafter(above, 1e300);
    }
  }
  for (const char separator : {'.', ','}) {
    FormatSettings.DecimalSeparator = separator;
    int differences = 0;
    for (const long double x : values) {
      std::string appended = "|";
      AppendPlainNumberText(appended, x);
      const std::string expected = "|" + PlainNumberText(x);
      if (appended == expected) continue;
      ADD_FAILURE() << "x = " << std::hexfloat << x << ": expected " << expected << ", got "
                    << appended;
      if (++differences == 5) break;
    }
  }
}

}  // namespace
}  // namespace ombrix
