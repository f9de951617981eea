// Runs the built `ombrix` as a user would, with arguments and standard input, and reads what
// it printed and how it exited.
#include "ombrix_process.h"

#include <array>
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace {

using ombrix_process::Lines;
using ombrix_process::OmbrixProcessTest;
using ombrix_process::ProcessRun;
using ombrix_process::ReadFile;
using ombrix_process::Redirection;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// At the default 50 ohms, 0 dBm is 1 mW, so the voltage is √(1e-3 · 50) = 0.2236 V (223607 uV, and
// 20·log10 of that is 107.0 dBuv). The current is 0.2236 / 50 = 4.472 mA (73.0 dBuA). The rows
// come in a fixed order: decibel rows for voltage, current and power, three units each, then the
// same three quantities as linear values. Every later test that picks a row by index relies on
// this order.
TEST_F(OmbrixProcessTest, LevelShowsAllEighteenUnits) {
  // Ombrix waits for the child to exit, so the captured standard output and standard error are
  // complete by the time they are read.
  const ProcessRun run = Ombrix({"level", "0", "dBm"});
  EXPECT_EQ(run.status, 0);
  // The formats differ by row. "0 dBm" and "1E9 pW" have no decimal, the base units V, A and W use
  // four digits with an exponent, and the rest keep one decimal. ElementsAre also fixes the count
  // at 18 rows.
  EXPECT_THAT(run.out, ElementsAre("107.0 dBuv", "47.0 dBmV", "-13.0 dBV", "73.0 dBuA", "13.0 dBmA",
                                   "-47.0 dBA", "90.0 dBpW", "0 dBm", "-30.0 dBW", "223607.0 uV",
                                   "223.6 mV", "2.236E-1 V", "4472.1 uA", "4.5 mA", "4.472E-3 A",
                                   "1E9 pW", "1.0 mW", "1.000E-3 W"));
  // A successful run writes nothing at all on standard error.
  EXPECT_THAT(run.err, IsEmpty());
}

// One row of a results table: the words after the program name and the exact lines standard output
// must hold.
struct Case {
  // gtest uses this as the instance name, so it holds only letters, digits and underscores.
  const char* name;
  std::vector<std::string> arguments;
  std::vector<std::string> out;

  // gtest finds this through argument-dependent lookup, so a failing row prints its name rather
  // than a byte dump of the struct.
  friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

// Names each instance after its row, so the Gain suite's row "ten" runs as
// Gain/ResultsTest.PrintsTheResultFields/ten.
std::string CaseName(const testing::TestParamInfo<Case>& row) {
  return row.param.name;
}

// The Gain, Reflection and Toolbox suites all instantiate this pairing of the process fixture with
// a Case.
class ResultsTest : public OmbrixProcessTest, public testing::WithParamInterface<Case> {};

// Standard output is compared as a whole list, so an extra or missing row fails just as a wrong
// digit does.
TEST_P(ResultsTest, PrintsTheResultFields) {
  // The run gets no standard input; Ombrix writes an empty input file for it.
  const ProcessRun run = Ombrix(GetParam().arguments);
  EXPECT_EQ(run.status, 0);
  // Both sides are vectors of lines without their '\n', so a trailing blank inside a line is still
  // compared.
  EXPECT_EQ(run.out, GetParam().out);
  EXPECT_THAT(run.err, IsEmpty());
}

// Rows of the level converter where an entry rule shows, each as {row, text}.
struct LevelCase {
  // The instance name, under the same gtest rules as Case::name.
  const char* name;
  std::vector<std::string> arguments;
  // Each index counts from 0 in the row order of LevelShowsAllEighteenUnits: 0 is dBuv, 3 dBuA, 7
  // dBm, 8 dBW, 9 uV, 11 V, 12 uA, 14 A, 16 mW and 17 W.
  std::vector<std::pair<std::size_t, std::string>> rows;

  friend void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }
};

class LevelTest : public OmbrixProcessTest, public testing::WithParamInterface<LevelCase> {};

// Only the listed rows are compared, so each row states just the entry rule it is about.
TEST_P(LevelTest, PrintsTheRows) {
  const ProcessRun run = Ombrix(GetParam().arguments);
  // On failure this stops the test and prints standard error, because a failed run has no rows to
  // index.
  ASSERT_EQ(run.status, 0) << run.err;
  // The size check comes before the loop, so run.out[row] can never index past the end.
  ASSERT_EQ(run.out.size(), 18u);
  // Each mismatch carries its row index, so the wrong unit can be found among the 18.
  for (const auto& [row, text] : GetParam().rows)
    EXPECT_EQ(run.out[row], text) << "row " << row;
}

// Worked values: −10 dBm is 0.1 mW, giving 97.0 dBuv and √(1e-4 · 50) = 7.071E-2 V. At 75 ohms, 0
// dBm gives √0.075 V = 273861 µV, which is 108.8 dBuv. An impedance of 0 reads as 50 and a
// negative one loses its sign. With "1,5" ohms, 1 V drives 1 / 1.5 = 6.667E-1 A. An impedance of
// 1e6000 gives INF voltage rows, while the power row stays at 0 dBm. "-e5" reads as 0 and "-.5e1"
// V as 5 V.
INSTANTIATE_TEST_SUITE_P(
    Entries, LevelTest,
    testing::Values(
        LevelCase{"minus_10_dbm", {"level", "-10", "dBm"}, {{0, "97.0 dBuv"}, {11, "7.071E-2 V"}}},
        LevelCase{"impedance_75", {"level", "0", "dBm", "--impedance", "75"}, {{0, "108.8 dBuv"}}},
        LevelCase{"impedance_written_with_equals",
                  {"level", "0", "dBm", "--impedance=75"},
                  {{0, "108.8 dBuv"}}},
        LevelCase{
            "impedance_0_means_50", {"level", "0", "dBm", "--impedance", "0"}, {{0, "107.0 dBuv"}}},
        LevelCase{"impedance_sign_dropped",
                  {"level", "0", "dBm", "--impedance", "-75"},
                  {{0, "108.8 dBuv"}}},
        LevelCase{"impedance_decimal_comma",
                  {"level", "1", "V", "--impedance", "1,5"},
                  {{14, "6.667E-1 A"}}},
        LevelCase{"infinite_impedance",
                  {"level", "0", "dBm", "--impedance", "1e6000"},
                  {{0, "INF dBuv"}, {7, "0 dBm"}}},
        LevelCase{"negative_linear_value_loses_its_sign",
                  {"level", "-3", "mV"},
                  {{0, "69.5 dBuv"}, {10, "3.0 mV"}}},
        LevelCase{"negative_decibels_keep_their_sign",
                  {"level", "-3", "dBm"},
                  {{0, "104.0 dBuv"}, {7, "-3.0 dBm"}}},
        LevelCase{"decimal_comma", {"level", "1,5", "V"}, {{0, "123.5 dBuv"}}},
        LevelCase{"micro_sign", {"level", "10", "\u00B5V"}, {{0, "20.0 dBuv"}}},
        LevelCase{"greek_mu", {"level", "10", "\u03BCA"}, {{3, "20.0 dBuA"}}},
        LevelCase{"alias_dBuV", {"level", "20", "dBuV"}, {{9, "10.0 uV"}}},
        LevelCase{"alias_dB_micro_V", {"level", "20", "dB\u00B5V"}, {{9, "10.0 uV"}}},
        LevelCase{"alias_dB_micro_A", {"level", "20", "dB\u00B5A"}, {{12, "10.0 uA"}}},
        LevelCase{"alias_dBmW", {"level", "10", "dBmW"}, {{16, "10.0 mW"}}},
        LevelCase{"entry_with_sign_and_letter", {"level", "-e5", "dBm"}, {{7, "0 dBm"}}},
        LevelCase{"entry_with_sign_and_point", {"level", "-.5e1", "V"}, {{11, "5.0 V"}}},
        LevelCase{"entries_after_double_dash", {"level", "--", "-10", "dBm"}, {{0, "97.0 dBuv"}}},
        LevelCase{"options_before_double_dash",
                  {"level", "--impedance", "75", "--", "0", "dBm"},
                  {{0, "108.8 dBuv"}}},
        LevelCase{"last_impedance_counts",
                  {"level", "0", "dBm", "--impedance", "5", "--impedance=75"},
                  {{0, "108.8 dBuv"}}},
        LevelCase{"linear_zero",
                  {"level", "0", "V"},
                  {{0, "INF dBuv"}, {8, "INF dBW"}, {9, "0 uV"}, {17, "0 W"}}},
        LevelCase{"infinite_value", {"level", "1e6000", "dBm"}, {{0, "INF dBuv"}}}),
    [](const testing::TestParamInfo<LevelCase>& row) { return row.param.name; });

// Gain is vout / vin, with the voltage gain as 20·log10 of it and the power gain as 10·log10. So 1
// and 10 give 10, 20.0 dB and 10.0 dB, and 2 and 1 give 0.5, −6.0 dB and −3.0 dB. Signs are
// dropped, so −1 and 2 give 2. The ratio 1e300 / 1e-300 = 1e600 lies past the double range yet
// prints as 1E600, with 20 · 600 = 12000 dB. After "--", "-2" is taken as a number, not an option.
INSTANTIATE_TEST_SUITE_P(
    Gain, ResultsTest,
    testing::Values(
        Case{"start_values", {"gain", "1", "1"}, {"1", "0 dB", "0 dB"}},
        Case{"ten", {"gain", "1", "10"}, {"10", "20.0 dB", "10.0 dB"}},
        Case{"half", {"gain", "2", "1"}, {"0.5", "-6.0 dB", "-3.0 dB"}},
        Case{"sign_dropped", {"gain", "-1", "2"}, {"2", "6.0 dB", "3.0 dB"}},
        Case{"beyond_double_range",
             {"gain", "1e-300", "1e300"},
             {"1E600", "12000.0 dB", "6000.0 dB"}},
        Case{"decimal_comma", {"gain", "0,5", "1"}, {"2", "6.0 dB", "3.0 dB"}},
        Case{"after_double_dash", {"gain", "--", "-2", "1"}, {"0.5", "-6.0 dB", "-3.0 dB"}},
        Case{"infinite_output", {"gain", "1", "1e6000"}, {"INF", "INF dB", "INF dB"}}),
    CaseName);

// VSWR 2 gives Γ = (2 − 1) / (2 + 1) = 1/3, a return loss of −20·log10(1/3) = 9.5 dB and a
// mismatch loss of −10·log10(1 − 1/9) = 0.5115 dB. A return loss of 20 dB gives Γ = 0.1 and VSWR
// 1.1 / 0.9 = 1.2. Unitless rows end in a blank ("2.0 "), while INF rows have none. The kind
// matches in any case, as "VSWR" shows. A return loss of 0 means Γ = 1, so VSWR and mismatch loss
// read INF.
INSTANTIATE_TEST_SUITE_P(
    Reflection, ResultsTest,
    testing::Values(
        Case{"vswr_2", {"reflect", "vswr", "2"}, {"2.0 ", "3.333E-1 ", "9.5 dB", "5.115E-1 dB"}},
        Case{"coefficient_half",
             {"reflect", "coef", "0,5"},
             {"3.0 ", "5.000E-1 ", "6.0 dB", "1.2 dB"}},
        Case{"return_loss_sign_dropped",
             {"reflect", "rl", "-20"},
             {"1.2 ", "1.000E-1 ", "20.0 dB", "4.365E-2 dB"}},
        Case{"return_loss_0", {"reflect", "rl", "0"}, {"INF", "1.0 ", "0 dB", "INF"}},
        Case{"vswr_barely_above_1",
             {"reflect", "vswr", "1.0000000000000001"},
             {"1.0 ", "0 ", "INF", "0 dB"}},
        Case{"vswr_infinite", {"reflect", "VSWR", "1e6000"}, {"INF ", "INF", "INF", "INF"}},
        Case{"after_double_dash",
             {"reflect", "vswr", "--", "2"},
             {"2.0 ", "3.333E-1 ", "9.5 dB", "5.115E-1 dB"}},
        Case{"return_loss_infinite", {"reflect", "rl", "1e6000"}, {"INF", "INF", "INF dB", "INF"}}),
    CaseName);

// One row of a failure table. errors holds parts of messages rather than whole lines, so a row
// need not spell out a whole message.
struct ErrorCase {
  const char* name;
  std::vector<std::string> arguments;
  // Some failures still print what was computed first: gain 1 0 prints the linear gain 0 / 1 = 0
  // before 20·log10(0) fails.
  std::vector<std::string> out;
  std::vector<std::string> errors;  // each a part of one line of standard error, in order
  // In these rows 2 marks an entry the program refused, and 3 a floating point fault raised while
  // computing.
  int status;

  friend void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }
};

class ErrorTest : public OmbrixProcessTest, public testing::WithParamInterface<ErrorCase> {};

// Standard error must have exactly as many lines as errors has parts, and line i must contain part
// i. This checks both the order of the messages and their key text.
TEST_P(ErrorTest, ReportsOnStandardError) {
  const ErrorCase& c = GetParam();
  const ProcessRun run = Ombrix(c.arguments);
  EXPECT_EQ(run.status, c.status);
  EXPECT_EQ(run.out, c.out);
  // Lines splits on '\n', so one message per line is what the count below relies on.
  const std::vector<std::string> errors = Lines(run.err);
  // Asserting the count stops the test before the loop could index c.errors past its end, and
  // prints the whole of standard error.
  ASSERT_EQ(errors.size(), c.errors.size()) << run.err;
  for (std::size_t i = 0; i < errors.size(); ++i)
    EXPECT_THAT(errors[i], HasSubstr(c.errors[i]));
}

// Positions count from 1: "abc" fails at 1 and "12x" at 3, while "-" fails at 2, one past its end.
// The impedance error is listed before the VALUE error. "1,5e5000" is refused as out of range and
// echoed with a point for the comma. "1e400" is finite text beyond the double, so it overflows and
// exits with 3. ∞ / ∞ is an invalid operation. Control bytes in a quoted entry show as \xNN, with
// the backslash doubled. A long entry keeps 16 bytes on each side of its fault: 16 + 99968 + 16 =
// 100000 ones.
INSTANTIATE_TEST_SUITE_P(
    Entries, ErrorTest,
    testing::Values(
        ErrorCase{"value_not_a_number",
                  {"level", "abc", "dBm"},
                  {},
                  {"VALUE \"abc\" is not a number: unexpected character at position 1"},
                  2},
        ErrorCase{"both_entries_in_reading_order",
                  {"level", "12x", "dBm", "--impedance", "-"},
                  {},
                  {"impedance \"-\" is not a number: it ends where more is needed, at position 2",
                   "VALUE \"12x\" is not a number: unexpected character at position 3"},
                  2},
        ErrorCase{"out_of_range_normalised",
                  {"level", "1,5e5000", "dBm"},
                  {},
                  {"Out of range: 1.5e5000"},
                  2},
        ErrorCase{"value_beyond_double_range",
                  {"level", "1e400", "dBm"},
                  {},
                  {"Floating point overflow."},
                  3},
        ErrorCase{"impedance_beyond_double_range",
                  {"level", "1", "dBm", "--impedance", "1e400"},
                  {},
                  {"Floating point overflow."},
                  3},
        ErrorCase{"gain_of_zero_output",
                  {"gain", "1", "0"},
                  {"0"},
                  {"Floating point division by zero."},
                  3},
        ErrorCase{"gain_of_infinities",
                  {"gain", "1e6000", "-1e6000"},
                  {},
                  {"Invalid floating point operation."},
                  3},
        ErrorCase{"gain_beyond_extended_range",
                  {"gain", "1e-4000", "1e4000"},
                  {},
                  {"Floating point overflow."},
                  3},
        ErrorCase{"gain_of_zero_input", {"gain", "0", "1"}, {}, {"VIN is 0"}, 2},
        ErrorCase{"gain_entries_not_numbers",
                  {"gain", "x", "1 "},
                  {},
                  {"VIN \"x\"", "VOUT \"1 \" is not a number: unexpected character at position 2"},
                  2},
        ErrorCase{"vswr_1_refused", {"reflect", "vswr", "1"}, {}, {"Input >1 requiered"}, 2},
        ErrorCase{"coefficient_0_refused",
                  {"reflect", "coef", "0"},
                  {},
                  {"Input >0 and <1 requiered"},
                  2},
        ErrorCase{"coefficient_1_refused",
                  {"reflect", "coef", "1"},
                  {},
                  {"Input >0 and <1 requiered"},
                  2},
        ErrorCase{"vswr_beyond_double_range",
                  {"reflect", "vswr", "1e400"},
                  {},
                  {"Floating point overflow."},
                  3},
        ErrorCase{"double_dash_entry_refused_at_its_position",
                  {"level", "--1", "dBm"},
                  {},
                  {"VALUE \"--1\" is not a number: unexpected character at position 2"},
                  2},
        ErrorCase{"double_dash_entry_after_double_dash",
                  {"reflect", "coef", "--", "--.5"},
                  {},
                  {"VALUE \"--.5\" is not a number: unexpected character at position 2"},
                  2},
        ErrorCase{"control_bytes_escaped",
                  {"reflect", "vswr", "1\x1b[31mRED\t\\"},
                  {},
                  {"VALUE \"1\\x1b[31mRED\\x09\\\\\" is not a number: unexpected character at "
                   "position 2"},
                  2},
        ErrorCase{"long_entry_shortened_around_its_position",
                  {"gain", std::string(100000, '1') + "x" + std::string(100, '2'), "1"},
                  {},
                  {"VIN \"1111111111111111[... 99968 bytes ...]1111111111111111x2222222222222222"
                   "[... 84 bytes ...]\" is not a number: unexpected character at position 100001"},
                  2},
        ErrorCase{"long_out_of_range_entry_shortened_towards_its_end",
                  {"level", std::string(100000, '9'), "dBm"},
                  {},
                  {"Out of range: 99[... 99981 bytes ...]99999999999999999"},
                  2},
        ErrorCase{"exponent_beyond_int_out_of_range",
                  {"reflect", "vswr", "1e99999999999999999999"},
                  {},
                  {"Out of range: 1e99999999999999999999"},
                  2},
        ErrorCase{"gain_exponent_beyond_int_out_of_range",
                  {"level", "1", "dBm", "--gain", "-1e99999999999999999999"},
                  {},
                  {"Out of range: -1e99999999999999999999"},
                  2}),
    [](const testing::TestParamInfo<ErrorCase>& row) { return row.param.name; });

// One row of a usage table: the command words and the one line naming what is wrong.
struct UsageCase {
  const char* name;
  std::vector<std::string> arguments;
  std::string problem;  // the first line of standard error

  friend void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }
};

class UsageTest : public OmbrixProcessTest, public testing::WithParamInterface<UsageCase> {};

// Every usage error exits with 64, prints nothing on standard output, and writes exactly two lines
// on standard error: the problem, then the pointer to the help.
TEST_P(UsageTest, NamesTheWrongWordAndPointsToTheHelp) {
  const ProcessRun run = Ombrix(GetParam().arguments);
  // This status is kept apart from 2 and 3, which are used for entries the program refuses and for
  // computing faults.
  EXPECT_EQ(run.status, 64);
  EXPECT_THAT(run.out, IsEmpty());
  EXPECT_THAT(Lines(run.err),
              ElementsAre(GetParam().problem, "Try 'ombrix --help' for more information."));
}

// Messages start with "ombrix", plus the command's name once the command is known. A word that
// differs only in case gets a "did you mean" answer. Units are matched by case, which is how MW,
// MV, MA and PW are told apart from mW, mV, mA and pW. Units are still checked after "--". Giving
// "-" for only one of gain's two entries is refused as half a batch. Control bytes in an unknown
// word are escaped here too.
INSTANTIATE_TEST_SUITE_P(
    Words, UsageTest,
    testing::Values(
        UsageCase{"no_command",
                  {},
                  "ombrix: missing command: level, gain, reflect, load, mismatch, sum, field, "
                  "wave, antenna, eirp, link, noise, cascade, pad, sparam, scan or limits"},
        UsageCase{"unknown_command", {"convert", "1"}, "ombrix: convert: unknown command"},
        UsageCase{"command_in_other_case", {"Load", "50"}, "ombrix: Load: did you mean load?"},
        UsageCase{"unknown_program_option", {"--verbose"}, "ombrix: --verbose: unknown option"},
        UsageCase{"unknown_unit", {"level", "1", "parsec"}, "ombrix level: parsec: unknown unit"},
        UsageCase{"megawatt_is_not_milliwatt",
                  {"level", "1", "MW"},
                  "ombrix level: MW: did you mean mW?"},
        UsageCase{"megavolt_is_not_millivolt",
                  {"level", "1", "MV"},
                  "ombrix level: MV: did you mean mV?"},
        UsageCase{"megaampere_is_not_milliampere",
                  {"level", "1", "MA"},
                  "ombrix level: MA: did you mean mA?"},
        UsageCase{
            "petawatt_is_not_picowatt", {"level", "1", "PW"}, "ombrix level: PW: did you mean pW?"},
        UsageCase{"decibel_unit_in_other_case",
                  {"level", "1", "DBUV"},
                  "ombrix level: DBUV: did you mean dBuv?"},
        UsageCase{"unit_after_double_dash_still_checked",
                  {"level", "--", "1", "mw"},
                  "ombrix level: mw: did you mean mW?"},
        UsageCase{
            "unknown_unit_escaped", {"level", "1", "d\x1b"}, "ombrix level: d\\x1b: unknown unit"},
        UsageCase{"unknown_option",
                  {"level", "1", "dBm", "--ohms", "5"},
                  "ombrix level: --ohms: unknown option"},
        UsageCase{"impedance_without_value",
                  {"level", "1", "dBm", "--impedance"},
                  "ombrix level: --impedance: 1 required Z missing"},
        UsageCase{"unknown_reflection_kind",
                  {"reflect", "swr", "2"},
                  "ombrix reflect: swr: unknown kind, expected vswr, coef, rl, ml, reflected or "
                  "transmitted"},
        UsageCase{"unknown_format",
                  {"reflect", "vswr", "2", "--format", "xml"},
                  "ombrix reflect: xml: unknown format, expected text, tsv, csv or json"},
        UsageCase{"missing_entry", {"gain", "1"}, "ombrix gain: VOUT is required"},
        UsageCase{"extra_entry", {"gain", "1", "2", "3"}, "ombrix gain: 3: one word too many"},
        UsageCase{"half_a_batch",
                  {"gain", "-", "1"},
                  "ombrix gain: 1: a batch reads both VIN and VOUT from standard input, as - -"}),
    [](const testing::TestParamInfo<UsageCase>& row) { return row.param.name; });

// Both help and version go to standard output with status 0.
TEST_F(OmbrixProcessTest, HelpAndVersionGoToStandardOutput) {
  const ProcessRun help = Ombrix({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_THAT(help.out,
              testing::Contains(
                  "       ombrix reflect vswr|coef|rl|ml|reflected|transmitted VALUE [--all]"));
  // The help lists the unit aliases that the level tests accept: dBuV, dBµV, dBµA and dBmW.
  EXPECT_THAT(help.out, testing::Contains(
                            HasSubstr("also dBuV dB\u00B5V = dBuv, dB\u00B5A = dBuA, dBmW = dBm")));
  // -h must print the same text as --help, line for line.
  EXPECT_EQ(Ombrix({"-h"}).out, help.out);
  const ProcessRun version = Ombrix({"--version"});
  EXPECT_EQ(version.status, 0);
  // Only the program name and the major number are pinned, so later minor numbers still pass.
  EXPECT_THAT(version.out, ElementsAre(testing::StartsWith("ombrix 1.")));
}

// A command's help is its own: its usage with the options every command takes, its options
// and its example, and nothing of the other commands.
TEST_F(OmbrixProcessTest, CommandHelpShowsThatCommandAlone) {
  // The entry "2" comes before --help, yet the command's help is still printed.
  const ProcessRun help = Ombrix({"mismatch", "2", "--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_THAT(help.err, IsEmpty());
  ASSERT_FALSE(help.out.empty());
  // The first line lists the command's own entries, then the options every command takes.
  EXPECT_EQ(help.out[0], "Usage: ombrix mismatch A B [--coef] [--digits N] [--format FORMAT]");
  EXPECT_THAT(help.out, testing::Contains(testing::StartsWith("  --coef ")));
  EXPECT_THAT(help.out, testing::Contains(testing::StartsWith("  --digits N ")));
  EXPECT_THAT(help.out, testing::Contains("  ombrix mismatch 1.5 2"));
  // No line may mention another command, which shows the help is this command's alone.
  EXPECT_THAT(help.out, testing::Not(testing::Contains(HasSubstr("ombrix level"))));
  // The command's help must look the same when asked for with -h and no entries.
  EXPECT_EQ(Ombrix({"mismatch", "-h"}).out, help.out);
  // After "--" the word is an entry, not a request for help.
  EXPECT_EQ(Ombrix({"reflect", "vswr", "--", "-h"}).status, 2);

  // field's usage runs over two lines.
  const ProcessRun field = Ombrix({"field", "--help"});
  ASSERT_GE(field.out.size(), 2u);
  // The continuation line is indented so that its options line up under the first line's.
  EXPECT_EQ(field.out[1], "                    [--z0 OHMS] [--digits N] [--format FORMAT]");
}

TEST_F(OmbrixProcessTest, BatchSkipsAByteOrderMarkAtItsStart) {
  const ProcessRun run = Ombrix({"gain", "-", "-"},
                                "\xEF\xBB\xBF"
                                "1 2\n\xEF\xBB\xBF"
                                "1 2\n");
  EXPECT_EQ(run.status, 2);  // only at the start of the input
  // A refused line leaves an empty output line, so output line n still belongs to input line n.
  EXPECT_THAT(run.out, ElementsAre("2\t6.0 dB\t3.0 dB", ""));
  // The message quotes the entry with its raw bytes, mark included, and names its input line.
  EXPECT_THAT(Lines(run.err), ElementsAre(testing::StartsWith("line 2: VIN \"\xEF\xBB\xBF"
                                                              "1\" is not a number")));
}

// "0" succeeds, "abc" is refused (2), "1e400" overflows (3), and "-10" is read in spite of its
// CRLF ending. The run exits with 3, the largest status among its lines.
TEST_F(OmbrixProcessTest, LevelBatchGoesOnPastABadLine) {
  const ProcessRun run = Ombrix({"level", "-", "dBm"}, "0\nabc\n1e400\r\n-10\r\n");
  EXPECT_EQ(run.status, 3);  // the worst line's
  ASSERT_EQ(run.out.size(), 4u);
  // In a batch, the 18 rows of one entry are joined by tabs on a single output line.
  EXPECT_THAT(run.out[0], testing::StartsWith("107.0 dBuv\t47.0 dBmV\t"));
  EXPECT_THAT(run.out[0], testing::EndsWith("\t1.0 mW\t1.000E-3 W"));
  EXPECT_EQ(run.out[1], "");
  EXPECT_EQ(run.out[2], "");
  EXPECT_THAT(run.out[3], testing::StartsWith("97.0 dBuv\t"));
  EXPECT_THAT(Lines(run.err),
              ElementsAre(HasSubstr("line 2: VALUE \"abc\""), "line 3: Floating point overflow."));
}

TEST_F(OmbrixProcessTest, GainBatchReadsPairsSeparatedByBlanksOrTabs) {
  const ProcessRun run = Ombrix({"gain", "-", "-"}, "1 10\n  2\t 1\n1\n0 1\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_THAT(run.out, ElementsAre("10\t20.0 dB\t10.0 dB", "0.5\t-6.0 dB\t-3.0 dB", "", ""));
  EXPECT_THAT(Lines(run.err), ElementsAre("line 3: expected two numbers, VIN and VOUT",
                                          HasSubstr("line 4: VIN is 0")));
}

// Batch rows keep the blank that ends each unitless field, as in "2.0 \t".
TEST_F(OmbrixProcessTest, ReflectionBatchKeepsTheRowBlanks) {
  const ProcessRun run = Ombrix({"reflect", "vswr", "-"}, "2\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_THAT(run.out, ElementsAre("2.0 \t3.333E-1 \t9.5 dB\t5.115E-1 dB"));
}

// 1 << 20 | 1 is 1048577 bytes, one more than the 1048576 allowed. Lines before and after it are
// still handled, including the final "3", which has no newline.
TEST_F(OmbrixProcessTest, BatchRefusesALineTooLongToHoldAndGoesOn) {
  const std::string longLine(1 << 20 | 1, '0');
  const ProcessRun run = Ombrix({"reflect", "vswr", "-"}, "2\n" + longLine + "\n3");
  EXPECT_EQ(run.status, 2);
  // Three output lines: 2, the empty line for the refused line, and 3.
  ASSERT_EQ(run.out.size(), 3u);
  EXPECT_EQ(run.out[1], "");
  EXPECT_THAT(run.out[2], testing::StartsWith("3.0 \t"));
  EXPECT_THAT(Lines(run.err), ElementsAre("line 2: longer than 1048576 bytes: refused"));
}

// longestLine is 1048576 bytes. With its first two zeros dropped and "1 " put in front, the input
// line is exactly 1048576 bytes before its newline.
TEST_F(OmbrixProcessTest, BatchReadsTheLongestLineItAccepts) {
  const std::string longestLine = std::string((1 << 20) - 1, '0') + "2";
  const ProcessRun run = Ombrix({"gain", "-", "-"}, "1 " + longestLine.substr(2) + "\n");
  EXPECT_EQ(run.status, 0) << run.err;
  // VOUT's leading zeros read away to 2, so the gain is 2 / 1.
  EXPECT_THAT(run.out, ElementsAre("2\t6.0 dB\t3.0 dB"));
}

// The number a result's text shows: "107.0" for "107.0 dBuv", 0.5115 for "5.115E-1 dB".
double ShownNumber(const std::string& text) {
  // strtod reads the leading number and stops at the blank before the unit. An "INF" text reads as
  // infinity.
  return std::strtod(text.c_str(), nullptr);
}

// The texts of the numbers after each "name": in a line of JSON, as written.
std::vector<std::string> MemberTexts(const std::string& json, const std::string& name) {
  std::vector<std::string> texts;
  // The key includes the quotes and the colon, so "value" does not match a longer name such as
  // "value 1", nor a string that merely contains the word.
  const std::string key = "\"" + name + "\":";
  // The search resumes past the key just found, so each member is taken once, in the order it is
  // written.
  for (std::size_t at = json.find(key); at != std::string::npos; at = json.find(key, at)) {
    at += key.size();
    // The text ends at the next ',' or '}', which suits numbers and null but would cut a string
    // that holds either. If neither follows, npos − at makes substr take the rest.
    texts.push_back(json.substr(at, json.find_first_of(",}", at) - at));
  }
  return texts;
}

// Lines dropped each '\n' but kept any '\r'. Putting a '\n' back after every line rebuilds CSV's
// "\r\n" row ends for the comparison.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines)
    text += line + '\n';
  return text;
}

// Pairs each of the 18 level units with its quantity, in the order the rows are printed.
std::vector<std::pair<std::string, std::string>> LevelRowNames() {
  const std::vector<std::string> quantities{"voltage level", "current level", "power level",
                                            "voltage",       "current",       "power"};
  const std::vector<std::string> units{"dBuv", "dBmV", "dBV", "dBuA", "dBmA", "dBA",
                                       "dBpW", "dBm",  "dBW", "uV",   "mV",   "V",
                                       "uA",   "mA",   "A",   "pW",   "mW",   "W"};
  std::vector<std::pair<std::string, std::string>> names;
  for (std::size_t unit = 0; unit < units.size(); ++unit)
    names.emplace_back(quantities[unit / 3], units[unit]);
  return names;
}

// The same level is run twice, as text and as JSON, so each JSON result can be checked against the
// row printed for it.
TEST_F(OmbrixProcessTest, JsonOfALevelHoldsTheTextsAndTheNumbersBehindThem) {
  const std::vector<std::string> texts = Ombrix({"level", "0", "dBm"}).out;
  const ProcessRun run = Ombrix({"level", "0", "dBm", "--format", "json"});
  EXPECT_EQ(run.status, 0);
  // Without a batch, the JSON form is a single line holding one object.
  ASSERT_EQ(run.out.size(), 1u);
  const nlohmann::json record = nlohmann::json::parse(run.out[0]);
  // inputs echoes the entries as text, including the default impedance "50", while the top-level
  // impedance is the number actually used.
  EXPECT_EQ(record["inputs"],
            nlohmann::json::parse(R"({"value":"0","unit":"dBm","impedance":"50"})"));
  EXPECT_EQ(record["impedance"], 50);
  const nlohmann::json& results = record["results"];
  ASSERT_EQ(results.size(), 18u);
  ASSERT_EQ(texts.size(), 18u);
  // The search starts at "results", so the "value" member of inputs is not taken as the first
  // result's value.
  const std::vector<std::string> valueTexts =
      MemberTexts(run.out[0].substr(run.out[0].find("\"results\"")), "value");
  for (std::size_t row = 0; row < results.size(); ++row) {
    const nlohmann::json& result = results[row];
    // Each failure inside the loop names the text row it belongs to.
    SCOPED_TRACE(texts[row]);
    EXPECT_EQ(result["quantity"], LevelRowNames()[row].first);
    const std::string text = result["text"];
    // The text and the unit, joined by a blank, must give back the row exactly as the text form
    // prints it.
    EXPECT_EQ(text + " " + result["unit"].get<std::string>(), texts[row]);
    // The value is written in the fewest digits that read back to the same double, and the
    // text shows it rounded.
    const double value = result["value"];
    const std::string& written = valueTexts.at(row);
    // Without a format argument, to_chars writes the shortest text that reads back to the same
    // double. 32 bytes hold any double written that way.
    std::array<char, 32> shortest{};
    const auto end = std::to_chars(shortest.data(), shortest.data() + shortest.size(), value).ptr;
    // The written text is compared byte for byte, so an extra digit or a different exponent form
    // fails.
    EXPECT_EQ(written, std::string(shortest.data(), end));
    // The text is the value rounded to the few digits the window shows: within 1 %.
    EXPECT_LE(std::fabs(value - ShownNumber(text)), std::fabs(value) / 100) << written;
  }
  // 120 + 10·log10(50 · 1e-3) = 106.98970004336018805…, written as the nearest double's shortest
  EXPECT_EQ(valueTexts.at(0), "106.98970004336019");
  // The "0 dBm" row is exactly zero, not a value that merely rounds to it.
  EXPECT_EQ(results[7]["value"], 0.0);   // "0 dBm"
  EXPECT_EQ(results[16]["value"], 1.0);  // "1.0 mW"
}

// One row of a JSON table: the command and the whole record expected.
struct JsonCase {
  const char* name;
  std::vector<std::string> arguments;
  std::string json;  // the whole output line, a JSON object

  friend void PrintTo(const JsonCase& c, std::ostream* os) { *os << c.name; }
};

class JsonTest : public OmbrixProcessTest, public testing::WithParamInterface<JsonCase> {};

// Both sides are parsed, so member order and white space in the expected text do not matter.
TEST_P(JsonTest, WritesTheRecord) {
  const ProcessRun run = Ombrix(GetParam().arguments);
  // A single line is required. Standard error is printed if there is more or less.
  ASSERT_EQ(run.out.size(), 1u) << run.err;
  EXPECT_EQ(nlohmann::json::parse(run.out[0]), nlohmann::json::parse(GetParam().json));
}

// A value past the double range, or an infinite one, is written as null while its text is kept. An
// error record carries its message and a position, which is null when the fault has none. Results
// written before a failure, such as gain's "0", are left out of the JSON. A byte that is not UTF-8
// becomes U+FFFD in inputs, while the message escapes it as \xff.
INSTANTIATE_TEST_SUITE_P(
    Records, JsonTest,
    testing::Values(JsonCase{"gain",
                             {"gain", "1", "10", "--format=json"},
                             R"({"inputs":{"vin":"1","vout":"10"},"results":[
                     {"quantity":"linear gain","unit":null,"text":"10","value":10},
                     {"quantity":"voltage gain","unit":"dB","text":"20.0","value":20},
                     {"quantity":"power gain","unit":"dB","text":"10.0","value":10}]})"},
                    JsonCase{"gain_beyond_double_range_has_no_value",
                             {"gain", "1e-300", "1e300", "--format", "json"},
                             R"({"inputs":{"vin":"1e-300","vout":"1e300"},"results":[
                     {"quantity":"linear gain","unit":null,"text":"1E600","value":null},
                     {"quantity":"voltage gain","unit":"dB","text":"12000.0","value":12000},
                     {"quantity":"power gain","unit":"dB","text":"6000.0","value":6000}]})"},
                    JsonCase{"reflection_rows_lose_their_blank_and_inf_has_no_value",
                             {"reflect", "RL", "0", "--format", "json"},
                             R"({"inputs":{"value":"0","kind":"rl"},"results":[
                     {"quantity":"VSWR","unit":null,"text":"INF","value":null},
                     {"quantity":"reflection coefficient","unit":null,"text":"1.0","value":1},
                     {"quantity":"return loss","unit":"dB","text":"0","value":0},
                     {"quantity":"mismatch loss","unit":"dB","text":"INF","value":null}]})"},
                    JsonCase{"not_a_number_with_its_position",
                             {"level", "12x", "dBm", "--format", "json"},
                             R"({"inputs":{"value":"12x","unit":"dBm","impedance":"50"},"error":{
                     "message":"VALUE \"12x\" is not a number: unexpected character at position 3",
                     "position":3}})"},
                    JsonCase{"failure_without_the_results_written_before_it",
                             {"gain", "1", "0", "--format", "json"},
                             R"({"inputs":{"vin":"1","vout":"0"},"error":{
                     "message":"Floating point division by zero.","position":null}})"},
                    JsonCase{"entry_that_is_not_utf8",
                             {"reflect", "vswr", "\xff", "--format", "json"},
                             R"({"inputs":{"value":"\ufffd","kind":"vswr"},"error":{
                     "message":"VALUE \"\\xff\" is not a number: unexpected character at position 1",
                     "position":1}})"}),
    [](const testing::TestParamInfo<JsonCase>& row) { return row.param.name; });

// "dBµV" is recorded as dBuv. The typed impedance "0" is kept in inputs, while the impedance used
// is 50.
TEST_F(OmbrixProcessTest, JsonOfALevelNamesTheUnitAndTheImpedanceUsed) {
  const ProcessRun run =
      Ombrix({"level", "20", "dB\u00B5V", "--impedance", "0", "--format", "json"});
  ASSERT_EQ(run.out.size(), 1u);
  const nlohmann::json record = nlohmann::json::parse(run.out[0]);
  EXPECT_EQ(record["inputs"],
            nlohmann::json::parse(R"({"value":"20","unit":"dBuv","impedance":"0"})"));
  EXPECT_EQ(record["impedance"], 50);
  EXPECT_EQ(record["results"][0],
            nlohmann::json::parse(
                R"({"quantity":"voltage level","unit":"dBuv","text":"20.0","value":20})"));
  // At 1e6000 ohms the impedance used is infinite.
  const ProcessRun infinite =
      Ombrix({"level", "1", "dBm", "--impedance", "1e6000", "--format", "json"});
  ASSERT_EQ(infinite.out.size(), 1u);
  const nlohmann::json withoutImpedance = nlohmann::json::parse(infinite.out[0]);
  // An infinite impedance has no JSON number, so it is written as null.
  EXPECT_TRUE(withoutImpedance["impedance"].is_null());
  // The current √(P / ∞) is 0, so its level reads −INF, with a null value.
  EXPECT_EQ(withoutImpedance["results"][3],
            nlohmann::json::parse(
                R"({"quantity":"current level","unit":"dBuA","text":"-INF","value":null})"));
}

// Every batch line yields one record, errors included, so record n belongs to input line n.
TEST_F(OmbrixProcessTest, JsonBatchKeepsOneRecordPerLine) {
  const ProcessRun run = Ombrix({"reflect", "vswr", "-", "--format", "json"}, "2\nx\n3\n");
  EXPECT_EQ(run.status, 2);
  ASSERT_EQ(run.out.size(), 3u);
  std::vector<nlohmann::json> records;
  for (const std::string& line : run.out)
    records.push_back(nlohmann::json::parse(line));
  EXPECT_EQ(records[0]["inputs"]["value"], "2");
  EXPECT_EQ(records[0]["results"][0]["text"], "2.0");
  EXPECT_EQ(records[1]["inputs"]["value"], "x");
  // A refused line's record has an error and no results member at all.
  EXPECT_FALSE(records[1].contains("results"));
  // "x" fails at its first byte.
  EXPECT_EQ(records[1]["error"]["position"], 1);
  EXPECT_EQ(records[2]["results"][0]["text"], "3.0");
  // The message still goes to standard error, naming the input line, alongside the error record.
  EXPECT_THAT(Lines(run.err), ElementsAre(HasSubstr("line 2: VALUE \"x\"")));
}

TEST_F(OmbrixProcessTest, JsonBatchRecordsALineWithoutItsPair) {
  // A line missing its second number echoes neither entry: both inputs are null, and the error has
  // no position.
  const ProcessRun run = Ombrix({"gain", "-", "-", "--format=json"}, "1 10\n1\n");
  ASSERT_EQ(run.out.size(), 2u);
  EXPECT_EQ(nlohmann::json::parse(run.out[1]),
            nlohmann::json::parse(R"({"inputs":{"vin":null,"vout":null},"error":{
                                     "message":"expected two numbers, VIN and VOUT",
                                     "position":null}})"));
}

// One row of a table form: the command, the standard input for a batch, and the whole expected
// output as one text.
struct TableCase {
  const char* name;
  std::vector<std::string> arguments;
  std::string input;
  std::string out;

  friend void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }
};

class TableTest : public OmbrixProcessTest, public testing::WithParamInterface<TableCase> {};

// The header and all rows are compared as one text, so CSV's CRLF endings and the empty cells are
// checked too.
TEST_P(TableTest, WritesAHeaderAndOneRowPerEvaluation) {
  const ProcessRun run = Ombrix(GetParam().arguments, GetParam().input);
  EXPECT_EQ(Joined(run.out), GetParam().out);
}

// CSV ends rows with CRLF and quotes any field holding a comma or a quote, doubling the quotes. A
// refused line keeps its entries and kind, leaves its result cells empty, and puts its message in
// the last cell. Two faults in one row are joined with "; ". TSV writes a tab inside an entry as
// \t and doubles each backslash, so the message's \x09 becomes \\x09. At 1e6000 ohms the current
// √(P / ∞) = 0, so the current rows read −INF dB.
INSTANTIATE_TEST_SUITE_P(
    Formats, TableTest,
    testing::Values(
        TableCase{"csv_batch_keeps_the_refused_line_in_its_row",
                  {"reflect", "coef", "-", "--format", "csv"},
                  "0,5\n1\n0.1\n",
                  "value,kind,VSWR,reflection coefficient,return loss [dB],mismatch loss "
                  "[dB],error\r\n"
                  "\"0,5\",coef,3.0,5.000E-1,6.0,1.2,\r\n"
                  "1,coef,,,,,Input >0 and <1 requiered\r\n"
                  "0.1,coef,1.2,1.000E-1,20.0,4.365E-2,\r\n"},
        TableCase{"tsv_batch_keeps_the_refused_line_in_its_row",
                  {"gain", "-", "-", "--format", "tsv"},
                  "1 10\n0 1\n2\t1\n",
                  "vin\tvout\tlinear gain\tvoltage gain [dB]\tpower gain [dB]\terror\n"
                  "1\t10\t10\t20.0\t10.0\t\n"
                  "0\t1\t\t\t\tVIN is 0: there is no gain over a zero input voltage\n"
                  "2\t1\t0.5\t-6.0\t-3.0\t\n"},
        TableCase{"csv_quotes_quotes_and_joins_two_errors",
                  {"level", "1\"", "V", "--impedance", "x", "--format", "csv"},
                  "",
                  "value,unit,impedance,impedance used,voltage level [dBuv],voltage level [dBmV],"
                  "voltage level [dBV],current level [dBuA],current level [dBmA],current level "
                  "[dBA],power level [dBpW],power level [dBm],power level [dBW],voltage [uV],"
                  "voltage [mV],voltage [V],current [uA],current [mA],current [A],power [pW],"
                  "power [mW],power [W],error\r\n"
                  "\"1\"\"\",V,x,,,,,,,,,,,,,,,,,,,,\"impedance \"\"x\"\" is not a number: "
                  "unexpected character at position 1; VALUE \"\"1\"\"\"\" is not a number: "
                  "unexpected character at position 2\"\r\n"},
        TableCase{
            "tsv_escapes_tabs_in_a_line",
            {"level", "-", "dBm", "--format", "tsv", "--impedance", "1e6000"},
            "1\t2\n1\n",
            "value\tunit\timpedance\timpedance used\tvoltage level [dBuv]\tvoltage level "
            "[dBmV]\tvoltage level [dBV]\tcurrent level [dBuA]\tcurrent level [dBmA]\tcurrent "
            "level [dBA]\tpower level [dBpW]\tpower level [dBm]\tpower level [dBW]\tvoltage "
            "[uV]\tvoltage [mV]\tvoltage [V]\tcurrent [uA]\tcurrent [mA]\tcurrent [A]\tpower "
            "[pW]\tpower [mW]\tpower [W]\terror\n"
            "1\\t2\tdBm\t1e6000\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\tVALUE "
            "\"1\\\\x092\" is not a number: unexpected character at position 2\n"
            "1\tdBm\t1e6000\tINF\tINF\tINF\tINF\t-INF\t-INF\t-INF\t91.0\t1.0\t-29.0\tINF\tINF\t"
            "INF\t0\t0\t0\t1.25893E9\t1.3\t1.259E-3\t\n"}),
    [](const testing::TestParamInfo<TableCase>& row) { return row.param.name; });

// One row of a spreadsheet test: the command, its standard input, and the rows expected after the
// header.
struct SpreadsheetCase {
  const char* name;
  std::vector<std::string> arguments;
  std::string input;
  std::string rows;  // all that follows the header row

  friend void PrintTo(const SpreadsheetCase& c, std::ostream* os) { *os << c.name; }
};

class SpreadsheetTest : public OmbrixProcessTest,
                        public testing::WithParamInterface<SpreadsheetCase> {};

// A text cell that a spreadsheet would run as a formula begins with "'"; a number does not,
// nor does a result.
TEST_P(SpreadsheetTest, KeepsEnteredTextFromRunningAsAFormula) {
  // A run may fail here, since the rows themselves hold the errors. Only an empty output stops the
  // test.
  const ProcessRun run = Ombrix(GetParam().arguments, GetParam().input);
  ASSERT_FALSE(run.out.empty()) << run.err;
  // run.out.begin() + 1 skips the header, which TableTest already checks.
  EXPECT_EQ(Joined({run.out.begin() + 1, run.out.end()}), GetParam().rows);
}

// The error column of a level row without results: the impedance used and 18 results empty.
std::string AfterEmptyLevelResults(char separator, const std::string& error) {
  // 20 separators: one before the impedance-used cell, one before each of the 18 results, and one
  // before the error.
  return std::string(20, separator) + error;
}

// Refused text that starts with =, @, +, -, a tab or a carriage return is written with a leading
// "'". Numbers such as -5, +3 and +.5e+1 stay bare, and so do results like −6.0. "-e5" reads as
// the number 0 (hence "VIN is 0") but still gets the quote. Option text gets the quote too, and is
// CSV-quoted for its own quotes. In TSV the quote comes before the escaped tab, as '\t=1.
INSTANTIATE_TEST_SUITE_P(
    Tables, SpreadsheetTest,
    testing::Values(
        SpreadsheetCase{"csv_refused_entries_by_their_first_character",
                        {"gain", "-", "-", "--format", "csv"},
                        "=1+2 5\n@x 1\n+x 1\n-x 1\n",
                        "'=1+2,5,,,,\"VIN \"\"=1+2\"\" is not a number: unexpected character at "
                        "position 1\"\r\n"
                        "'@x,1,,,,\"VIN \"\"@x\"\" is not a number: unexpected character at "
                        "position 1\"\r\n"
                        "'+x,1,,,,\"VIN \"\"+x\"\" is not a number: unexpected character at "
                        "position 2\"\r\n"
                        "'-x,1,,,,\"VIN \"\"-x\"\" is not a number: unexpected character at "
                        "position 2\"\r\n"},
        SpreadsheetCase{"csv_signed_numbers_and_negative_results_stay",
                        {"gain", "-", "-", "--format", "csv"},
                        "-5 -1e5\n+3 -1,5\n-.5 +.5e+1\n",
                        "-5,-1e5,20000,86.0,43.0,\r\n"
                        "+3,\"-1,5\",0.5,-6.0,-3.0,\r\n"
                        "-.5,+.5e+1,10,20.0,10.0,\r\n"},
        // The calculator reads "-e5" as 0, a spreadsheet as a formula on the cell E5.
        SpreadsheetCase{"csv_entry_a_spreadsheet_would_read_as_a_cell",
                        {"gain", "-", "-", "--format", "csv"},
                        "-e5 1\n",
                        "'-e5,1,,,,VIN is 0: there is no gain over a zero input voltage\r\n"},
        SpreadsheetCase{"csv_option_text",
                        {"level", "1", "dBm", "--impedance", "=HYPERLINK(\"http://example.com\")",
                         "--format", "csv"},
                        "",
                        "1,dBm,\"'=HYPERLINK(\"\"http://example.com\"\")\"" +
                            AfterEmptyLevelResults(',',
                                                   "\"impedance \"\"=HYPERLINK(\"\"http://"
                                                   "example.com\"\")\"\" is not a number: "
                                                   "unexpected character at position 1\"") +
                            "\r\n"},
        SpreadsheetCase{"csv_tab_and_carriage_return",
                        {"gain", "\tx", "\ry", "--format", "csv"},
                        "",
                        "'\tx,\"'\ry\",,,,\"VIN \"\"\\x09x\"\" is not a number: unexpected "
                        "character at position 1; VOUT \"\"\\x0dy\"\" is not a number: "
                        "unexpected character at position 1\"\r\n"},
        SpreadsheetCase{"tsv_tab_escaped_after_the_quote",
                        {"level", "\t=1", "dBm", "--format", "tsv"},
                        "",
                        "'\\t=1\tdBm\t50" +
                            AfterEmptyLevelResults('\t',
                                                   "VALUE \"\\\\x09=1\" is not a number: "
                                                   "unexpected character at position 1") +
                            "\n"}),
    [](const testing::TestParamInfo<SpreadsheetCase>& row) { return row.param.name; });

// JSON quotes its strings itself, so entered text such as "=1+2" is written with no leading "'".
TEST_F(OmbrixProcessTest, JsonKeepsEnteredTextAsItIs) {
  const ProcessRun run = Ombrix({"gain", "-", "-", "--format", "json"}, "=1+2 -x\n");
  ASSERT_EQ(run.out.size(), 1u);
  EXPECT_EQ(nlohmann::json::parse(run.out[0])["inputs"],
            nlohmann::json::parse(R"({"vin":"=1+2","vout":"-x"})"));
}

// One impedance to enter, and the impedance the JSON record is expected to report for it.
struct ImpedanceUsedCase {
  const char* name;
  std::string impedance;      // as entered
  const char* impedanceUsed;  // the JSON of the impedance member, or nullptr for none

  friend void PrintTo(const ImpedanceUsedCase& c, std::ostream* os) { *os << c.name; }
};

class LevelAfterGainImpedanceTest : public OmbrixProcessTest,
                                    public testing::WithParamInterface<ImpedanceUsedCase> {};

// Each impedance is run with and without a gain stage, and both runs must report the impedance
// used in the same way.
TEST_P(LevelAfterGainImpedanceTest, IsRecordedAsLevelRecordsIt) {
  const ImpedanceUsedCase& c = GetParam();
  for (const std::vector<std::string>& gain :
       std::vector<std::vector<std::string>>{{}, {"--gain", "30"}}) {
    // -70 dBm in JSON, with the impedance as entered. The gain words, if any, are added at the
    // end.
    std::vector<std::string> arguments{"level",     "-70",      "dBm", "--impedance",
                                       c.impedance, "--format", "json"};
    arguments.insert(arguments.end(), gain.begin(), gain.end());
    const ProcessRun run = Ombrix(arguments);
    // Names whichever of the two runs failed.
    SCOPED_TRACE(gain.empty() ? "level" : "level --gain");
    ASSERT_EQ(run.out.size(), 1u);
    const nlohmann::json record = nlohmann::json::parse(run.out[0]);
    // The impedance member must be present exactly when the case gives a value for it. A refused
    // impedance leaves it out.
    ASSERT_EQ(record.contains("impedance"), c.impedanceUsed != nullptr) << run.out[0];
    if (c.impedanceUsed) {
      EXPECT_EQ(record["impedance"], nlohmann::json::parse(c.impedanceUsed));
    }
  }
}

// -75.5 is recorded as its magnitude 75.5, and 0 as 50. 1e6000 is present but null, and "x" leaves
// no member at all.
INSTANTIATE_TEST_SUITE_P(
    Impedances, LevelAfterGainImpedanceTest,
    testing::Values(ImpedanceUsedCase{"as_entered", "75", "75"},
                    ImpedanceUsedCase{"its_magnitude", "-75.5", "75.5"},
                    ImpedanceUsedCase{"zero_for_50_ohms", "0", "50"},
                    ImpedanceUsedCase{"beyond_the_double_range", "1e6000", "null"},
                    ImpedanceUsedCase{"none_when_refused", "x", nullptr}),
    [](const testing::TestParamInfo<ImpedanceUsedCase>& row) { return row.param.name; });

// -70 + 30 = −40 dBm at 50 ohms gives 10·log10(1e-7 · 50) + 120 = 67.0 dBuv. The gain column comes
// before impedance used, which shows 50 for the typed 0.
TEST_F(OmbrixProcessTest, LevelAfterGainTableHasTheImpedanceUsedColumn) {
  const ProcessRun run =
      Ombrix({"level", "-70", "dBm", "--gain", "30", "--impedance", "0", "--format", "csv"});
  ASSERT_EQ(run.out.size(), 2u);
  EXPECT_THAT(run.out[0], testing::StartsWith("value,unit,impedance,gain,impedance used,voltage "
                                              "level [dBuv],"));
  EXPECT_THAT(run.out[1], testing::StartsWith("-70,dBm,0,30,50,67.0,"));
}

// A command whose computed values include negative zero.
struct NegativeZeroCase {
  const char* name;
  std::vector<std::string> arguments;

  friend void PrintTo(const NegativeZeroCase& c, std::ostream* os) { *os << c.name; }
};

class JsonNegativeZeroTest : public OmbrixProcessTest,
                             public testing::WithParamInterface<NegativeZeroCase> {};

// Each of these computes a value of negative zero.
TEST_P(JsonNegativeZeroTest, WritesItAsZero) {
  std::vector<std::string> arguments = GetParam().arguments;
  arguments.insert(arguments.end(), {"--format", "json"});
  const ProcessRun run = Ombrix(arguments);
  ASSERT_EQ(run.out.size(), 1u) << run.err;
  // Takes the texts of every "value" member, inputs excluded since their values are strings, so
  // "-0" is caught in any result.
  const std::vector<std::string> values = MemberTexts(run.out[0], "value");
  // At least one value must be written as 0, and none may begin with "-0".
  EXPECT_THAT(values, testing::Contains("0"));
  EXPECT_THAT(values, testing::Not(testing::Contains(testing::StartsWith("-0"))));
}

// Where −0 comes from: a typed "-0"; −20·log10(1) for a short, whose Γ = 1; VSWR 1e308, whose Γ
// rounds to 1; and coefficient 1e-320, whose square rounds to 0, so that −10·log10(1 − 0) is −0.
INSTANTIATE_TEST_SUITE_P(
    Values, JsonNegativeZeroTest,
    testing::Values(NegativeZeroCase{"level_of_minus_zero", {"level", "-0", "dBm"}},
                    NegativeZeroCase{"level_after_gain", {"level", "-0", "dBm", "--gain", "-0"}},
                    NegativeZeroCase{"return_loss_of_a_short", {"load", "0"}},
                    NegativeZeroCase{"return_loss_of_a_vast_vswr", {"reflect", "vswr", "1e308"}},
                    NegativeZeroCase{"mismatch_loss_of_a_tiny_coefficient",
                                     {"reflect", "coef", "1e-320"}}),
    [](const testing::TestParamInfo<NegativeZeroCase>& row) { return row.param.name; });

// Each command's output is added to a transcript under a line "$ ombrix" plus its words. The
// transcript must match the file OMBRIX_EXPECTED_TEXT_OUTPUT byte for byte.
TEST_F(OmbrixProcessTest, TextOutputStaysAsItWas) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> commands{
      {{"level", "0", "dBm"}, ""},
      {{"level", "-3", "mV", "--impedance", "75", "--format", "text"}, ""},
      {{"gain", "1e-300", "1e300"}, ""},
      {{"gain", "1", "0"}, ""},
      {{"reflect", "rl", "0"}, ""},
      {{"reflect", "vswr", "-"}, "2\nx\n1e6000\n"},
      {{"gain", "-", "-"}, "1 10\n1\n0,5 1\n"},
      {{"level", "-", "dBuV"}, "0\n\n1e400\n"}};
  std::string output;
  for (const auto& [arguments, input] : commands) {
    std::string command = "$ ombrix";
    for (const std::string& word : arguments)
      command += " " + word;
    // A batch's header says " <<< N lines", counted by Lines: "0\n\n1e400\n" counts 3, because the
    // empty middle line is kept.
    output += command +
              (input.empty() ? "" : " <<< " + std::to_string(Lines(input).size()) + " lines") +
              "\n" + Joined(Ombrix(arguments, input).out);
  }
  EXPECT_EQ(output, ReadFile(OMBRIX_EXPECTED_TEXT_OUTPUT));
}

// One row of a write-failure table: the command, its input, where standard output goes, and the
// system's text for the error.
struct OutputFailureCase {
  const char* name;
  std::vector<std::string> arguments;
  std::string input;
  Redirection output;
  std::string message;

  friend void PrintTo(const OutputFailureCase& c, std::ostream* os) { *os << c.name; }
};

class OutputFailureTest : public OmbrixProcessTest,
                          public testing::WithParamInterface<OutputFailureCase> {};

// A failed write exits with 74, whatever the command.
TEST_P(OutputFailureTest, ReportsTheWriteErrorWithStatus74) {
  const OutputFailureCase& c = GetParam();
  // Standard input stays the test's own file; only standard output is redirected.
  const ProcessRun run = Ombrix(c.arguments, c.input, {}, c.output);
  EXPECT_EQ(run.status, 74);
  // Standard error must be exactly this one line, with nothing from the results before or after
  // it.
  EXPECT_EQ(run.err, "ombrix: write error: " + c.message + "\n");
}

// 20000 batch lines with the values 0 to 99 repeating, all of them valid.
std::string ManyLevels() {
  std::string levels;
  for (int i = 0; i < 20000; ++i)
    levels += std::to_string(i % 100) + "\n";
  return levels;
}

// Writes to /dev/full fail with ENOSPC, "No space left on device". A closed descriptor 1 fails
// with EBADF. Help and version output are checked as well as results.
INSTANTIATE_TEST_SUITE_P(Outputs, OutputFailureTest,
                         testing::Values(OutputFailureCase{"full_disk",
                                                           {"level", "1", "dBm"},
                                                           "",
                                                           Redirection::To("/dev/full"),
                                                           "No space left on device"},
                                         OutputFailureCase{"full_disk_in_a_batch",
                                                           {"level", "-", "dBm"},
                                                           ManyLevels(),
                                                           Redirection::To("/dev/full"),
                                                           "No space left on device"},
                                         OutputFailureCase{"help_to_a_full_disk",
                                                           {"--help"},
                                                           "",
                                                           Redirection::To("/dev/full"),
                                                           "No space left on device"},
                                         OutputFailureCase{"closed_output",
                                                           {"level", "1", "dBm"},
                                                           "",
                                                           Redirection::Closed(),
                                                           "Bad file descriptor"},
                                         OutputFailureCase{"version_to_closed_output",
                                                           {"--version"},
                                                           "",
                                                           Redirection::Closed(),
                                                           "Bad file descriptor"}),
                         [](const testing::TestParamInfo<OutputFailureCase>& row) {
                           return row.param.name;
                         });

TEST_F(OmbrixProcessTest, ReadErrorsEndTheBatchWithStatus74) {
  // Opening "/" read-only as standard input succeeds, and reading it then fails with EISDIR.
  const ProcessRun directory = Ombrix({"reflect", "vswr", "-"}, "", Redirection::To("/"));
  EXPECT_EQ(directory.status, 74);
  EXPECT_EQ(directory.err, "ombrix: read error: Is a directory\n");
  // A closed descriptor 0 fails its first read with EBADF.
  const ProcessRun closed = Ombrix({"gain", "-", "-"}, "", Redirection::Closed());
  EXPECT_EQ(closed.status, 74);
  // A read error, like a write error, exits with 74, and its message names the reading.
  EXPECT_EQ(closed.err, "ombrix: read error: Bad file descriptor\n");
}

// With SIGPIPE ignored, as some shells and services run their commands, a reader that goes
// away shows as the error EPIPE.
TEST_F(OmbrixProcessTest, StopsWithStatus74WhenTheReaderHasGone) {
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  // The read end is closed at once, so the pipe has no reader from the start.
  close(pipeEnds[0]);
  const auto previous = signal(SIGPIPE, SIG_IGN);  // ignored signals stay ignored in the child
  const ProcessRun run =
      Ombrix({"level", "-", "dBm"}, ManyLevels(), {}, Redirection::Descriptor(pipeEnds[1]));
  // The old handling is restored before any check, so a failing expectation cannot leave SIGPIPE
  // ignored for later tests.
  signal(SIGPIPE, previous);
  // The parent's copy of the write end is closed only after the child has exited.
  close(pipeEnds[1]);
  EXPECT_EQ(run.status, 74);
  EXPECT_EQ(run.err, "ombrix: write error: Broken pipe\n");
}

// The toolbox: worked values from the textbook definitions, with four or five digits where
// the window's format would hide the digits that tell a right value from a near one.
INSTANTIATE_TEST_SUITE_P(
    Toolbox, ResultsTest,
    testing::Values(
        // g = 0.5 / 2.5 = 0.2: g² = 4 %, 1 − g² = 96 %.
        Case{"reflect_vswr_all_rows",
             {"reflect", "vswr", "1.5", "--all"},
             {"1.5 ", "2.000E-1 ", "14.0 dB", "1.773E-1 dB", "4.0 %", "96.0 %"}},
        Case{"reflect_vswr_keeps_four_rows",
             {"reflect", "vswr", "1.5"},
             {"1.5 ", "2.000E-1 ", "14.0 dB", "1.773E-1 dB"}},
        Case{"reflect_reflected_power",
             {"reflect", "reflected", "4"},
             {"1.5 ", "2.000E-1 ", "14.0 dB", "1.773E-1 dB", "4.0 %", "96.0 %"}},
        Case{"reflect_transmitted_power",
             {"reflect", "Transmitted", "96"},
             {"1.5 ", "2.000E-1 ", "14.0 dB", "1.773E-1 dB", "4.0 %", "96.0 %"}},
        // 10^(−3.0103/10) = 1/2 of the power lost: g = 1/√2, VSWR = (1 + g)/(1 − g) = 5.828.
        Case{"reflect_mismatch_loss_3_dB",
             {"reflect", "ml", "3.0103", "--digits", "4"},
             {"5.828 ", "0.7071 ", "3.010 dB", "3.010 dB", "50.00 %", "50.00 %"}},
        // g = 0.02 / 2.02: return loss 40.086 dB, mismatch loss −10·log10(1 − g²).
        Case{"reflect_digits",
             {"reflect", "vswr", "1.02", "--digits", "4"},
             {"1.020 ", "0.009901 ", "40.09 dB", "0.0004258 dB"}},
        Case{"reflect_default_format",
             {"reflect", "vswr", "1.02"},
             {"1.0 ", "9.901E-3 ", "40.1 dB", "4.258E-4 dB"}},
        // Γ = j50 / (100 + j50) = 0.2 + 0.4j.
        Case{"load_50_plus_j50",
             {"load", "50", "50", "--digits", "4"},
             {"0.4472", "63.43 deg", "2.618", "6.990 dB", "0.9691 dB", "20.00 %", "80.00 %"}},
        Case{"load_resistive",
             {"load", "75"},
             {"2.000E-1", "0 deg", "1.5", "14.0 dB", "1.773E-1 dB", "4.0 %", "96.0 %"}},
        Case{"load_on_a_75_ohm_line",
             {"load", "50", "--impedance", "75"},
             {"2.000E-1", "180.0 deg", "1.5", "14.0 dB", "1.773E-1 dB", "4.0 %", "96.0 %"}},
        Case{"load_matched",
             {"load", "50", "0"},
             {"0", "INF", "1.0", "INF", "0 dB", "0 %", "100.0 %"}},
        Case{"load_short",
             {"load", "0"},
             {"1.0", "180.0 deg", "INF", "0 dB", "INF", "100.0 %", "0 %"}},
        Case{"load_pure_reactance",
             {"load", "0", "-50"},
             {"1.0", "-90.0 deg", "INF", "0 dB", "INF", "100.0 %", "0 %"}},
        // Γa·Γb = 0.2 · 1/3: 20·log10(1 ± 1/15).
        Case{"mismatch_vswr",
             {"mismatch", "1.5", "2", "--digits", "4"},
             {"0.5606 dB", "-0.5993 dB"}},
        Case{"mismatch_coefficients",
             {"mismatch", "0.5", "0.5", "--coef", "--digits", "4"},
             {"1.938 dB", "-2.499 dB"}},
        Case{"mismatch_matched", {"mismatch", "1", "1"}, {"0 dB", "0 dB"}},
        // H = E / Z0, B = µ0·H, S = E² / Z0 with Z0 = 376.730313668 ohms.
        Case{"field_10_volts_per_meter",
             {"field", "10", "V/m", "--digits", "4"},
             {"140.0 dBuV/m", "10.00 V/m", "88.48 dBuA/m", "0.02654 A/m", "90.46 dBpT",
              "3.336E-8 T", "-5.760 dBW/m2", "0.2654 W/m2", "24.24 dBm/m2", "0.02654 mW/cm2"}},
        Case{"field_with_377_ohms",
             {"field", "10", "V/m", "--z0", "377", "--digits", "4"},
             {"140.0 dBuV/m", "10.00 V/m", "88.47 dBuA/m", "0.02653 A/m", "90.46 dBpT",
              "3.333E-8 T", "-5.763 dBW/m2", "0.2653 W/m2", "24.24 dBm/m2", "0.02653 mW/cm2"}},
        // 140 dBuV/m is 10 V/m, spelled as the level unit dBuv is.
        Case{"field_in_dbuv_per_meter_as_level_spelling",
             {"field", "140", "dBuv/m", "--digits", "4"},
             {"140.0 dBuV/m", "10.00 V/m", "88.48 dBuA/m", "0.02654 A/m", "90.46 dBpT",
              "3.336E-8 T", "-5.760 dBW/m2", "0.2654 W/m2", "24.24 dBm/m2", "0.02654 mW/cm2"}},
        Case{"field_power_density_with_superscript",
             {"field", "1", "W/m\u00B2", "--digits", "4"},
             {"145.8 dBuV/m", "19.41 V/m", "94.24 dBuA/m", "0.05152 A/m", "96.22 dBpT",
              "6.474E-8 T", "0 dBW/m2", "1.000 W/m2", "30.00 dBm/m2", "0.1000 mW/cm2"}},
        // −60 dBm at 50 ohms is 46.990 dBuV: + 12 + 1.5 − 20 dB.
        Case{"field_of_a_reading",
             {"field", "-60", "dBm", "--af", "12", "--cable", "1.5", "--gain", "20", "--digits",
              "5"},
             {"40.490 dBuV/m", "0.00010580 V/m", "-11.031 dBuA/m", "2.8084E-7 A/m", "-9.0467 dBpT",
              "3.5291E-13 T", "-105.27 dBW/m2", "2.9713E-11 W/m2", "-75.271 dBm/m2",
              "2.9713E-12 mW/cm2"}},
        Case{"field_reading_with_zero_antenna_factor",
             {"field", "40", "dB\u00B5V", "--af", "0", "--digits", "4"},
             {"40.00 dBuV/m", "0.0001000 V/m", "-11.52 dBuA/m", "2.654E-7 A/m", "-9.536 dBpT",
              "3.336E-13 T", "-105.8 dBW/m2", "2.654E-11 W/m2", "-75.76 dBm/m2",
              "2.654E-12 mW/cm2"}},
        Case{"gain_digits",
             {"gain", "3", "1", "--digits", "5"},
             {"0.33333", "-9.5424 dB", "-4.7712 dB"}},
        // Near total reflection 1 − |Γ|² = 4·R·Z0 / (R + Z0)² is far below the last digit of
        // |Γ|²: VSWR = R / Z0, ML = −10·log10(2e-14) and −10·log10(2e-18) dB.
        Case{"load_of_1e16",
             {"load", "1e16", "--digits", "6"},
             {"1.00000", "0 deg", "200000000000000", "8.68589E-14 dB", "136.990 dB", "100.000 %",
              "2.00000E-12 %"}},
        Case{"load_of_1e20",
             {"load", "1e20", "--digits", "6"},
             {"1.00000", "0 deg", "2.00000E18", "8.68589E-18 dB", "176.990 dB", "100.000 %",
              "2.00000E-16 %"}},
        // 1e-30 of the power transmitted: VSWR (1 + g)² / 1e-30, RL −10·log10(1 − 1e-30).
        Case{"reflect_mismatch_loss_300_dB",
             {"reflect", "ml", "300"},
             {"4E30 ", "1.0 ", "4.343E-30 dB", "300.0 dB", "100.0 %", "1.000E-28 %"}},
        Case{"reflect_transmitted_1e_minus_20_percent",
             {"reflect", "transmitted", "1e-20"},
             {"4E22 ", "1.0 ", "4.343E-22 dB", "220.0 dB", "100.0 %", "1.000E-20 %"}},
        // 20·log10(1 ± 1): the level may double or vanish altogether.
        Case{"mismatch_of_two_total_reflections",
             {"mismatch", "1", "1", "--coef"},
             {"6.0 dB", "-INF dB"}},
        Case{"field_of_nothing",
             {"field", "0", "V/m"},
             {"-INF dBuV/m", "0 V/m", "-INF dBuA/m", "0 A/m", "-INF dBpT", "0 T", "-INF dBW/m2",
              "0 W/m2", "-INF dBm/m2", "0 mW/cm2"}},
        // S = E² / Z0 = 2.654e597 W/m² has no double: a failure still reads INF.
        Case{"field_beyond_the_double_range",
             {"field", "1e300", "V/m", "--digits", "4"},
             {"6120 dBuV/m", "1.000E300 V/m", "6068 dBuA/m", "2.654E297 A/m", "6070 dBpT",
              "3.336E291 T", "5974 dBW/m2", "INF", "6004 dBm/m2", "INF"}}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    Toolbox, LevelTest,
    testing::Values(
        LevelCase{"level_digits",
                  {"level", "0", "dBm", "--digits", "3"},
                  {{0, "107 dBuv"}, {11, "0.224 V"}}},
        // −40 dBm is 0.1 µW, at 75 ohms √(7.5e-6) V = 68.75 dBuV.
        LevelCase{"level_after_gain",
                  {"level", "-70", "dBm", "--gain", "30", "--impedance", "75", "--digits", "4"},
                  {{0, "68.75 dBuv"}, {7, "-40.00 dBm"}}},
        LevelCase{"level_after_loss", {"level", "0", "dBm", "--gain", "-3"}, {{7, "-3.0 dBm"}}},
        LevelCase{"level_after_no_gain", {"level", "1", "V", "--gain", "0"}, {{11, "1.0 V"}}},
        LevelCase{"sum_of_a_level_with_itself",
                  {"sum", "0", "dBm", "0", "dBm", "--digits", "4"},
                  {{7, "3.010 dBm"}, {16, "2.000 mW"}}},
        LevelCase{"sum_in_two_units", {"sum", "1", "mW", "0", "dBm"}, {{16, "2.0 mW"}}},
        // log10(0) is −∞; the level converter's own rows read INF there (linear_zero).
        LevelCase{"sum_of_nothing",
                  {"sum", "0", "uA", "0", "uA"},
                  {{0, "-INF dBuv"}, {8, "-INF dBW"}, {12, "0 uA"}, {17, "0 W"}}},
        LevelCase{"nothing_after_gain",
                  {"level", "0", "uV", "--gain", "20"},
                  {{0, "-INF dBuv"}, {7, "-INF dBm"}, {9, "0 uV"}}},
        LevelCase{"sum_of_one_level", {"sum", "10", "dBm"}, {{7, "10.0 dBm"}}},
        // 20 mW each at 50 ohms: 40 mW, √(0.04 · 50) V.
        LevelCase{"sum_of_voltages",
                  {"sum", "1", "V", "1", "V", "--impedance", "50", "--digits", "4"},
                  {{11, "1.414 V"}, {16, "40.00 mW"}}}),
    [](const testing::TestParamInfo<LevelCase>& row) { return row.param.name; });

// "1.5," fails at 4, the comma. The empty value of "--impedance=" fails at 1, one past its end.
// load reports R, X and impedance in that order. mismatch names the failing entry, A or B, before
// the rule. sum names each VALUE by its number, counting from 1. Limits are exclusive where the
// message says > or <, so 0 % and 100 % of reflected or transmitted power are refused.
INSTANTIATE_TEST_SUITE_P(
    Toolbox, ErrorTest,
    testing::Values(
        ErrorCase{"mismatch_loss_0_refused", {"reflect", "ml", "0"}, {}, {"Input >0 required"}, 2},
        ErrorCase{"reflected_power_100_refused",
                  {"reflect", "reflected", "100"},
                  {},
                  {"Input >0 and <100 required"},
                  2},
        ErrorCase{"transmitted_power_0_refused",
                  {"reflect", "transmitted", "0"},
                  {},
                  {"Input >0 and <100 required"},
                  2},
        ErrorCase{
            "negative_resistance_refused", {"load", "-1", "5"}, {}, {"Resistance >=0 required"}, 2},
        ErrorCase{"line_impedance_0_refused",
                  {"load", "50", "--impedance", "0"},
                  {},
                  {"Impedance >0 required"},
                  2},
        ErrorCase{"load_entries_in_reading_order",
                  {"load", "r", "x", "--impedance", "z"},
                  {},
                  {"R \"r\"", "X \"x\"", "impedance \"z\""},
                  2},
        ErrorCase{"resistance_beyond_double_range",
                  {"load", "1e400"},
                  {},
                  {"Floating point overflow."},
                  3},
        ErrorCase{"source_vswr_below_1_refused",
                  {"mismatch", "0.5", "2"},
                  {},
                  {"A \"0.5\": Input >=1 required"},
                  2},
        ErrorCase{"load_coefficient_above_1_refused",
                  {"mismatch", "0.5", "1,5", "--coef"},
                  {},
                  {"B \"1,5\": Input >=0 and <=1 required"},
                  2},
        ErrorCase{"entry_quoted_as_typed",
                  {"load", "1.5,"},
                  {},
                  {"R \"1.5,\" is not a number: unexpected character at position 4"},
                  2},
        ErrorCase{"empty_option_value_quoted_as_empty",
                  {"level", "1", "dBm", "--impedance="},
                  {},
                  {"impedance \"\" is not a number: it ends where more is needed, at position 1"},
                  2},
        ErrorCase{"sum_names_the_value",
                  {"sum", "0", "dBm", "abc", "dBm"},
                  {},
                  {"VALUE 2 \"abc\" is not a number: unexpected character at position 1"},
                  2},
        ErrorCase{"gain_stage_not_a_number",
                  {"level", "0", "dBm", "--gain", "x"},
                  {},
                  {"gain \"x\" is not a number"},
                  2},
        ErrorCase{"wave_impedance_0_refused",
                  {"field", "1", "V/m", "--z0", "0"},
                  {},
                  {"Wave impedance >0 required"},
                  2},
        ErrorCase{"antenna_factor_not_a_number",
                  {"field", "40", "dBuv", "--af", "x"},
                  {},
                  {"af \"x\" is not a number"},
                  2}),
    [](const testing::TestParamInfo<ErrorCase>& row) { return row.param.name; });

// field needs --af for a reading in a level unit and refuses it with a field unit. Field units,
// like level units, are matched by case. --all belongs to reflect alone. --digits takes a whole
// count from 1 to 17, so 0, 18 and 4.5 are all refused. Half a batch is refused for sum, load and
// mismatch as it is for gain.
INSTANTIATE_TEST_SUITE_P(
    Toolbox, UsageTest,
    testing::Values(
        UsageCase{"reading_without_antenna_factor",
                  {"field", "40", "dBm"},
                  "ombrix field: dBm: a reading in a level unit needs --af, the antenna factor "
                  "in dB"},
        UsageCase{"field_unit_with_antenna_factor",
                  {"field", "10", "V/m", "--af", "3"},
                  "ombrix field: --af: only a reading in a level unit takes it"},
        UsageCase{"field_unit_in_other_case",
                  {"field", "10", "v/M"},
                  "ombrix field: v/M: did you mean V/m?"},
        UsageCase{"level_unit_in_other_case_for_a_field",
                  {"field", "10", "DBM", "--af", "3"},
                  "ombrix field: DBM: did you mean dBm?"},
        UsageCase{
            "unknown_field_unit", {"field", "10", "V/cm"}, "ombrix field: V/cm: unknown unit"},
        UsageCase{"sum_without_levels", {"sum"}, "ombrix sum: VALUE UNIT is required"},
        UsageCase{"sum_value_without_unit",
                  {"sum", "0", "dBm", "3"},
                  "ombrix sum: 3: a VALUE without its UNIT"},
        UsageCase{"sum_unknown_unit",
                  {"sum", "0", "dBm", "3", "dbm"},
                  "ombrix sum: dbm: did you mean dBm?"},
        UsageCase{"sum_half_a_batch",
                  {"sum", "-", "dBm", "3", "dBm"},
                  "ombrix sum: 3: a batch reads every VALUE from standard input, each as -"},
        UsageCase{"load_half_a_batch",
                  {"load", "50", "-"},
                  "ombrix load: 50: a batch reads both R and X from standard input, as - -"},
        UsageCase{"mismatch_half_a_batch",
                  {"mismatch", "-", "2"},
                  "ombrix mismatch: 2: a batch reads both A and B from standard input, as - -"},
        UsageCase{"mismatch_missing_load", {"mismatch", "1.5"}, "ombrix mismatch: B is required"},
        UsageCase{"load_extra_entry", {"load", "1", "2", "3"}, "ombrix load: 3: one word too many"},
        UsageCase{"all_rows_only_for_reflect",
                  {"load", "1", "--all"},
                  "ombrix load: --all: unknown option"},
        UsageCase{"digits_0",
                  {"level", "1", "dBm", "--digits", "0"},
                  "ombrix level: --digits 0: expected a count of significant digits from 1 to 17"},
        UsageCase{"digits_18",
                  {"sum", "1", "dBm", "--digits=18"},
                  "ombrix sum: --digits 18: expected a count of significant digits from 1 to 17"},
        UsageCase{
            "digits_not_a_count",
            {"gain", "1", "2", "--digits", "4.5"},
            "ombrix gain: --digits 4.5: expected a count of significant digits from 1 to 17"}),
    [](const testing::TestParamInfo<UsageCase>& row) { return row.param.name; });

// One row of a batch test: the command, its input, and the exact standard output, standard error
// and status.
struct BatchCase {
  const char* name;
  std::vector<std::string> arguments;
  std::string input;
  std::vector<std::string> out;
  std::vector<std::string> errors;  // the lines of standard error
  int status;

  friend void PrintTo(const BatchCase& c, std::ostream* os) { *os << c.name; }
};

class ToolboxBatchTest : public OmbrixProcessTest, public testing::WithParamInterface<BatchCase> {};

// Standard error is compared line for line, so an empty errors list requires a silent run.
TEST_P(ToolboxBatchTest, PrintsALinePerLine) {
  const BatchCase& c = GetParam();
  const ProcessRun run = Ombrix(c.arguments, c.input);
  EXPECT_EQ(run.status, c.status);
  EXPECT_EQ(run.out, c.out);
  EXPECT_EQ(Lines(run.err), c.errors);
}

// In sum, "0 1" in dBm and mW is 1 mW + 1 mW = 2 mW, which is 3.0 dBm and 107 + 3 = 110.0 dBuv.
// The lone "0" on the next line lacks its second number. load with one "-" reads R alone, and 75
// ohms gives Γ = 25 / 125 = 0.2. mismatch pairs may be split by a tab. −70 dBm plus 30 dB at 75
// ohms is 1e-7 W, which gives √(7.5e-6) V = 2.739 mV.
INSTANTIATE_TEST_SUITE_P(
    Lines, ToolboxBatchTest,
    testing::Values(
        BatchCase{"reflect_new_kind",
                  {"reflect", "reflected", "-"},
                  "4\n0\n",
                  {"1.5 \t2.000E-1 \t14.0 dB\t1.773E-1 dB\t4.0 %\t96.0 %", ""},
                  {"line 2: Input >0 and <100 required"},
                  2},
        BatchCase{"load_resistance_alone",
                  {"load", "-", "--digits", "3"},
                  "75\n",
                  {"0.200\t0 deg\t1.50\t14.0 dB\t0.177 dB\t4.00 %\t96.0 %"},
                  {},
                  0},
        BatchCase{"load_pairs",
                  {"load", "-", "-"},
                  "75 0\n50\n",
                  {"2.000E-1\t0 deg\t1.5\t14.0 dB\t1.773E-1 dB\t4.0 %\t96.0 %", ""},
                  {"line 2: expected two numbers, R and X"},
                  2},
        BatchCase{"mismatch_pairs",
                  {"mismatch", "-", "-", "--digits", "4"},
                  "1.5\t2\n",
                  {"0.5606 dB\t-0.5993 dB"},
                  {},
                  0},
        BatchCase{"sum_rows",
                  {"sum", "-", "dBm", "-", "mW"},
                  "0 1\n0\n",
                  {"110.0 dBuv\t50.0 dBmV\t-10.0 dBV\t76.0 dBuA\t16.0 dBmA\t-44.0 dBA\t93.0 "
                   "dBpW\t3.0 dBm\t-27.0 dBW\t316228.0 uV\t316.2 mV\t3.162E-1 V\t6324.6 uA\t6.3 "
                   "mA\t6.325E-3 A\t2E9 pW\t2.0 mW\t2.000E-3 W",
                   ""},
                  {"line 2: expected 2 numbers, one for each VALUE"},
                  2},
        BatchCase{"level_after_gain",
                  {"level", "-", "dBm", "--gain", "30", "--impedance", "75", "--digits", "4"},
                  "-70\n",
                  // 0.1 µW at 75 ohms: 2.739 mV, 36.51 µA.
                  {"68.75 dBuv\t8.751 dBmV\t-51.25 dBV\t31.25 dBuA\t-28.75 dBmA\t-88.75 "
                   "dBA\t50.00 dBpW\t-40.00 dBm\t-70.00 dBW\t2739 uV\t2.739 mV\t0.002739 "
                   "V\t36.51 uA\t0.03651 mA\t3.651E-5 A\t100000 pW\t0.0001000 mW\t1.000E-7 W"},
                  {},
                  0},
        BatchCase{"field_values",
                  {"field", "-", "V/m", "--digits", "4"},
                  "10\n",
                  {"140.0 dBuV/m\t10.00 V/m\t88.48 dBuA/m\t0.02654 A/m\t90.46 dBpT\t3.336E-8 "
                   "T\t-5.760 dBW/m2\t0.2654 W/m2\t24.24 dBm/m2\t0.02654 mW/cm2"},
                  {},
                  0}),
    [](const testing::TestParamInfo<BatchCase>& row) { return row.param.name; });

// Each example must end a help line, whatever indent comes before it.
TEST_F(OmbrixProcessTest, HelpShowsEveryToolWithAnExampleAndTheFieldConstants) {
  const ProcessRun help = Ombrix({"--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* example :
       {"ombrix level -70 dBm --gain 30 --impedance 75", "ombrix reflect vswr 1.5 --all",
        "ombrix load 50 50", "ombrix mismatch 1.5 2", "ombrix sum 0 dBm 0 dBm",
        "ombrix field 10 V/m"}) {
    EXPECT_THAT(help.out, testing::Contains(testing::EndsWith(example)));
  }
  // The help prints µ0 and the wave impedance Z0 that the field rows are computed from.
  EXPECT_THAT(help.out, testing::Contains(HasSubstr("mu0 = 1.25663706212e-6 H/m")));
  EXPECT_THAT(help.out, testing::Contains(HasSubstr("376.730313668 ohms")));
  EXPECT_THAT(help.out, testing::Contains(HasSubstr("--digits N")));
}

// load 50 fills in x "0" and impedance "50" although they were not typed. Its angle is written as
// text INF with a null value. mismatch records its kind, "vswr", when --coef is absent. sum names
// its inputs "value 1", "value 2", "unit 1", "unit 2". A refused load has an error with no
// position, since the rule concerns a value rather than a byte.
INSTANTIATE_TEST_SUITE_P(
    Toolbox, JsonTest,
    testing::Values(JsonCase{"matched_load_without_reactance",
                             {"load", "50", "--format", "json"},
                             R"({"inputs":{"r":"50","x":"0","impedance":"50"},"results":[
             {"quantity":"reflection coefficient magnitude","unit":null,"text":"0","value":0},
             {"quantity":"reflection coefficient angle","unit":"deg","text":"INF","value":null},
             {"quantity":"VSWR","unit":null,"text":"1.0","value":1},
             {"quantity":"return loss","unit":"dB","text":"INF","value":null},
             {"quantity":"mismatch loss","unit":"dB","text":"0","value":0},
             {"quantity":"reflected power","unit":"%","text":"0","value":0},
             {"quantity":"transmitted power","unit":"%","text":"100.0","value":100}]})"},
                    JsonCase{"matched_source_and_load",
                             {"mismatch", "1", "1", "--format", "json"},
                             R"({"inputs":{"a":"1","b":"1","kind":"vswr"},"results":[
             {"quantity":"largest level change","unit":"dB","text":"0","value":0},
             {"quantity":"smallest level change","unit":"dB","text":"0","value":0}]})"},
                    JsonCase{"refused_load",
                             {"load", "-1", "2", "--format", "json"},
                             R"({"inputs":{"r":"-1","x":"2","impedance":"50"},"error":{
             "message":"Resistance >=0 required","position":null}})"},
                    JsonCase{"sum_names_each_value",
                             {"sum", "0", "dBm", "x", "mW", "--format", "json"},
                             R"({"inputs":{"value 1":"0","value 2":"x","unit 1":"dBm","unit 2":"mW",
             "impedance":"50"},"error":{
             "message":"VALUE 2 \"x\" is not a number: unexpected character at position 1",
             "position":1}})"}),
    [](const testing::TestParamInfo<JsonCase>& row) { return row.param.name; });

// One row of a JSON naming test: the command, the inputs record expected, each result's name and
// unit, and the first result's text.
struct RecordCase {
  const char* name;
  std::vector<std::string> arguments;
  std::string inputs;                                      // a JSON object
  std::vector<std::pair<std::string, std::string>> names;  // each result's quantity and unit
  // The first result's text, compared exactly, which shows the run computed a value as well as
  // naming its rows.
  std::string firstText;

  friend void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }
};

class ToolboxRecordTest : public OmbrixProcessTest,
                          public testing::WithParamInterface<RecordCase> {};

// Each result is named as its calculator names the row; a unit of "" is written null.
TEST_P(ToolboxRecordTest, NamesTheInputsAndEachResult) {
  const RecordCase& c = GetParam();
  std::vector<std::string> arguments = c.arguments;
  arguments.insert(arguments.end(), {"--format", "json"});
  const ProcessRun run = Ombrix(arguments);
  // Every row here is expected to succeed. Standard error is printed if it does not.
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.out.size(), 1u);
  const nlohmann::json record = nlohmann::json::parse(run.out[0]);
  // Compared as parsed JSON, so defaults the program fills in count as much as typed entries.
  EXPECT_EQ(record["inputs"], nlohmann::json::parse(c.inputs));
  const nlohmann::json& results = record["results"];
  // The row count is asserted before the loop, so results[row] stays in range.
  ASSERT_EQ(results.size(), c.names.size());
  for (std::size_t row = 0; row < c.names.size(); ++row) {
    EXPECT_EQ(results[row]["quantity"], c.names[row].first) << row;
    // An empty unit in the case stands for JSON null, as with VSWR.
    const nlohmann::json unit =
        c.names[row].second.empty() ? nlohmann::json(nullptr) : nlohmann::json(c.names[row].second);
    EXPECT_EQ(results[row]["unit"], unit) << row;
  }
  EXPECT_EQ(results[0]["text"], c.firstText);
}

// The field command's ten rows in printed order: electric, magnetic and flux density two each, and
// power density four.
const std::vector<std::pair<std::string, std::string>> kFieldRowNames{
    {"electric field strength", "dBuV/m"}, {"electric field strength", "V/m"},
    {"magnetic field strength", "dBuA/m"}, {"magnetic field strength", "A/m"},
    {"magnetic flux density", "dBpT"},     {"magnetic flux density", "T"},
    {"power density", "dBW/m2"},           {"power density", "W/m2"},
    {"power density", "dBm/m2"},           {"power density", "mW/cm2"}};

// "dBmW" is recorded as dBm. 2 mW at 75 ohms gives 10·log10(2e-3 · 75) + 120 = 111.8 dBuv. The
// gain stage gives 68.75, shown as 68.8. The field reading 40 + 18.5 + 2 = 60.5 dBuV/m records the
// defaults z0, gain "0" and impedance "50" beside the typed af and cable.
INSTANTIATE_TEST_SUITE_P(
    Toolbox, ToolboxRecordTest,
    testing::Values(RecordCase{"reflect_all_rows",
                               {"reflect", "vswr", "1.5", "--all"},
                               R"({"value":"1.5","kind":"vswr"})",
                               {{"VSWR", ""},
                                {"reflection coefficient", ""},
                                {"return loss", "dB"},
                                {"mismatch loss", "dB"},
                                {"reflected power", "%"},
                                {"transmitted power", "%"}},
                               "1.5"},
                    RecordCase{"load_with_reactance",
                               {"load", "50", "50", "--impedance", "75", "--digits", "3"},
                               R"({"r":"50","x":"50","impedance":"75"})",
                               {{"reflection coefficient magnitude", ""},
                                {"reflection coefficient angle", "deg"},
                                {"VSWR", ""},
                                {"return loss", "dB"},
                                {"mismatch loss", "dB"},
                                {"reflected power", "%"},
                                {"transmitted power", "%"}},
                               "0.415"},  // |(−25 + j50) / (125 + j50)|
                    RecordCase{"mismatch_of_coefficients",
                               {"mismatch", "0.5", "0.5", "--coef"},
                               R"({"a":"0.5","b":"0.5","kind":"coef"})",
                               {{"largest level change", "dB"}, {"smallest level change", "dB"}},
                               "1.9"},
                    RecordCase{"sum",
                               {"sum", "0", "dBm", "0", "dBmW", "--impedance", "75"},
                               R"({"value 1":"0","value 2":"0","unit 1":"dBm","unit 2":"dBm",
                       "impedance":"75"})",
                               LevelRowNames(),
                               "111.8"},
                    RecordCase{"level_after_gain",
                               {"level", "-70", "dBm", "--gain", "30", "--impedance", "75"},
                               R"({"value":"-70","unit":"dBm","impedance":"75","gain":"30"})",
                               LevelRowNames(),
                               "68.8"},
                    RecordCase{"field",
                               {"field", "10", "V/m", "--z0", "377"},
                               R"({"value":"10","unit":"V/m","z0":"377"})",
                               kFieldRowNames,
                               "140.0"},
                    RecordCase{"field_of_a_reading",
                               {"field", "40", "dB\u00B5V", "--af", "18.5", "--cable", "2"},
                               R"({"value":"40","unit":"dBuv","z0":"376.730313668","af":"18.5",
                       "cable":"2","gain":"0","impedance":"50"})",
                               kFieldRowNames,
                               "60.5"}),
    [](const testing::TestParamInfo<RecordCase>& row) { return row.param.name; });

// A refused sum line keeps its units and impedance but leaves both value cells empty. The sum
// table has no impedance-used column: its 18 result cells follow the impedance directly.
TEST_F(OmbrixProcessTest, SumBatchAsATableKeepsARowForARefusedLine) {
  const ProcessRun run = Ombrix({"sum", "-", "dBm", "-", "mW", "--format", "tsv"}, "0 1\n0\n");
  EXPECT_EQ(run.status, 2);
  ASSERT_EQ(run.out.size(), 3u);
  EXPECT_THAT(run.out[0], testing::StartsWith("value 1\tvalue 2\tunit 1\tunit 2\timpedance\t"
                                              "voltage level [dBuv]\t"));
  // 0 dBm + 1 mW = 2 mW, so the first voltage level is 110.0 dBuv.
  EXPECT_THAT(run.out[1], testing::StartsWith("0\t1\tdBm\tmW\t50\t110.0\t"));
  // Five cells, then 18 tabs plus one give 18 empty results and the error, 24 cells in all.
  EXPECT_EQ(run.out[2],
            "\t\tdBm\tmW\t50" + std::string(18, '\t') + "\texpected 2 numbers, one for each VALUE");
}

}  // namespace
