// Random and very long texts: ParseNumber raises nothing but EOverflow, gives the position of
// the first misfit character by the grammar, and reads texts of a megabyte in linear time.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "arithmetic/float_model.h"
#include "entry/number_entry.h"

namespace ombrix {
namespace {

// The grammar of a number, written independently of the parser.
bool IsNumber(const std::string& text) {
  static const std::regex kNumber(R"( *[+-]?([0-9]*(\.[0-9]*)?([eE][+-]?[0-9]+)?))");
  std::smatch match;
  return std::regex_match(text, match, kNumber) && match.length(1) > 0;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// A "-" before the digits gives a negative value, zero and infinity included.
void ExpectSignOfText(const std::string& text, long double value) {
  EXPECT_FALSE(std::isnan(value));
  EXPECT_EQ(std::signbit(value), text.find('-') < text.find_first_of(".0123456789eE"));
}

// The result, or nothing for a number beyond the extended range.
std::optional<ParseResult> Parse(std::string_view text) {
  try {
    return ParseNumber(text);
  } catch (const EOverflow&) {
    ConfigureFloatingPointUnit();
    return std::nullopt;
  }
}

// Every text that fits the grammar so far still fits it when "0" follows, so the misfit at
// position k is the first one exactly when text[0, k-1) + "0" is a number and
// text[0, k) + "0" is not.
void ExpectCodeFollowsTheGrammar(const std::string& text) {
  SCOPED_TRACE(testing::Message() << "text \"" << text << "\"");
  const std::optional<ParseResult> result = Parse(text);
  if (!result.has_value() || result->code == 0) {
    EXPECT_TRUE(IsNumber(text));
    return;
  }
  const auto code = static_cast<std::size_t>(result->code);
  ASSERT_GE(code, 1u);
  ASSERT_LE(code, text.size() + 1);
  EXPECT_TRUE(IsNumber(text.substr(0, code - 1) + "0"));
  EXPECT_FALSE(code <= text.size() ? IsNumber(text.substr(0, code) + "0") : IsNumber(text));
}

class TextMaker {
 public:
  explicit TextMaker(unsigned seed) : random_(seed) {}

  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool OneIn(int n) { return Between(1, n) == 1; }

  std::string Digits(int count) {
    std::string digits;
    for (int i = 0; i < count; ++i)
      digits += static_cast<char>('0' + Between(0, 9));
    return digits;
  }

  // A text of the grammar, with every optional part present or not at random; digit runs
  // are up to `longest` long.
  std::string Number(int longest = 24) {
    std::string body = Digits(Between(0, longest) * Between(0, 1));
    if (OneIn(2)) body += '.' + Digits(Between(0, longest) * Between(0, 1));
    if (OneIn(2)) {
      body += OneIn(2) ? 'e' : 'E';
      if (OneIn(2)) body += OneIn(2) ? '-' : '+';
      // Either short, or far beyond the scale limits.
      body += OneIn(5) ? static_cast<char>('1' + Between(0, 8)) + Digits(Between(9, longest))
                       : Digits(Between(1, 3));
    }
    if (body.empty()) body = Digits(1);
    std::string sign = OneIn(2) ? "" : OneIn(2) ? "-" : "+";
    return std::string(static_cast<std::size_t>(Between(0, 2) * Between(0, 1)), ' ') + sign + body;
  }

  // One character replaced, inserted or removed, mostly with one the grammar knows.
  std::string Mutated(std::string text) {
    const auto at = static_cast<std::size_t>(Between(0, static_cast<int>(text.size())));
    const char c = OneIn(4) ? AnyByte() : GrammarCharacter();
    switch (Between(0, 2)) {
      case 0:
        if (at < text.size()) text[at] = c;
        break;
      case 1:
        text.insert(at, 1, c);
        break;
      default:
        if (at < text.size()) text.erase(at, 1);
    }
    return text;
  }

  char AnyByte() { return static_cast<char>(Between(0, 255)); }

  // A character the grammar knows, or a near miss of one.
  char GrammarCharacter() {
    constexpr std::string_view kCharacters = " +-.eE0123456789\t,";
    return kCharacters[static_cast<std::size_t>(
        Between(0, static_cast<int>(kCharacters.size()) - 1))];
  }

  std::string Bytes(int length) {
    std::string text;
    for (int i = 0; i < length; ++i) {
      text += OneIn(2) ? AnyByte() : GrammarCharacter();
    }
    return text;
  }

 private:
  std::mt19937 random_;
};

class RandomTexts : public testing::Test {
 protected:
  RandomTexts()
      : seed_(static_cast<unsigned>(testing::UnitTest::GetInstance()->random_seed())),
        maker_(seed_) {}

  unsigned seed_;
  TextMaker maker_;
};

#define TRACE_SEED()                                  \
  SCOPED_TRACE(testing::Message() << "seed " << seed_ \
                                  << ": rerun with --gtest_random_seed=" << seed_)

TEST_F(RandomTexts, CodeIsThePositionOfTheFirstMisfit) {
  TRACE_SEED();
  for (int i = 0; i < 1500; ++i) {
    ExpectCodeFollowsTheGrammar(maker_.Number());
    ExpectCodeFollowsTheGrammar(maker_.Mutated(maker_.Number()));
    ExpectCodeFollowsTheGrammar(maker_.Bytes(maker_.Between(0, 20)));
    if (HasFailure()) break;
  }
}

TEST_F(RandomTexts, ValuesOfNumbers) {
  TRACE_SEED();
  for (int i = 0; i < 3000; ++i) {
    const std::string text = maker_.Number();
    SCOPED_TRACE(testing::Message() << "text \"" << text << "\"");
    const std::size_t exponentAt = text.find_first_of("eE");
    const bool negativeExponent = text.find('-', exponentAt) != std::string::npos;
    const std::string exponentDigits =
        exponentAt == std::string::npos ? "0"
                                        : text.substr(text.find_first_of("0123456789", exponentAt));
    const std::size_t significant = exponentDigits.find_first_not_of('0');
    const bool farBeyondLimits =
        significant != std::string::npos && exponentDigits.size() - significant > 8;
    const std::optional<ParseResult> result = Parse(text);
    if (farBeyondLimits && !negativeExponent &&
        std::stoll(exponentDigits.substr(significant, 11)) > INT_MAX) {
      EXPECT_FALSE(result.has_value());  // out of range, whatever the digits
      continue;
    }
    ASSERT_TRUE(result.has_value());  // at most 48 digits and scales below 1100, or far beyond
    ASSERT_EQ(result->code, 0);
    ExpectSignOfText(text, result->value);

    const std::string mantissa = text.substr(0, exponentAt);
    const auto digitCount = std::count_if(mantissa.begin(), mantissa.end(), IsDigit);
    const std::size_t point = mantissa.find('.');
    const auto fractionLength =
        static_cast<long long>(point == std::string::npos ? 0 : mantissa.size() - point - 1);
    if (farBeyondLimits) {
      // Far beyond the scale limits, whatever the digits.
      if (negativeExponent) {
        EXPECT_EQ(result->value, 0);
      } else {
        EXPECT_TRUE(std::isinf(result->value));
      }
    } else if (const long long scale =
                   (negativeExponent ? -1 : 1) * std::stoll(exponentDigits) - fractionLength;
               digitCount >= 1 && digitCount <= 19 && std::abs(scale) <= 27) {
      // Exact digits and one exact power of ten: a single rounding, as the library's
      // correctly rounded conversion gives.
      EXPECT_EQ(result->value, std::strtold(text.c_str(), nullptr));
    }
    if (HasFailure()) break;
  }
}

// Numbers of up to a megabyte with runs of up to 300000 digits, each then broken at one
// random place: the first misfit cannot come before the break.
TEST_F(RandomTexts, LongTexts) {
  TRACE_SEED();
  for (int i = 0; i < 8; ++i) {
    const std::string text = maker_.Number(300'000);
    SCOPED_TRACE(testing::Message() << "text of " << text.size() << " characters");
    const std::optional<ParseResult> result = Parse(text);
    if (result.has_value()) {
      EXPECT_EQ(result->code, 0);
      ExpectSignOfText(text, result->value);
    }
    std::string broken = text;
    const auto at = static_cast<std::size_t>(maker_.Between(0, static_cast<int>(text.size()) - 1));
    broken[at] = "x .+-e\t"[maker_.Between(0, 6)];
    const std::optional<ParseResult> brokenResult = Parse(broken);
    if (brokenResult.has_value() && brokenResult->code != 0) {
      EXPECT_GE(static_cast<std::size_t>(brokenResult->code), at + 1);
      EXPECT_LE(static_cast<std::size_t>(brokenResult->code), broken.size() + 1);
    }
    if (HasFailure()) break;
  }
}

// Linear time: these texts add up to over seven megabytes, which any step of quadratic cost
// would take minutes to read.
TEST(LongTexts, ReadInOnePass) {
  constexpr std::size_t kMegabyte = 1 << 20;
  const std::string zeros(kMegabyte, '0');
  const std::string nines(100'000, '9');

  const std::optional<ParseResult> shifted =
      Parse("0." + zeros + "1e" + std::to_string(kMegabyte + 1));
  ASSERT_TRUE(shifted.has_value());
  EXPECT_EQ(shifted->code, 0);
  EXPECT_EQ(shifted->value, 1);
  EXPECT_EQ(Parse(zeros).value().value, 0);
  EXPECT_FALSE(Parse(zeros + "e" + nines).has_value());  // an exponent beyond the largest int
  EXPECT_EQ(Parse(zeros + "e" + zeros + "2147483647").value().value,
            std::numeric_limits<long double>::infinity());
  EXPECT_EQ(Parse("1e-" + nines + zeros).value().value, 0);
  EXPECT_FALSE(Parse(nines).has_value());
  EXPECT_EQ(Parse(nines + "x").value().code, 100'001);
  EXPECT_EQ(Parse(std::string(kMegabyte, ' ')).value().code, kMegabyte + 1);
  EXPECT_EQ(Parse(zeros + "." + zeros + ".").value().code, 2 * kMegabyte + 2);
}

}  // namespace
}  // namespace ombrix
