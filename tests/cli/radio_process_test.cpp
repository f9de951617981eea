// `ombrix wave`, `antenna`, `eirp` and `link` run as a user would: textbook values with the
// units written after the numbers, the rows each shows and names, refusals that name the entry,
// usage errors, batches and help.
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ombrix_process.h"

namespace {

using ombrix_process::Lines;
using ombrix_process::OmbrixProcessTest;
using ombrix_process::ProcessRun;
using testing::ElementsAre;
using testing::IsEmpty;

// One row of the table: what is typed after the program's name, the rows expected on standard
// output, the lines expected on standard error and the exit status. Every row is compared whole,
// so a row too many or too few fails as surely as a wrong digit.
struct RadioCase {
  // Names the generated test through the lambda passed to each instantiation, so it must be unique
  // within its instantiation and use only letters, digits and underscores.
  const char* name;
  // The words after "ombrix", one argument each; a word such as "2.4 GHz" reaches the program as a
  // single argument with its blank inside.
  std::vector<std::string> arguments;
  // Empty for every refusal and usage error, where nothing may be written to standard output.
  std::vector<std::string> out;
  std::vector<std::string> errors;  // the lines of standard error
  // 0 for a result, 2 for an entry refused, 64 for a usage error, as the three instantiations
  // below use them.
  int status;

  // Found by argument-dependent lookup as a friend, so gtest names a failing row by its name
  // instead of dumping the struct's bytes.
  friend void PrintTo(const RadioCase& c, std::ostream* os) { *os << c.name; }
};

// Shared by the Values, Refusals and Usage instantiations; OmbrixProcessTest supplies Ombrix,
// which runs the program and collects its output.
class RadioTest : public OmbrixProcessTest, public testing::WithParamInterface<RadioCase> {};

// Each check uses EXPECT, not ASSERT, so a wrong standard output still reports standard error and
// the status of the same run.
TEST_P(RadioTest, PrintsTheRowsOrSaysWhyNot) {
  const RadioCase& c = GetParam();
  // Given no standard input, unlike the batch test below.
  const ProcessRun run = Ombrix(c.arguments);
  EXPECT_EQ(run.out, c.out);
  // Standard error arrives as one string; Lines splits it so that it compares, line by line and in
  // order, with the vector in the row.
  EXPECT_EQ(Lines(run.err), c.errors);
  EXPECT_EQ(run.status, c.status);
}

// The second line of every usage error in the Usage table, after the line that names the command
// and the problem.
const std::string kTryHelp = "Try 'ombrix --help' for more information.";

// Worked apart from the program: λ = c / f with c = 299792458 m/s; AF = 10·log10(4π·Z0 / Z) +
// 20·log10(f / c) − G with Z0 = 376.730313668 ohms; E = √(30·P) / d; FSPL = 20·log10(4π·d·f / c).
INSTANTIATE_TEST_SUITE_P(
    Values, RadioTest,
    testing::Values(
        RadioCase{"wave_of_2_4_GHz",
                  {"wave", "2.4GHz", "--digits", "4"},
                  {"2400000000 Hz", "0.1249 m", "0.06246 m", "0.03123 m", "4.167E-10 s"},
                  {},
                  0},
        // 0.66 · 2.99792458 m; a frequency's unit in any case.
        RadioCase{"wave_on_a_coaxial_line",
                  {"wave", "100mhz", "--vf", "0.66", "--digits", "4"},
                  {"100000000 Hz", "1.979 m", "0.9893 m", "0.4947 m", "1.000E-8 s"},
                  {},
                  0},
        RadioCase{"wave_of_12_5_cm",
                  {"wave", "12.5cm", "--digits", "4"},
                  {"2398000000 Hz", "0.1250 m", "0.06250 m", "0.03125 m", "4.170E-10 s"},
                  {},
                  0},
        // c / 2 over 0.3 m.
        RadioCase{"wave_of_300_mm_in_a_medium",
                  {"wave", "300mm", "--er", "4", "--digits", "4"},
                  {"499700000 Hz", "0.3000 m", "0.1500 m", "0.07500 m", "2.001E-9 s"},
                  {},
                  0},
        RadioCase{"wave_velocity_factor_1_is_free_space",
                  {"wave", "1e6Hz", "--vf", "1", "--digits", "4"},
                  {"1000000 Hz", "299.8 m", "149.9 m", "74.95 m", "1.000E-6 s"},
                  {},
                  0},
        // 20·log10(9.7305 / 2.9979 m).
        RadioCase{"antenna_of_0_dBi_at_100_MHz",
                  {"antenna", "100MHz", "--gain", "0", "--digits", "4"},
                  {"10.23 dB/m", "0 dBi", "1.000", "0.7152 m2"},
                  {},
                  0},
        // Z0 / (50 · 10^(20/10)) m² of aperture.
        RadioCase{"antenna_gain_of_20_dB_per_m_at_1_GHz",
                  {"antenna", "1e9", "--af", "20", "--digits", "4"},
                  {"20.00 dB/m", "10.23 dBi", "10.53", "0.07535 m2"},
                  {},
                  0},
        RadioCase{"antenna_into_75_ohms",
                  {"antenna", "100MHz", "--gain", "0", "--impedance", "75", "--digits", "4"},
                  {"8.465 dB/m", "0 dBi", "1.000", "0.7152 m2"},
                  {},
                  0},
        RadioCase{"eirp_of_30_dBm_at_3_m",
                  {"eirp", "30", "dBm", "--gain", "0", "--distance", "3m", "--digits", "4"},
                  {"30.00 dBm", "0 dBW", "1.000 W", "27.85 dBm", "0.6095 W", "1.826 V/m",
                   "125.2 dBuV/m", "0.008842 W/m2"},
                  {},
                  0},
        RadioCase{"eirp_in_watts_without_a_distance",
                  {"eirp", "1", "W", "--gain", "10", "--loss", "2", "--digits", "4"},
                  {"38.00 dBm", "8.000 dBW", "6.310 W", "35.85 dBm", "3.846 W"},
                  {},
                  0},
        RadioCase{"eirp_of_100_mW_at_300_cm",
                  {"eirp", "100", "mW", "--gain", "10", "--distance", "300cm", "--digits", "4"},
                  {"30.00 dBm", "0 dBW", "1.000 W", "27.85 dBm", "0.6095 W", "1.826 V/m",
                   "125.2 dBuV/m", "0.008842 W/m2"},
                  {},
                  0},
        RadioCase{"link_path_loss_alone",
                  {"link", "2.4GHz", "100m", "--digits", "4"},
                  {"80.05 dB"},
                  {},
                  0},
        // The constant 32.45 dB of 1 MHz over 1 km; a distance without its unit is in m.
        RadioCase{"link_of_1_MHz_over_1_km",
                  {"link", "1MHz", "1000", "--digits", "4"},
                  {"32.45 dB"},
                  {},
                  0},
        // Blanks between a number and its unit, and K for the k of km.
        RadioCase{"wave_of_2_4_GHz_with_a_blank",
                  {"wave", "2.4 GHz", "--digits", "4"},
                  {"2400000000 Hz", "0.1249 m", "0.06246 m", "0.03123 m", "4.167E-10 s"},
                  {},
                  0},
        RadioCase{"link_with_blanks_before_the_units",
                  {"link", "2400\tMHz", "0.1 Km", "--digits", "4"},
                  {"80.05 dB"},
                  {},
                  0},
        RadioCase{"link_received_power",
                  {"link", "2400MHz", "0.1km", "--tx", "0.1", "W", "--gt", "2", "--gr", "2",
                   "--digits", "4"},
                  {"80.05 dB", "-56.05 dBm", "2.482E-9 W"},
                  {},
                  0}),
    [](const testing::TestParamInfo<RadioCase>& row) { return row.param.name; });

// An entry out of range or not a number: status 2, nothing on standard output, and the message
// starts with the entry's name (VALUE, FREQ or DISTANCE for a positional, the option without its
// dashes otherwise) and the entry in quotes as typed. Positions count from 1: in "2.4xGHz" the x
// is the 4th character, and in "x" it is the 1st.
INSTANTIATE_TEST_SUITE_P(
    Refusals, RadioTest,
    testing::Values(
        RadioCase{"wave_of_no_frequency",
                  {"wave", "0GHz"},
                  {},
                  {"VALUE \"0GHz\": Frequency >0 required"},
                  2},
        RadioCase{"wave_of_a_negative_length",
                  {"wave", "-3m"},
                  {},
                  {"VALUE \"-3m\": Wavelength >0 required"},
                  2},
        RadioCase{"wave_faster_than_light",
                  {"wave", "1GHz", "--vf", "1.01"},
                  {},
                  {"vf \"1.01\": Velocity factor >0 and <=1 required"},
                  2},
        RadioCase{"wave_at_no_speed",
                  {"wave", "1GHz", "--vf", "0"},
                  {},
                  {"vf \"0\": Velocity factor >0 and <=1 required"},
                  2},
        RadioCase{"wave_in_a_permittivity_below_1",
                  {"wave", "1GHz", "--er", "0.5"},
                  {},
                  {"er \"0.5\": Relative permittivity >=1 required"},
                  2},
        RadioCase{"wave_without_a_unit",
                  {"wave", "2.4"},
                  {},
                  {"VALUE \"2.4\": a frequency needs its unit, Hz, kHz, MHz or GHz, a length mm, "
                   "cm, m or km"},
                  2},
        RadioCase{"wave_of_a_length_in_another_case",
                  {"wave", "3M"},
                  {},
                  {"VALUE \"3M\": a frequency needs its unit, Hz, kHz, MHz or GHz, a length mm, "
                   "cm, m or km"},
                  2},
        RadioCase{"wave_with_a_blank_inside_the_unit",
                  {"wave", "2.4 G Hz"},
                  {},
                  {"VALUE \"2.4 G Hz\" is not a number: unexpected character at position 4"},
                  2},
        RadioCase{"wave_not_a_number",
                  {"wave", "2.4xGHz"},
                  {},
                  {"VALUE \"2.4xGHz\" is not a number: unexpected character at position 4"},
                  2},
        RadioCase{"antenna_at_no_frequency",
                  {"antenna", "0Hz", "--gain", "0"},
                  {},
                  {"FREQ \"0Hz\": Frequency >0 required"},
                  2},
        RadioCase{"antenna_into_no_impedance",
                  {"antenna", "1GHz", "--gain", "0", "--impedance", "0"},
                  {},
                  {"impedance \"0\": Impedance >0 required"},
                  2},
        RadioCase{"eirp_at_no_distance",
                  {"eirp", "30", "dBm", "--gain", "0", "--distance", "0m"},
                  {},
                  {"distance \"0m\": Distance >0 required"},
                  2},
        RadioCase{"link_over_a_negative_distance",
                  {"link", "2.4GHz", "-5m"},
                  {},
                  {"DISTANCE \"-5m\": Distance >0 required"},
                  2},
        RadioCase{"link_at_no_frequency",
                  {"link", "0", "1"},
                  {},
                  {"FREQ \"0\": Frequency >0 required"},
                  2},
        RadioCase{"link_gain_not_a_number",
                  {"link", "1GHz", "1m", "--gt", "x"},
                  {},
                  {"gt \"x\" is not a number: unexpected character at position 1"},
                  2}),
    [](const testing::TestParamInfo<RadioCase>& row) { return row.param.name; });

// A command line that cannot be run as given: status 64, "ombrix COMMAND: " with the reason, then
// kTryHelp. A power unit in the wrong case gets a suggestion, while a unit that is no power unit
// at all, such as dBuV, is refused outright.
INSTANTIATE_TEST_SUITE_P(
    Usage, RadioTest,
    testing::Values(
        RadioCase{"wave_with_both_velocities",
                  {"wave", "1GHz", "--vf", "0.5", "--er", "2"},
                  {},
                  {"ombrix wave: --er: give the velocity factor --vf or --er, not both", kTryHelp},
                  64},
        RadioCase{
            "antenna_without_gain",
            {"antenna", "1GHz"},
            {},
            {"ombrix antenna: needs the gain --gain DBI or the antenna factor --af DB/M", kTryHelp},
            64},
        RadioCase{"antenna_with_gain_and_factor",
                  {"antenna", "1GHz", "--gain", "0", "--af", "20"},
                  {},
                  {"ombrix antenna: --af: give the gain --gain or --af, not both", kTryHelp},
                  64},
        RadioCase{"eirp_without_gain",
                  {"eirp", "30", "dBm"},
                  {},
                  {"ombrix eirp: needs the antenna's gain, --gain DBI", kTryHelp},
                  64},
        RadioCase{"eirp_in_a_unit_of_voltage",
                  {"eirp", "30", "dBuV", "--gain", "0"},
                  {},
                  {"ombrix eirp: dBuV: not a unit of power, expected dBm, dBW, mW or W", kTryHelp},
                  64},
        RadioCase{"eirp_unit_in_other_case",
                  {"eirp", "30", "dbm", "--gain", "0"},
                  {},
                  {"ombrix eirp: dbm: did you mean dBm?", kTryHelp},
                  64},
        RadioCase{"link_transmitter_unit_in_other_case",
                  {"link", "1GHz", "1m", "--tx", "1", "DBW"},
                  {},
                  {"ombrix link: DBW: did you mean dBW?", kTryHelp},
                  64},
        RadioCase{"link_half_a_batch",
                  {"link", "-", "100m"},
                  {},
                  {"ombrix link: 100m: a batch reads both FREQ and DISTANCE from standard input, "
                   "as - -",
                   kTryHelp},
                  64}),
    [](const testing::TestParamInfo<RadioCase>& row) { return row.param.name; });

// A "-" in place of a value reads standard input, the second argument of Ombrix, and computes one
// result per line.
TEST_F(OmbrixProcessTest, RadioBatchesReadALineEachAndGoOnPastABadOne) {
  // The middle line has no unit, so it alone is refused.
  const ProcessRun waves = Ombrix({"wave", "-", "--digits", "3"}, "2.4GHz\n2.4\n12.5cm\n");
  // One bad line sets the status of the whole run to 2, yet the lines around it are still
  // computed.
  EXPECT_EQ(waves.status, 2);
  // A batch writes one tab-separated line per input line, with an empty line for the refused one,
  // so output line k answers input line k. With three digits, 2.4 GHz gives a quarter wavelength
  // of 0.03123 m, shown as 0.0312, and 12.5 cm gives 0.03125 m, shown as 0.0313.
  EXPECT_THAT(waves.out, ElementsAre("2400000000 Hz\t0.125 m\t0.0625 m\t0.0312 m\t4.17E-10 s", "",
                                     "2400000000 Hz\t0.125 m\t0.0625 m\t0.0313 m\t4.17E-10 s"));
  // The refusal is the same message as in a single run, led by the number of the input line it
  // belongs to.
  EXPECT_THAT(Lines(waves.err),
              ElementsAre("line 2: VALUE \"2.4\": a frequency needs its unit, Hz, kHz, MHz or GHz, "
                          "a length mm, cm, m or km"));

  // With both positionals "-", each line holds frequency and distance, separated by a blank on the
  // first line and by a tab on the second.
  const ProcessRun links = Ombrix({"link", "-", "-", "--digits", "4"}, "2.4GHz 100m\n1MHz\t1km\n");
  // Streaming err into the failure message shows why a run failed.
  EXPECT_EQ(links.status, 0) << links.err;
  // The same 80.05 dB and 32.45 dB as the single runs of the same values.
  EXPECT_THAT(links.out, ElementsAre("80.05 dB", "32.45 dB"));

  // csv lines end in CR LF.
  const ProcessRun powers =
      Ombrix({"eirp", "-", "W", "--gain", "0", "--format", "csv", "--digits", "4"}, "1\n0.5\n");
  // A csv batch ends with status 0 here because both lines succeed.
  EXPECT_EQ(powers.status, 0) << powers.err;
  // A header line and one line per input, so three; checked before indexing so that a short output
  // cannot index past its end.
  ASSERT_EQ(powers.out.size(), 3u);
  // The inputs first, then the results, then an error column that stays empty, leaving a trailing
  // comma, when the line succeeds.
  EXPECT_EQ(powers.out[0],
            "power,unit,gain,loss,EIRP [dBm],EIRP [dBW],EIRP [W],ERP [dBm],ERP [W],error\r");
  // 1 W is 30 dBm, 0 dBW; the ERP is 2.15 dB lower, at 27.85 dBm, 0.6095 W. A zero is written as a
  // bare 0, not padded to four digits.
  EXPECT_EQ(powers.out[1], "1,W,0,0,30.00,0,1.000,27.85,0.6095,\r");
  // 0.5 W is 10·log10(500 mW) = 26.99 dBm, −3.010 dBW; 2.15 dB less gives 24.84 dBm, 0.3048 W.
  EXPECT_EQ(powers.out[2], "0.5,W,0,0,26.99,-3.010,0.5000,24.84,0.3048,\r");
}

// One json run: the command line without its format, the inputs the record should echo, and the
// results in their order.
struct RecordCase {
  const char* name;
  std::vector<std::string> arguments;
  // Compared after parsing both sides, so neither key order nor whitespace in this text matters.
  std::string inputs;                                      // a JSON object
  // An empty unit stands for a json null in the record, as for a gain given as a plain ratio.
  std::vector<std::pair<std::string, std::string>> names;  // each result's quantity and unit

  friend void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }
};

// Parameterised by RecordCase instead of RadioCase; it also gets Ombrix from OmbrixProcessTest.
class RadioRecordTest : public OmbrixProcessTest, public testing::WithParamInterface<RecordCase> {};

// The rows in their order, each named by its quantity and unit; a unit of "" is written null.
TEST_P(RadioRecordTest, NamesTheInputsAndEachRow) {
  const RecordCase& c = GetParam();
  std::vector<std::string> arguments = c.arguments;
  // Appended last, after every other option of the row.
  arguments.insert(arguments.end(), {"--format", "json"});
  const ProcessRun run = Ombrix(arguments);
  // ASSERT, since a failed run has no record to parse.
  ASSERT_EQ(run.status, 0) << run.err;
  // A single run writes its whole record as one line of json.
  ASSERT_EQ(run.out.size(), 1u);
  const nlohmann::json record = nlohmann::json::parse(run.out[0]);
  // The inputs are echoed as strings, with defaults filled in (impedance "50", loss "0", gt "0")
  // and a unit spelled another way written in its usual form ("dBmW" as "dBm").
  EXPECT_EQ(record["inputs"], nlohmann::json::parse(c.inputs));
  const nlohmann::json& results = record["results"];
  // ASSERT so that the loop never indexes past the end of results.
  ASSERT_EQ(results.size(), c.names.size());
  for (std::size_t row = 0; row < c.names.size(); ++row) {
    // Streaming the row index names the failing result when the lists differ.
    EXPECT_EQ(results[row]["quantity"], c.names[row].first) << row;
    const nlohmann::json unit =
        c.names[row].second.empty() ? nlohmann::json(nullptr) : nlohmann::json(c.names[row].second);
    EXPECT_EQ(results[row]["unit"], unit) << row;
  }
}

// One case for each of the four commands, each with its full list of result rows.
INSTANTIATE_TEST_SUITE_P(
    Records, RadioRecordTest,
    testing::Values(
        RecordCase{"wave",
                   {"wave", "2.4GHz", "--er", "2"},
                   R"({"value":"2.4GHz","er":"2"})",
                   {{"frequency", "Hz"},
                    {"wavelength", "m"},
                    {"half wavelength", "m"},
                    {"quarter wavelength", "m"},
                    {"period", "s"}}},
        RecordCase{"antenna",
                   {"antenna", "100MHz", "--af", "10"},
                   R"({"frequency":"100MHz","af":"10","impedance":"50"})",
                   {{"antenna factor", "dB/m"},
                    {"gain", "dBi"},
                    {"gain", ""},
                    {"effective aperture", "m2"}}},
        RecordCase{"eirp_at_a_distance",
                   {"eirp", "30", "dBmW", "--gain", "3", "--distance", "10"},
                   R"({"power":"30","unit":"dBm","gain":"3","loss":"0","distance":"10"})",
                   {{"EIRP", "dBm"},
                    {"EIRP", "dBW"},
                    {"EIRP", "W"},
                    {"ERP", "dBm"},
                    {"ERP", "W"},
                    {"electric field", "V/m"},
                    {"electric field", "dBuV/m"},
                    {"power density", "W/m2"}}},
        RecordCase{
            "link_with_a_transmitter",
            {"link", "2.4GHz", "100m", "--tx", "20", "dBm", "--gr", "3"},
            R"({"frequency":"2.4GHz","distance":"100m","gt":"0","gr":"3","tx":"20",
                       "tx unit":"dBm"})",
            {{"free-space path loss", "dB"}, {"received power", "dBm"}, {"received power", "W"}}}),
    [](const testing::TestParamInfo<RecordCase>& row) { return row.param.name; });

// Each command's --help must start with its usage line and contain its example, indented by two
// blanks.
TEST_F(OmbrixProcessTest, RadioCommandsHaveTheirOwnHelp) {
  for (const auto& [command, usage, example] :
       std::vector<std::tuple<std::string, std::string, std::string>>{
           {"wave", "Usage: ombrix wave VALUE [--vf V | --er E] [--digits N] [--format FORMAT]",
            "  ombrix wave 2.4GHz"},
           {"antenna",
            "Usage: ombrix antenna FREQ (--gain DBI | --af DB/M) [--impedance Z] [--digits N] "
            "[--format FORMAT]",
            "  ombrix antenna 100MHz --gain 0"},
           {"eirp",
            "Usage: ombrix eirp P UNIT --gain DBI [--loss DB] [--distance D] [--digits N] "
            "[--format FORMAT]",
            "  ombrix eirp 30 dBm --gain 0 --distance 3m"},
           {"link",
            "Usage: ombrix link FREQ DISTANCE [--tx P UNIT] [--gt DBI] [--gr DBI] [--digits N] "
            "[--format FORMAT]",
            "  ombrix link 2.4GHz 100m --tx 20 dBm --gt 2 --gr 2"}}) {
    // Help is a success: written to standard output with status 0 and nothing on standard error.
    const ProcessRun help = Ombrix({command, "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.err, IsEmpty());
    // ASSERT so that help.out[0] below has a line to read.
    ASSERT_FALSE(help.out.empty());
    EXPECT_EQ(help.out[0], usage);
    EXPECT_THAT(help.out, testing::Contains(example));
    // Every example in the help runs as shown.
    std::vector<std::string> words;
    // Drops the leading "  ombrix " and splits the rest on whitespace, so an example must not need
    // a blank inside one of its words.
    std::istringstream exampleWords(example.substr(std::string("  ombrix ").size()));
    for (std::string word; exampleWords >> word;)
      words.push_back(word);
    // Only the status is checked: the example has to run, whatever it prints.
    EXPECT_EQ(Ombrix(words).status, 0) << example;
  }
}

}  // namespace
