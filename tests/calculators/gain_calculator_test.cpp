/*
 * Tests the gain calculator over a MemoryGainPanel that holds the input and output voltage texts.
 * CalculateGain parses both entries and reports an ending. It fills three result texts, for the
 * linear ratio, the voltage gain in dB and the power gain in dB, and may add messages. A
 * floating-point failure that escapes the action is caught by FloatingPointFailureOf and compared
 * as the text of the error box. The cases that stop early leave the placeholder texts "[1]", "dB"
 * and "dB".
 */
#include "calculators/gain_calculator.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calculators/memory_panels.h"
#include "tests/calculators/floating_point_failure.h"

namespace ombrix {
namespace {

TEST(GainCalculatorTest, AnOutOfRangeInputLeavesTheOutputAsTyped) {
  // "1e5000" lies beyond the long double range, so parsing stops at the input. The output entry
  // keeps its comma as typed because it is never reached, and the results keep their placeholders.
  MemoryGainPanel panel("1e5000", "0,5");
  EXPECT_EQ(CalculateGain(panel).ending, ActionOutcome::Ending::kOutOfRange);
  EXPECT_EQ(panel.Messages(), std::vector<std::string>{"Out of range: 1e5000"});
  EXPECT_EQ(panel.OutputVoltage().Text(), "0,5");
  EXPECT_EQ(panel.ResultTexts(), (std::vector<std::string>{"[1]", "dB", "dB"}));
}

TEST(GainCalculatorTest, EntriesAreNormalisedButNeverEchoed) {
  // The input's comma becomes a point even though the output "x" then ends the action as not a
  // number. The "0,0" input ends as a zero input with its text normalised to "0.0".
  MemoryGainPanel panel("0,50", "x");
  EXPECT_EQ(CalculateGain(panel).ending, ActionOutcome::Ending::kNotANumber);
  EXPECT_EQ(panel.InputVoltage().Text(), "0.50");
  MemoryGainPanel zero("0,0", "1");
  EXPECT_EQ(CalculateGain(zero).ending, ActionOutcome::Ending::kZeroInput);
  EXPECT_EQ(zero.InputVoltage().Text(), "0.0");
  EXPECT_EQ(zero.ResultTexts(), (std::vector<std::string>{"[1]", "dB", "dB"}));
}

TEST(GainCalculatorTest, GainEntriesAreNormalisedButNotEchoed) {
  // Both entries are normalised. The linear gain is 1.0 / 0.5 = 2.
  MemoryGainPanel panel("0,5", "1,0");
  EXPECT_EQ(CalculateGain(panel).ending, ActionOutcome::Ending::kCompleted);
  EXPECT_EQ(panel.InputVoltage().Text(), "0.5");
  EXPECT_EQ(panel.OutputVoltage().Text(), "1.0");
  EXPECT_EQ(panel.LinearGain().Text(), "2");
}

struct GainCase {
  const char* name;
  const char* vin;
  const char* vout;
  // Expected after the action, including the texts left behind when a floating-point failure cut
  // it short.
  std::vector<std::string> results;  // indexed by GainResult: linear, voltage and power gain
  std::vector<std::string> messages = {};
  // An empty string means no floating-point failure left the action.
  const char* failure = "";  // the floating-point failure that ends the action

  friend void PrintTo(const GainCase& c, std::ostream* os) { *os << c.name; }
};

class GainTest : public testing::TestWithParam<GainCase> {};

TEST_P(GainTest, CalculateShowsTheGains) {
  const GainCase& c = GetParam();
  MemoryGainPanel panel(c.vin, c.vout);
  // This check runs first because the action itself runs inside FloatingPointFailureOf. The result
  // and message checks then see the panel as the action, failed or not, left it.
  EXPECT_EQ(FloatingPointFailureOf(CalculateGain, panel), c.failure);
  EXPECT_EQ(panel.ResultTexts(), c.results);
  EXPECT_EQ(panel.Messages(), c.messages);
}

// In sign_dropped, 2 / −1 is shown as 2: 20·log10 2 gives 6.0 dB and 10·log10 2 gives 3.0 dB. In
// beyond_double_range, 1e300 / 1e-300 = 1E600 gives 12000.0 dB. In zero_output, the ratio 0 is
// written before its logarithm divides by zero. In both_infinite, INF / INF is invalid before any
// row is written.
INSTANTIATE_TEST_SUITE_P(
    Entries, GainTest,
    testing::Values(
        GainCase{"start_values", "1", "1", {"1", "0 dB", "0 dB"}},
        GainCase{"ten", "1", "10", {"10", "20.0 dB", "10.0 dB"}},
        GainCase{"half", "2", "1", {"0.5", "-6.0 dB", "-3.0 dB"}},
        GainCase{"sign_dropped", "-1", "2", {"2", "6.0 dB", "3.0 dB"}},
        GainCase{"beyond_double_range", "1e-300", "1e300", {"1E600", "12000.0 dB", "6000.0 dB"}},
        GainCase{"zero_input", "0", "1", {"[1]", "dB", "dB"}},
        GainCase{"not_a_number", "x", "1", {"[1]", "dB", "dB"}},
        GainCase{
            "zero_output", "1", "0", {"0", "dB", "dB"}, {}, "Floating point division by zero."},
        GainCase{"infinite_output", "1", "1e6000", {"INF", "INF dB", "INF dB"}},
        GainCase{"infinite_input",
                 "1e6000",
                 "1",
                 {"0", "dB", "dB"},
                 {},
                 "Floating point division by zero."},
        GainCase{"both_infinite",
                 "1e6000",
                 "1e6000",
                 {"[1]", "dB", "dB"},
                 {},
                 "Invalid floating point operation."},
        GainCase{"out_of_range", "1e5000", "1", {"[1]", "dB", "dB"}, {"Out of range: 1e5000"}}),
    [](const testing::TestParamInfo<GainCase>& row) { return row.param.name; });

}  // namespace
}  // namespace ombrix
