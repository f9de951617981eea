/*
 * Checks the chart axes: how a mantissa and a power of ten become tick text, how FrequencyAxis
 * places frequencies logarithmically or, when asked, linearly and picks its ticks and the labels
 * that fit, and how ValueAxis::Spanning chooses a round step and maps values to pixel rows. Texts
 * flattens labels to strings for comparison. SevenPerCharacter gives each label a width so that
 * the gap between neighbouring labels can be measured.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "charts/frequency_axis.h"
#include "charts/tick_text.h"
#include "charts/value_axis.h"

namespace ombrix::charts {
namespace {

using testing::ElementsAre;

std::vector<std::string> Texts(const std::vector<AxisLabel>& labels) {
  std::vector<std::string> texts;
  for (const AxisLabel& label : labels)
    texts.push_back(label.text);
  return texts;
}

struct TextCase {
  long long mantissa;
  int exponent;
  std::string text;
};

TEST(TickTextTest, FrequenciesTakeTheUnitThatLeavesOneToThreeDigitsBeforeThePoint) {
  // Each case is mantissa·10^exponent, and the unit leaves one to three digits before the point
  // except beyond GHz: 1E12 is 1000 GHz, and 1500E2 is 150 kHz just as 15E4 is.
  const std::vector<TextCase> cases{
      {999, 0, "999 Hz"},  {1, 3, "1 kHz"},      {15, 4, "150 kHz"}, {999, 3, "999 kHz"},
      {1, 6, "1 MHz"},     {3, 7, "30 MHz"},     {1, 9, "1 GHz"},    {123, 7, "1.23 GHz"},
      {4, 10, "40 GHz"},   {1, 12, "1000 GHz"},  {25, -1, "2.5 Hz"}, {5, -1, "0.5 Hz"},
      {150, 3, "150 kHz"}, {1500, 2, "150 kHz"}, {9, 8, "900 MHz"},  {0, 6, "0 Hz"}};
  for (const TextCase& c : cases)
    EXPECT_EQ(FrequencyText(c.mantissa, c.exponent), c.text) << c.mantissa << "E" << c.exponent;
}

TEST(TickTextTest, ScaledIntegersAreWrittenExactlyWithTheMinusSign) {
  const std::vector<TextCase> cases{{-3, 1, "\u221230"},  {25, -1, "2.5"}, {-5, -2, "\u22120.05"},
                                    {100, -1, "10"},      {0, 5, "0"},     {2, -1, "0.2"},
                                    {-12, 0, "\u221212"}, {7, 2, "700"}};
  for (const TextCase& c : cases)
    EXPECT_EQ(ScaledIntegerText(c.mantissa, c.exponent), c.text) << c.mantissa << "E" << c.exponent;
}

TEST(FrequencyAxisTest, PlacesFrequenciesByTheirLogarithm) {
  const FrequencyAxis axis(150e3, 30e6, 0, 1000);
  EXPECT_DOUBLE_EQ(axis.X(150e3), 0);
  EXPECT_NEAR(axis.X(30e6), 1000, 1e-9);
  // log10(1 MHz / 150 kHz) / log10(200) of the width
  EXPECT_NEAR(axis.X(1e6), 358.0608434035529, 1e-9);
  EXPECT_NEAR(axis.FrequencyAt(358.0608434035529), 1e6, 1e-3);
  // A decade is 1000 / log10(200) pixels wherever it lies.
  EXPECT_NEAR(axis.X(10e6) - axis.X(1e6), 434.5879896760936, 1e-9);

  // Starting at pixel 100 and 500 wide, 230 MHz lies log10(230/30)/log10(1000/30) = 0.5809 of the
  // way along.
  const FrequencyAxis shifted(30e6, 1e9, 100, 600);
  EXPECT_NEAR(shifted.X(230e6), 100 + 500 * 0.5808778827857950, 1e-9);
}

TEST(FrequencyAxisTest, TicksAtOneToNineTimesEachDecadeWithinTheAxis) {
  std::vector<std::string> ticks;
  for (const FrequencyTick& tick : FrequencyAxis(150e3, 30e6, 0, 1000).Ticks())
    ticks.push_back(FrequencyText(tick.mantissa, tick.exponent));
  // 150 kHz is not a whole multiple of its decade, so it gets no tick, but 30 MHz is 3 × 10 MHz
  // and does.
  EXPECT_THAT(ticks, ElementsAre("200 kHz", "300 kHz", "400 kHz", "500 kHz", "600 kHz", "700 kHz",
                                 "800 kHz", "900 kHz", "1 MHz", "2 MHz", "3 MHz", "4 MHz", "5 MHz",
                                 "6 MHz", "7 MHz", "8 MHz", "9 MHz", "10 MHz", "20 MHz", "30 MHz"));
}

// Labels 7 pixels a character, to stay 10 pixels apart.
double SevenPerCharacter(const std::string& text) {
  // size() counts bytes, which for these ASCII frequency labels equals characters.
  return 7.0 * static_cast<double>(text.size());
}

// 1 to 3 GHz over 1000 pixels: 2 GHz halfway, and steps of 0.2 GHz, the least of 1, 2 or 5
// times a power of ten that leaves at most ten; over 120 pixels only every fifth is labelled.
TEST(FrequencyAxisTest, ALinearAxisStepsRoundly) {
  const FrequencyAxis axis(1e9, 3e9, 0, 1000, true);
  EXPECT_DOUBLE_EQ(axis.X(2e9), 500);
  EXPECT_DOUBLE_EQ(axis.FrequencyAt(250), 1.5e9);
  std::vector<std::string> ticks;
  for (const FrequencyTick& tick : axis.Ticks())
    ticks.push_back(FrequencyText(tick.mantissa, tick.exponent));
  EXPECT_THAT(ticks, ElementsAre("1 GHz", "1.2 GHz", "1.4 GHz", "1.6 GHz", "1.8 GHz", "2 GHz",
                                 "2.2 GHz", "2.4 GHz", "2.6 GHz", "2.8 GHz", "3 GHz"));
  std::vector<std::string> labels;
  // Over 120 pixels the ticks are 12 pixels apart, too close for 35- to 49-pixel labels; every
  // fifth is 60 pixels apart, and 60 − 35 leaves 25 pixels between labels.
  for (const AxisLabel& label : FrequencyAxis(1e9, 3e9, 0, 120, true).Labels(SevenPerCharacter, 10))
    labels.push_back(label.text);
  EXPECT_THAT(labels, ElementsAre("1 GHz", "2 GHz", "3 GHz"));
}

TEST(FrequencyAxisTest, LabelsNeverMeetOnAnyAxis) {
  struct Case {
    double lowest;
    double highest;
    double width;
  };
  for (const Case& c : std::vector<Case>{{9e3, 30e6, 150},
                                         {9e3, 30e6, 1600},
                                         {150e3, 30e6, 300},
                                         {30e6, 1e9, 700},
                                         {30e6, 40e9, 200},
                                         {1e9, 6e9, 700},
                                         {1, 1e12, 400}}) {
    const std::vector<AxisLabel> labels =
        FrequencyAxis(c.lowest, c.highest, 0, c.width).Labels(SevenPerCharacter, 10);
    ASSERT_FALSE(labels.empty());
    for (std::size_t k = 1; k < labels.size(); ++k) {
      // The gap runs from the right edge of the previous label to the left edge of this one, each
      // label being centred on its position.
      const double gap = labels[k].position - SevenPerCharacter(labels[k].text) / 2 -
                         (labels[k - 1].position + SevenPerCharacter(labels[k - 1].text) / 2);
      EXPECT_GE(gap, 10) << labels[k - 1].text << " and " << labels[k].text << " over " << c.lowest
                         << " to " << c.highest << " in " << c.width << " pixels";
    }
  }
}

TEST(FrequencyAxisTest, LabelsAsManyTicksAsFitAcrossTheUnitBoundaries) {
  EXPECT_THAT(Texts(FrequencyAxis(500, 5e3, 0, 2000).Labels(SevenPerCharacter, 10)),
              ElementsAre("500 Hz", "600 Hz", "700 Hz", "800 Hz", "900 Hz", "1 kHz", "2 kHz",
                          "3 kHz", "4 kHz", "5 kHz"));
  // 1, 2 and 5 times the decades where 3 would crowd; the low end labelled where it fits.
  EXPECT_THAT(Texts(FrequencyAxis(30e6, 1e9, 0, 400).Labels(SevenPerCharacter, 10)),
              ElementsAre("30 MHz", "50 MHz", "100 MHz", "200 MHz", "500 MHz", "1 GHz"));
  // Only every other decade where even the decades crowd.
  EXPECT_THAT(Texts(FrequencyAxis(1, 1e9, 0, 300).Labels(SevenPerCharacter, 10)),
              ElementsAre("1 Hz", "100 Hz", "10 kHz", "1 MHz", "100 MHz"));
}

// No tick of the form 1 to 9 × 10^k lies between 31.04 and 38.96 MHz, so the ends are labelled
// instead: 31.04 rounds to 31 and 38.96 to 39.
TEST(FrequencyAxisTest, AnAxisWithoutTicksIsLabelledAtItsEndsToThreeDigits) {
  const std::vector<AxisLabel> labels =
      FrequencyAxis(31.04e6, 38.96e6, 0, 500).Labels(SevenPerCharacter, 10);
  EXPECT_THAT(Texts(labels), ElementsAre("31 MHz", "39 MHz"));
  EXPECT_DOUBLE_EQ(labels[0].position, 0);
  EXPECT_NEAR(labels[1].position, 500, 1e-9);
}

struct ValueCase {
  double least;
  double greatest;
  std::vector<std::string> labels;
};

TEST(ValueAxisTest, SpansTheValuesInTheSmallestRoundStepOfAtMostEight) {
  // Labels run from the step multiple at or below the least value to the one at or above the
  // greatest: −0.3 to 0.8 in steps of 0.1 would take 11 steps, so 0.2 is used, giving −0.4 to 0.8
  // in 6 steps.
  const std::vector<ValueCase> cases{
      {12.3, 79, {"10", "20", "30", "40", "50", "60", "70", "80"}},
      {10, 80, {"10", "20", "30", "40", "50", "60", "70", "80"}},
      {-0.3, 0.8, {"\u22120.4", "\u22120.2", "0", "0.2", "0.4", "0.6", "0.8"}},
      {0, 100, {"0", "20", "40", "60", "80", "100"}},
      {-12, 3, {"\u221212", "\u221210", "\u22128", "\u22126", "\u22124", "\u22122", "0", "2", "4"}},
      {40, 40, {"34", "36", "38", "40", "42", "44", "46"}},  // ten dB around a single value
  };
  for (const ValueCase& c : cases)
    EXPECT_EQ(Texts(ValueAxis::Spanning(c.least, c.greatest, 400, 0).Labels()), c.labels)
        << c.least << " to " << c.greatest;
}

TEST(ValueAxisTest, MapsItsEndsToTheBottomAndTop) {
  // The span is widened to 10–80 over rows 400 to 50, so Y(45) = 400 − (35/70)·350 = 225.
  const ValueAxis axis = ValueAxis::Spanning(12.3, 79, 400, 50);
  EXPECT_DOUBLE_EQ(axis.Y(10), 400);
  EXPECT_DOUBLE_EQ(axis.Y(80), 50);
  EXPECT_DOUBLE_EQ(axis.Y(45), 225);
  const std::vector<AxisLabel> labels = axis.Labels();
  EXPECT_DOUBLE_EQ(labels.front().position, 400);
  EXPECT_DOUBLE_EQ(labels.back().position, 50);
}

}  // namespace
}  // namespace ombrix::charts
