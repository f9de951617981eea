// Numbers with units as the command line's options and the toolbox's frequency fields read
// them: a blank between the number and the unit, K for kilo, and the words that stay refused.
#include "entry/number_words.h"

#include <optional>
#include <ostream>
#include <string_view>

#include <gtest/gtest.h>

#include "arithmetic/scaled_units.h"

namespace ombrix {
namespace {

struct SameFrequencyCase {
  std::string_view typed;
  std::string_view closed;  // the same frequency without blanks, as it was always read
};

// The value comes from the closed form, so these check the reading of the blank and the K alone.
TEST(NumberWordsTest, ReadsAFrequencyWithBlanksBeforeItsUnit) {
  const SameFrequencyCase cases[] = {
      {"2.4 GHz", "2.4GHz"},         {"150 kHz", "150kHz"},    {"150 KHz", "150kHz"},
      {"150KHZ", "150kHz"},          {"2400\tmhz", "2400MHz"}, {"1e9  \t Hz", "1e9Hz"},
      {"-3.5e-2 MHz", "-3.5e-2MHz"},
  };
  for (const SameFrequencyCase& c : cases) {
    const std::optional<long double> closed = ReadFrequency(c.closed);
    ASSERT_TRUE(closed.has_value()) << c.closed;
    EXPECT_EQ(ReadFrequency(c.typed), closed) << c.typed;
  }
  EXPECT_EQ(ReadFrequency("150 KHz"), 150000.0L);
}

TEST(NumberWordsTest, RefusesWhatIsNoFrequency) {
  for (const std::string_view word :
       {"2.4 G Hz", "GHz", " GHz", "2.4 GHzz", "2.4GHz ", "1e5000 Hz", "1e4931 GHz", "2 400 MHz",
        "2. 4 GHz", "2.4 e9 Hz", "- 2 GHz", "2,4 GHz", "1 uHz", "1 \u00b5Hz", ""}) {
    EXPECT_EQ(ReadFrequency(word), std::nullopt) << word;
  }
}

struct SplitCase {
  std::string_view word;
  std::string_view number;
  std::optional<int> unit;

  friend std::ostream& operator<<(std::ostream& os, const SplitCase& c) { return os << c.word; }
};

// A length's unit as written, but for a capital K, which no length unit has but as kilo; the
// blanks belong to neither part. Where no unit ends the word it is all number, and the reading
// of the number refuses it.
TEST(NumberWordsTest, SplitsALengthFromItsUnit) {
  const SplitCase cases[] = {
      {"12.5 cm", "12.5", kCentimeter}, {"300\tmm", "300", kMillimeter},
      {"1.5 km", "1.5", kKilometer},    {"1.5Km", "1.5", kKilometer},
      {"1.5 Km", "1.5", kKilometer},    {"3 m", "3", kMeter},
      {"3M", "3M", std::nullopt},       {"1.5 KM", "1.5 KM", std::nullopt},
      {" m", " m", std::nullopt},       {"3 Mm", "3 M", kMeter},
  };
  for (const SplitCase& c : cases) {
    const NumberAndUnit split = SplitLength(c.word);
    EXPECT_EQ(split.number, c.number) << c;
    EXPECT_EQ(split.unit, c.unit) << c;
  }
}

TEST(NumberWordsTest, SplitsAFrequencyFromItsUnit) {
  const SplitCase cases[] = {
      {"2.4 GHz", "2.4", kGigahertz},
      {"150 \t KHz", "150", kKilohertz},
      {"2.4 G Hz", "2.4 G", kHertz},
      {"2.4 Hz ", "2.4 Hz ", std::nullopt},
  };
  for (const SplitCase& c : cases) {
    const NumberAndUnit split = SplitFrequency(c.word);
    EXPECT_EQ(split.number, c.number) << c;
    EXPECT_EQ(split.unit, c.unit) << c;
  }
}

}  // namespace
}  // namespace ombrix
