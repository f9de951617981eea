/*
 * Checks CalculateReflection and SelectReflectionInput over a MemoryReflectionPanel that takes a
 * VSWR, a reflection coefficient or a return loss and shows four result rows. Every action
 * replaces the entry's decimal comma. An accepted or overflowing entry is echoed in the
 * calculator's own form. The status line is set on a refusal and cleared only by an accepted
 * entry, and the rows stay empty after any refusal or failure. The parameterised table checks the
 * echo, status, rows, messages and floating-point failure of each entry.
 */
#include "calculators/reflection_calculator.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "arithmetic/float_model.h"
#include "arithmetic/level_units.h"
#include "arithmetic/reflection_conversion.h"
#include "calculators/memory_panels.h"
#include "tests/calculators/floating_point_failure.h"

namespace ombrix {
namespace {

// The rows after a refusal or failure: kReflectionRowCount empty texts.
const std::vector<std::string> kEmptyRows(kReflectionRowCount, "");

class ReflectionCalculatorTest : public testing::Test {
 protected:
  void SetUp() override { InitReflectionLists(); }
};

// A refused entry keeps its own digits with the comma made a point, "1.0", while an accepted one
// is rewritten, as "1" below.
TEST_F(ReflectionCalculatorTest, ARefusedEntryIsNormalisedButNotEchoed) {
  MemoryReflectionPanel panel(kCoefficientInput, "1,0");
  EXPECT_EQ(CalculateReflection(panel).ending, ActionOutcome::Ending::kRefused);
  EXPECT_EQ(panel.Status().Text(), "Input >0 and <1 requiered");
  EXPECT_EQ(panel.Entry().Text(), "1.0");
  EXPECT_EQ(panel.ResultTexts(), kEmptyRows);
}

// The first calculation refuses VSWR 1 and sets the status; the unparsable entry after it ends
// with kNotANumber and leaves that status in place.
TEST_F(ReflectionCalculatorTest, AnEntryThatIsNotANumberKeepsTheStatusLine) {
  MemoryReflectionPanel panel(kVswrInput, "1");
  CalculateReflection(panel);
  panel.Entry().SetText("abc");
  EXPECT_EQ(CalculateReflection(panel).ending, ActionOutcome::Ending::kNotANumber);
  EXPECT_EQ(panel.Status().Text(), "Input >1 requiered");
  EXPECT_EQ(panel.ResultTexts(), kEmptyRows);
}

TEST_F(ReflectionCalculatorTest, AnAcceptedEntryClearsTheStatusLineAndIsEchoed) {
  MemoryReflectionPanel panel(kCoefficientInput, "1");
  CalculateReflection(panel);
  ASSERT_EQ(panel.Status().Text(), "Input >0 and <1 requiered");
  panel.Entry().SetText("0,99999999999999999");  // below 1 in extended precision only
  EXPECT_EQ(CalculateReflection(panel).ending, ActionOutcome::Ending::kCompleted);
  EXPECT_EQ(panel.Status().Text(), "");
  EXPECT_EQ(panel.Entry().Text(), "1");
  // Echoed as 1, the coefficient drives the first and last rows to INF and the third to 0 dB.
  EXPECT_EQ(panel.ResultTexts(), (std::vector<std::string>{"INF", "1.0 ", "0 dB", "INF"}));
}

// The sign is dropped and "1E400" echoed before EOverflow is thrown, so the rows stay empty.
TEST_F(ReflectionCalculatorTest, AnEntryBeyondTheDoubleRangeFailsAfterTheEcho) {
  MemoryReflectionPanel panel(kReturnLossInput, "-1e400");
  EXPECT_THROW(CalculateReflection(panel), EOverflow);
  EXPECT_EQ(panel.Entry().Text(), "1E400");
  EXPECT_EQ(panel.ResultTexts(), kEmptyRows);
}

// Selecting blanks the rows except the "dB" of the last two, and keeps both the entry and the
// refusal status.
TEST_F(ReflectionCalculatorTest, SelectingAnInputKindResetsOnlyTheRows) {
  MemoryReflectionPanel panel(kVswrInput, "1");
  CalculateReflection(panel);
  SelectReflectionInput(panel);
  EXPECT_EQ(panel.ResultTexts(), (std::vector<std::string>{"", "", "dB", "dB"}));
  EXPECT_EQ(panel.Entry().Text(), "1");
  EXPECT_EQ(panel.Status().Text(), "Input >1 requiered");
}

struct ReflectionCase {
  const char* name;
  ReflectionInput inputKind;
  const char* entry;
  const char* entryAfter;
  const char* status;
  std::vector<std::string> rows;  // indexed by ReflectionRow
  std::vector<std::string> messages = {};
  const char* failure = "";  // the floating-point failure that ends the action

  friend void PrintTo(const ReflectionCase& c, std::ostream* os) { *os << c.name; }
};

// Derives from the fixture so that every table row also starts from InitReflectionLists.
class ReflectionTest : public ReflectionCalculatorTest,
                       public testing::WithParamInterface<ReflectionCase> {};

// The checks after the failure run even for a failing row, so they show what the echo and rows
// were left as.
TEST_P(ReflectionTest, CalculateChecksTheEntryAndShowsTheRows) {
  const ReflectionCase& c = GetParam();
  MemoryReflectionPanel panel(c.inputKind, c.entry);
  EXPECT_EQ(FloatingPointFailureOf(CalculateReflection, panel), c.failure);
  EXPECT_EQ(panel.Entry().Text(), c.entryAfter);
  EXPECT_EQ(panel.Status().Text(), c.status);
  EXPECT_EQ(panel.ResultTexts(), c.rows);
  EXPECT_EQ(panel.Messages(), c.messages);
}

// Worked rows: VSWR 2 gives a coefficient of (2 − 1)/(2 + 1) = 0.3333 and 9.5 dB return loss. A
// coefficient of 0.5 gives VSWR 3.0 and 6.0 dB. A 20 dB return loss gives 0.1 and VSWR 1.2.
INSTANTIATE_TEST_SUITE_P(
    Entries, ReflectionTest,
    testing::Values(
        ReflectionCase{
            "vswr_2", kVswrInput, "2", "2", "", {"2.0 ", "3.333E-1 ", "9.5 dB", "5.115E-1 dB"}},
        ReflectionCase{"vswr_1_refused", kVswrInput, "1", "1", "Input >1 requiered", kEmptyRows},
        ReflectionCase{"vswr_barely_above_1",
                       kVswrInput,
                       "1.0000000000000001",
                       "1",
                       "",
                       {"1.0 ", "0 ", "INF", "0 dB"}},
        ReflectionCase{"vswr_beyond_double_range",
                       kVswrInput,
                       "1e400",
                       "1E400",
                       "",
                       kEmptyRows,
                       {},
                       "Floating point overflow."},
        ReflectionCase{
            "vswr_infinite", kVswrInput, "1e6000", "INF", "", {"INF ", "INF", "INF", "INF"}},
        ReflectionCase{"coefficient_0_refused", kCoefficientInput, "0", "0",
                       "Input >0 and <1 requiered", kEmptyRows},
        ReflectionCase{"coefficient_1_refused", kCoefficientInput, "1", "1",
                       "Input >0 and <1 requiered", kEmptyRows},
        ReflectionCase{"coefficient_decimal_comma",
                       kCoefficientInput,
                       "0,5",
                       "0.5",
                       "",
                       {"3.0 ", "5.000E-1 ", "6.0 dB", "1.2 dB"}},
        ReflectionCase{"return_loss_sign_dropped",
                       kReturnLossInput,
                       "-20",
                       "20",
                       "",
                       {"1.2 ", "1.000E-1 ", "20.0 dB", "4.365E-2 dB"}},
        ReflectionCase{
            "return_loss_0", kReturnLossInput, "0", "0", "", {"INF", "1.0 ", "0 dB", "INF"}},
        ReflectionCase{"return_loss_infinite",
                       kReturnLossInput,
                       "1e6000",
                       "INF",
                       "",
                       {"INF", "INF", "INF dB", "INF"}},
        ReflectionCase{"out_of_range",
                       kReturnLossInput,
                       "2e4932",
                       "2e4932",
                       "",
                       kEmptyRows,
                       {"Out of range: 2e4932"}}),
    [](const testing::TestParamInfo<ReflectionCase>& row) { return row.param.name; });

}  // namespace
}  // namespace ombrix
