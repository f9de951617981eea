#include "calculators/reflection_calculator.h"

#include <gtest/gtest.h>

#include "arithmetic/float_model.h"
#include "arithmetic/level_units.h"
#include "calculators/memory_panels.h"

namespace ombrix {
namespace {

class ReflectionCalculatorTest : public testing::Test {
 protected:
  void SetUp() override { InitReflectionLists(); }
};

TEST_F(ReflectionCalculatorTest, ARefusedEntryIsNormalisedButNotEchoed) {
  MemoryReflectionPanel panel(1, "1,0");
  EXPECT_EQ(CalculateReflection(panel).ending, ActionOutcome::Ending::kRefused);
  EXPECT_EQ(panel.Status().Text(), "Input >0 and <1 requiered");
  EXPECT_EQ(panel.Entry().Text(), "1.0");
  EXPECT_EQ(panel.ResultTexts(), std::vector<std::string>(4, ""));
}

TEST_F(ReflectionCalculatorTest, AnEntryThatIsNotANumberKeepsTheStatusLine) {
  MemoryReflectionPanel panel(0, "1");
  CalculateReflection(panel);
  panel.Entry().SetText("abc");
  EXPECT_EQ(CalculateReflection(panel).ending, ActionOutcome::Ending::kNotANumber);
  EXPECT_EQ(panel.Status().Text(), "Input >1 requiered");
  EXPECT_EQ(panel.ResultTexts(), std::vector<std::string>(4, ""));
}

TEST_F(ReflectionCalculatorTest, AnAcceptedEntryClearsTheStatusLineAndIsEchoed) {
  MemoryReflectionPanel panel(1, "1");
  CalculateReflection(panel);
  ASSERT_EQ(panel.Status().Text(), "Input >0 and <1 requiered");
  panel.Entry().SetText("0,99999999999999999");  // below 1 in extended precision only
  EXPECT_EQ(CalculateReflection(panel).ending, ActionOutcome::Ending::kCompleted);
  EXPECT_EQ(panel.Status().Text(), "");
  EXPECT_EQ(panel.Entry().Text(), "1");
  EXPECT_EQ(panel.ResultTexts(), (std::vector<std::string>{"INF", "1.0 ", "0 dB", "INF"}));
}

TEST_F(ReflectionCalculatorTest, AnEntryBeyondTheDoubleRangeFailsAfterTheEcho) {
  MemoryReflectionPanel panel(2, "-1e400");
  EXPECT_THROW(CalculateReflection(panel), EOverflow);
  EXPECT_EQ(panel.Entry().Text(), "1E400");
  EXPECT_EQ(panel.ResultTexts(), std::vector<std::string>(4, ""));
}

TEST_F(ReflectionCalculatorTest, SelectingAnInputKindResetsOnlyTheRows) {
  MemoryReflectionPanel panel(0, "1");
  CalculateReflection(panel);
  SelectReflectionInput(panel);
  EXPECT_EQ(panel.ResultTexts(), (std::vector<std::string>{"", "", "dB", "dB"}));
  EXPECT_EQ(panel.Entry().Text(), "1");
  EXPECT_EQ(panel.Status().Text(), "Input >1 requiered");
}

}  // namespace
}  // namespace ombrix
