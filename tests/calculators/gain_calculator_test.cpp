#include "calculators/gain_calculator.h"

#include <gtest/gtest.h>

#include "calculators/memory_panels.h"

namespace ombrix {
namespace {

TEST(GainCalculatorTest, AnOutOfRangeInputLeavesTheOutputAsTyped) {
  MemoryGainPanel panel("1e5000", "0,5");
  EXPECT_EQ(CalculateGain(panel).ending, ActionOutcome::Ending::kOutOfRange);
  EXPECT_EQ(panel.Messages(), std::vector<std::string>{"Out of range: 1e5000"});
  EXPECT_EQ(panel.OutputVoltage().Text(), "0,5");
  EXPECT_EQ(panel.ResultTexts(), (std::vector<std::string>{"[1]", "dB", "dB"}));
}

TEST(GainCalculatorTest, EntriesAreNormalisedButNeverEchoed) {
  MemoryGainPanel panel("0,50", "x");
  EXPECT_EQ(CalculateGain(panel).ending, ActionOutcome::Ending::kNotANumber);
  EXPECT_EQ(panel.InputVoltage().Text(), "0.50");
  MemoryGainPanel zero("0,0", "1");
  EXPECT_EQ(CalculateGain(zero).ending, ActionOutcome::Ending::kZeroInput);
  EXPECT_EQ(zero.InputVoltage().Text(), "0.0");
  EXPECT_EQ(zero.ResultTexts(), (std::vector<std::string>{"[1]", "dB", "dB"}));
}

}  // namespace
}  // namespace ombrix
