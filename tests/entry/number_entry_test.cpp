/*
 * Runs ReadEntry over tables of field texts, each on a MemoryField with a RecordingMessageBox. The
 * text is first rewritten to use the global FormatSettings.DecimalSeparator, then parsed.
 * ReadEntry returns a ParseResult whose code is 0 for a number, or else the 1-based position of
 * the first misfit (the size plus one when the text ends too soon). For a number out of range it
 * returns nothing and shows one message. EchoEntry then writes a parsed value back into the field,
 * and the last tests check the floating-point state when the message is shown and NormalizeEntry
 * on its own.
 */
#include "entry/number_entry.h"

#include <cfenv>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "arithmetic/float_model.h"
#include "arithmetic/number_text.h"
#include "entry/entry_field.h"
#include "entry/memory_field.h"

namespace ombrix {
namespace {

// The value read for cases at or past the scale limit, where a large exponent gives an infinity
// instead of a report.
constexpr long double kInf = std::numeric_limits<long double>::infinity();

// Records each message together with the state of the floating-point unit it was shown in.
class StateRecordingMessageBox : public RecordingMessageBox {
 public:
  // The base records the message first, and the rounding mode and pending exception flags are read
  // only afterwards, so they describe the state at the moment the message is shown.
  void Show(const std::string& message) override {
    RecordingMessageBox::Show(message);
    roundingAtShow = std::fegetround();
    pendingFlagsAtShow = std::fetestexcept(FE_ALL_EXCEPT);
  }

  // Both stay at -1 until Show runs, so a test can tell a missing message from a recorded state.
  int roundingAtShow = -1;
  int pendingFlagsAtShow = -1;
};

// One field through ReadEntry and, where it gives a number, EchoEntry.
struct EntryCase {
  // The field's text before ReadEntry; normalized is its expected text afterwards.
  std::string name;
  std::string fieldText;
  std::string normalized;
  // 0 for a number, otherwise the 1-based position of the first misfit, e.g. 3 for "12abc".
  int code = 0;
  long double value = 0;  // with code 0
  std::string echo;       // with code 0
  std::string report;     // not empty: the entry is out of range

  friend void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }
};

// A parsed number: code 0 and no report, with the value and the text EchoEntry should leave.
EntryCase Number(std::string name, std::string text, std::string normalized, long double value,
                 std::string echo) {
  return {std::move(name), std::move(text), std::move(normalized), 0, value, std::move(echo), ""};
}

// Not a number: value and echo stay empty, because the test returns once it has checked the code.
EntryCase NotANumber(std::string name, std::string text, std::string normalized, int code) {
  return {std::move(name), std::move(text), std::move(normalized), code, 0, "", ""};
}

// Out of range: ReadEntry leaves the text as it was, so these texts hold no comma to rewrite. The
// copy is made before text is moved into the result, so normalized never reads a moved-from
// string.
EntryCase OutOfRange(std::string name, std::string text, std::string report) {
  std::string normalized = text;
  return {std::move(name), std::move(text), std::move(normalized), 0, 0, "", std::move(report)};
}

// Equal values with equal signs, so that -0 differs from 0.
testing::AssertionResult SameValue(long double actual, long double expected) {
  // -0 == 0 holds, so the sign bits are compared too; a NaN never passes because it equals
  // nothing.
  if (actual == expected && std::signbit(actual) == std::signbit(expected)) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "value " << actual << ", expected " << expected;
}

class ReadEntryTest : public testing::TestWithParam<EntryCase> {
 protected:
  // Normalisation reads this global, and NormalizeEntry's test changes it, so each case sets it to
  // "." first; with it, "1,5" becomes "1.5".
  void SetUp() override { FormatSettings.DecimalSeparator = '.'; }
};

TEST_P(ReadEntryTest, NormalisesParsesAndEchoes) {
  const EntryCase& c = GetParam();
  MemoryField field(c.fieldText);
  RecordingMessageBox messageBox;

  const std::optional<ParseResult> result = ReadEntry(field, messageBox);

  EXPECT_EQ(field.Text(), c.normalized);
  // An out-of-range entry gives no result and exactly one message, the report.
  if (!c.report.empty()) {
    EXPECT_FALSE(result.has_value());
    EXPECT_THAT(messageBox.messages, testing::ElementsAre(c.report));
    return;
  }
  ASSERT_TRUE(result.has_value());
  EXPECT_THAT(messageBox.messages, testing::IsEmpty());
  EXPECT_EQ(result->code, c.code);
  // A misfit has no value to echo, so the test stops here.
  if (c.code != 0) return;
  EXPECT_TRUE(SameValue(result->value, c.value));
  // EchoEntry replaces the field's text with the value: 1e3 becomes "1000", twenty digits become
  // "1.23456789012346E19", and an infinity becomes "INF".
  EchoEntry(field, result->value);
  EXPECT_EQ(field.Text(), c.echo);
}

std::string CaseName(const testing::TestParamInfo<EntryCase>& info) {
  return info.param.name;
}

// Only the first comma or point becomes the separator, so "1,000,5" turns into "1.000,5" and fails
// at its sixth character. A lone "." or "e5" reads as 0 because every digit run may be empty.
// 1e5000 lies between the largest value and the scale limit and is reported, while from 1e5120 up
// the value is INF and 1e-5000 reads as 0.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadEntryTest,
    testing::Values(
        Number("decimal_comma", "1,5", "1.5", 1.5L, "1.5"),
        Number("decimal_comma_below_one", "0,001", "0.001", 0.001L, "0.001"),
        NotANumber("comma_then_point", "1,000.5", "1.000.5", 6),
        NotANumber("two_commas", "1,000,5", "1.000,5", 6), NotANumber("letters", "abc", "abc", 1),
        NotANumber("empty", "", "", 1), NotANumber("blanks_only", "   ", "   ", 4),
        Number("exponent", "1e3", "1e3", 1000, "1000"),
        Number("negative_capital_exponent", "1E-3", "1E-3", 0.001L, "0.001"),
        Number("leading_blank", " 2", " 2", 2, "2"), NotANumber("trailing_blank", "2 ", "2 ", 2),
        Number("minus_zero", "-0", "-0", -0.0L, "0"),
        Number("plus_point_five", "+.5", "+.5", 0.5L, "0.5"),
        Number("point_alone", ".", ".", 0, "0"), Number("exponent_alone", "e5", "e5", 0, "0"),
        NotANumber("sign_alone", "-", "-", 2), NotANumber("exponent_letter_at_end", "1e", "1e", 3),
        NotANumber("exponent_sign_at_end", "1e+", "1e+", 4),
        NotANumber("second_point", "1.2.3", "1.2.3", 4),
        NotANumber("letters_after_digits", "12abc", "12abc", 3),
        NotANumber("blank_after_sign", "- 2", "- 2", 2),
        NotANumber("hexadecimal", "0x10", "0x10", 2),
        NotANumber("d_as_exponent_letter", "1d3", "1d3", 2),
        Number("twenty_digits", "12345678901234567890", "12345678901234567890",
               12345678901234567890.0L, "1.23456789012346E19"),
        Number("near_largest", "1e4932", "1e4932", 1e4932L, "1E4932"),
        OutOfRange("beyond_largest", "2e4932", "Out of range: 2e4932"),
        OutOfRange("scaling_beyond_range", "1e5000", "Out of range: 1e5000"),
        Number("scale_limit", "1e5120", "1e5120", kInf, "INF"),
        Number("zero_beyond_scale_limit", "0e6000", "0e6000", kInf, "INF"),
        Number("negative_beyond_scale_limit", "-1e6000", "-1e6000", -kInf, "-INF"),
        Number("below_negative_scale_limit", "1e-5000", "1e-5000", 0, "0")),
    CaseName);

// Only spaces may lead, so a tab is a misfit even after a blank. In the long fraction 199 zeros
// and one digit make 200 fraction digits, and e200 cancels them to a scale of 0, giving exactly 1.
// Four thousand nine hundred thirty-four ones exceed the range with no exponent at all.
INSTANTIATE_TEST_SUITE_P(
    BlanksAndLongTexts, ReadEntryTest,
    testing::Values(
        NotANumber("tab_before_number", "\t2", "\t2", 1),
        NotANumber("tab_after_blank", " \t2", " \t2", 2),
        Number("long_fraction_with_exponent", "0." + std::string(199, '0') + "1e200",
               "0." + std::string(199, '0') + "1e200", 1, "1"),
        // The scale e - f is far inside the limits although e and f both lie beyond them.
        Number("fraction_beyond_scale_limit", "0." + std::string(9999, '0') + "25e10001",
               "0." + std::string(9999, '0') + "25e10001", 25, "25"),
        OutOfRange("integer_digits_beyond_range", std::string(4934, '1'),
                   "Out of range: " + std::string(4934, '1')),
        // The digits leave the range before any scaling could bring them back.
        OutOfRange("fraction_digits_beyond_range", "0." + std::string(4934, '1') + "e-9000",
                   "Out of range: 0." + std::string(4934, '1') + "e-9000"),
        // The syntax comes first: a misfit after too many digits is no number, not a failure.
        NotANumber("misfit_after_digits_beyond_range", std::string(5000, '9') + "x",
                   std::string(5000, '9') + "x", 5001)),
    CaseName);

// An exponent above the largest int is out of range, whatever the digits before it; a
// negative one counts at its full value, whatever its length.
INSTANTIATE_TEST_SUITE_P(
    ExponentsBeyondInt, ReadEntryTest,
    testing::Values(Number("int_max", "1e2147483647", "1e2147483647", kInf, "INF"),
                    OutOfRange("past_int_max", "1e2147483648", "Out of range: 1e2147483648"),
                    OutOfRange("past_64_bits", "1e18446744073709551617",
                               "Out of range: 1e18446744073709551617"),
                    OutOfRange("zero_with_thirty_digit_exponent", "0e" + std::string(30, '9'),
                               "Out of range: 0e" + std::string(30, '9')),
                    OutOfRange("negative_with_plus_exponent", "-1e+2147483648",
                               "Out of range: -1e+2147483648"),
                    Number("negative_past_int_min", "-1e-2147483649", "-1e-2147483649", -0.0L, "0"),
                    Number("exponent_with_thirty_leading_zeros", "1e" + std::string(30, '0') + "3",
                           "1e" + std::string(30, '0') + "3", 1000, "1000"),
                    Number("fraction_with_thirty_digit_negative_exponent",
                           "0." + std::string(300, '7') + "E-" + std::string(30, '9'),
                           "0." + std::string(300, '7') + "E-" + std::string(30, '9'), 0, "0")),
    CaseName);

// Rounding is set upward before the call, and ReadEntry must still show its report with
// round-to-nearest and no pending flags. ConfigureFloatingPointUnit at the end resets the unit for
// the tests that follow.
TEST(ReadEntryReport, ShowsTheNormalisedTextOnAFreshFloatingPointUnit) {
  FormatSettings.DecimalSeparator = '.';
  MemoryField field("1,5e5000");
  StateRecordingMessageBox messageBox;
  std::fesetround(FE_UPWARD);

  EXPECT_FALSE(ReadEntry(field, messageBox).has_value());

  // The report quotes the normalised text, so the comma of the field appears as a point.
  EXPECT_THAT(messageBox.messages, testing::ElementsAre("Out of range: 1.5e5000"));
  EXPECT_EQ(field.Text(), "1.5e5000");
  EXPECT_EQ(messageBox.roundingAtShow, FE_TONEAREST);
  EXPECT_EQ(messageBox.pendingFlagsAtShow, 0);  // the overflow flag of the failed product
  ConfigureFloatingPointUnit();
}

// With "," as the separator the same rule runs the other way: the first point or comma becomes
// ",", so "1.000.5" gives "1,000.5". Any later separator is left unchanged.
TEST(NormalizeEntry, WritesTheSeparatorOfTheFormatSettings) {
  FormatSettings.DecimalSeparator = ',';
  EXPECT_EQ(NormalizeEntry("1.5"), "1,5");
  EXPECT_EQ(NormalizeEntry("1,5"), "1,5");
  EXPECT_EQ(NormalizeEntry("1.000.5"), "1,000.5");
  EXPECT_EQ(NormalizeEntry("1.000,5"), "1,000,5");
  // The parser reads only ".", whatever the separator.
  EXPECT_EQ(ParseNumber("1,5").code, 2);
  // FormatSettings is global, so the separator is put back for the other tests.
  FormatSettings.DecimalSeparator = '.';
}

}  // namespace
}  // namespace ombrix
