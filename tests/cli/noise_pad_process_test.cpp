// `ombrix noise`, `ombrix cascade` and `ombrix pad` run as a user would, against values worked
// from the textbook formulas (k = 1.380649e-23 J/K, T0 = 290 K; Friis; K = 10^(A/20)),
// computed apart from the program with mpmath.
#include <ostream>
#include <string>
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
using testing::HasSubstr;
using testing::IsEmpty;

// One run that must succeed: the command-line arguments and exactly the lines it must print to
// standard output.
struct ResultCase {
  const char* name;
  std::vector<std::string> arguments;
  std::vector<std::string> out;

  // Lets gtest report a failing parameter by its name instead of dumping the struct's bytes.
  friend void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.name; }
};

// Combines the fixture that provides Ombrix(), which runs the program, with value parameters, so
// the Noise, Cascade and Pad tables all share one test body.
class NoisePadResultTest : public OmbrixProcessTest,
                           public testing::WithParamInterface<ResultCase> {};

// A success means status 0, exactly the expected rows, and an empty standard error; the error text
// is streamed out when the status is wrong, to show why.
TEST_P(NoisePadResultTest, PrintsTheRows) {
  const ProcessRun run = Ombrix(GetParam().arguments);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, GetParam().out);
  EXPECT_THAT(run.err, IsEmpty());
}

// Rows follow the options: a bandwidth alone prints two rows, while a noise figure adds figure,
// factor, temperature and floor, and --snr adds the sensitivity. Tracing sensitivity_in_1_mhz: NF
// 3 dB gives F = 10^0.3 = 1.9953 and Te = 290·(F − 1) = 288.63 K. The floor is −113.98 + 3 =
// −110.98 dBm and the sensitivity is the floor plus the 10 dB SNR, −100.98 dBm. --digits sets the
// significant digits, so 5 prints −113.98 and 4.0039E-15. A bare 1e6 is read as hertz and matches
// 1 MHz.
INSTANTIATE_TEST_SUITE_P(
    Noise, NoisePadResultTest,
    testing::Values(
        // k·290 K = 4.0038821e-21 W/Hz, −173.975 dBm/Hz: −113.975 dBm in 1 MHz.
        ResultCase{"thermal_noise_in_1_hz", {"noise", "1Hz"}, {"-174.0 dBm", "4.004E-21 W"}},
        ResultCase{"sensitivity_in_1_mhz",
                   {"noise", "1MHz", "--nf", "3", "--snr", "10", "--digits", "5"},
                   {"-113.98 dBm", "4.0039E-15 W", "3.0000 dB", "1.9953", "288.63 K", "-110.98 dBm",
                    "-100.98 dBm"}},
        // 300 K in 25 kHz: 1.0355e-16 W; F = 2 is 3.0103 dB and 290 K; the floor is
        // k·(300 + 290)·25 kHz, −126.911 dBm.
        ResultCase{"noise_factor_at_300_kelvin",
                   {"noise", "25kHz", "--temperature", "300", "--factor", "2", "--digits", "4"},
                   {"-129.8 dBm", "1.035E-16 W", "3.010 dB", "2.000", "290.0 K", "-126.9 dBm"}},
        // A source at 50 K: k·50 K·1 MHz = 6.903245e-16 W, −121.609 dBm; NF 3 dB is
        // Te = 288.626 K, so the floor is k·338.626 K·1 MHz, −113.302 dBm, not −121.609 + 3.
        ResultCase{
            "floor_from_a_cold_source",
            {"noise", "1MHz", "--nf", "3", "--temperature", "50", "--snr", "10", "--digits", "5"},
            {"-121.61 dBm", "6.9032E-16 W", "3.0000 dB", "1.9953", "288.63 K", "-113.30 dBm",
             "-103.30 dBm"}},
        // 2.5 GHz: 1.000971e-11 W, −79.996 dBm; Te = 75 K is F = 1.2586, 0.9989 dB.
        ResultCase{"noise_temperature_in_gigahertz",
                   {"noise", "2.5GHz", "--te", "75", "--digits", "4"},
                   {"-80.00 dBm", "1.001E-11 W", "0.9989 dB", "1.259", "75.00 K", "-79.00 dBm"}},
        ResultCase{"bandwidth_without_unit",
                   {"noise", "1e6", "--digits", "5"},
                   {"-113.98 dBm", "4.0039E-15 W"}}),
    [](const testing::TestParamInfo<ResultCase>& row) { return row.param.name; });

// 20 dB, NF 3 dB, OIP3 30 dBm; −10 dB, NF 10 dB, 40 dBm; 30 dB, NF 6 dB, 40 dBm:
// F = 1.99526 + 9/100 + 2.98107/10 = 2.38337; 1/IIP3 = 0.1 + 0.001 + 1 per mW.
INSTANTIATE_TEST_SUITE_P(
    Cascade, NoisePadResultTest,
    testing::Values(
        ResultCase{"three_stages_with_intercepts",
                   {"cascade", "20:3:30", "-10:10:40", "30:6:40", "--digits", "4"},
                   {"40.00 dB", "3.772 dB", "401.2 K", "-0.4179 dBm", "39.58 dBm", "71.94 %",
                    "6.506 %", "21.55 %"}},
        ResultCase{"three_stages_without_every_intercept",
                   {"cascade", "20:3:30", "-10:10", "30:6", "--digits", "4"},
                   {"40.00 dB", "3.772 dB", "401.2 K", "71.94 %", "6.506 %", "21.55 %"}},
        // A 3 dB loss of NF 3 dB before NF 2 dB: F = 10^0.5, NF 5 dB.
        ResultCase{"loss_ahead_of_an_amplifier",
                   {"cascade", "-3:3", "20:2", "--digits", "4"},
                   {"17.00 dB", "5.000 dB", "627.1 K", "46.03 %", "53.97 %"}},
        ResultCase{"one_stage",
                   {"cascade", "15:2:25"},
                   {"15.0 dB", "2.0 dB", "169.6 K", "10.0 dBm", "25.0 dBm", "100.0 %"}}),
    [](const testing::TestParamInfo<ResultCase>& row) { return row.param.name; });

// Pi shunt Z·(K+1)/(K−1), series Z·(K²−1)/(2K); T series Z·(K−1)/(K+1), shunt 2·Z·K/(K²−1).
INSTANTIATE_TEST_SUITE_P(
    Pad, NoisePadResultTest,
    testing::Values(ResultCase{"pad_3_dB",
                               {"pad", "3", "--digits", "4"},
                               {"292.4 ohm", "17.61 ohm", "8.550 ohm", "141.9 ohm"}},
                    ResultCase{"pad_6_dB",
                               {"pad", "6", "--digits", "4"},
                               {"150.5 ohm", "37.35 ohm", "16.61 ohm", "66.93 ohm"}},
                    ResultCase{"pad_10_dB",
                               {"pad", "10", "--digits", "4"},
                               {"96.25 ohm", "71.15 ohm", "25.97 ohm", "35.14 ohm"}},
                    ResultCase{"pad_20_dB",
                               {"pad", "20", "--digits", "4"},
                               {"61.11 ohm", "247.5 ohm", "40.91 ohm", "10.10 ohm"}},
                    // Between 50 and 50 ohms, by the ABCD matrices of the rounded resistors.
                    ResultCase{"pad_6_dB_in_e24",
                               {"pad", "6", "--series", "E24", "--digits", "4"},
                               {"150.0 ohm", "36.00 ohm", "16.00 ohm", "68.00 ohm", "5.904 dB",
                                "43.41 dB", "5.848 dB", "45.85 dB"}},
                    ResultCase{"pad_20_dB_in_e96",
                               {"pad", "20", "--series", "e96", "--digits", "4"},
                               {"60.40 ohm", "249.0 ohm", "41.20 ohm", "10.20 ohm", "20.13 dB",
                                "47.23 dB", "19.98 dB", "48.58 dB"}},
                    // √(75·25), 50·√3, 20·log10(√1.5 + √0.5).
                    ResultCase{"minimum_loss_75_to_50_ohms",
                               {"pad", "--to", "50", "--impedance", "75", "--digits", "4"},
                               {"43.30 ohm", "86.60 ohm", "5.719 dB"}},
                    ResultCase{"minimum_loss_600_to_50_ohms",
                               {"pad", "--impedance", "600", "--to", "50", "--digits", "5"},
                               {"574.46 ohm", "52.223 ohm", "16.626 dB"}}),
    [](const testing::TestParamInfo<ResultCase>& row) { return row.param.name; });

// One refused run. Bad values in the Entries table exit with 2; wrong combinations of words in the
// Words table exit with 64.
struct RefusalCase {
  const char* name;
  std::vector<std::string> arguments;
  std::string error;  // the line of standard error
  int status;

  friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

class NoisePadRefusalTest : public OmbrixProcessTest,
                            public testing::WithParamInterface<RefusalCase> {};

// Only the first line of standard error is compared, so later lines may add more. at(0) throws
// when nothing was written, which fails the test.
TEST_P(NoisePadRefusalTest, NamesTheEntryOnStandardError) {
  const RefusalCase& c = GetParam();
  const ProcessRun run = Ombrix(c.arguments);
  EXPECT_EQ(run.status, c.status);
  EXPECT_THAT(run.out, IsEmpty());
  EXPECT_EQ(Lines(run.err).at(0), c.error);
}

// An entry message names the argument, upper case for a positional such as BANDWIDTH and lower
// case for an option such as temperature. It then quotes the text as typed and states the rule.
// Character positions count from 1: the blank in "1 M Hz" is at 2 and the letter O in "3O" is at
// 2. A stage is numbered only when there are several, as in "STAGE 2" and "NF 2", while a lone
// "20:" is just "STAGE". Both --to 50 and --to 75 are refused because Z2 must be below the
// impedance, which is 50 when none is given.
INSTANTIATE_TEST_SUITE_P(
    Entries, NoisePadRefusalTest,
    testing::Values(
        RefusalCase{"bandwidth_0", {"noise", "0Hz"}, "BANDWIDTH \"0Hz\": Bandwidth >0 required", 2},
        RefusalCase{"bandwidth_negative",
                    {"noise", "-1kHz"},
                    "BANDWIDTH \"-1kHz\": Bandwidth >0 required",
                    2},
        RefusalCase{"bandwidth_with_a_blank_inside_its_unit",
                    {"noise", "1 M Hz"},
                    "BANDWIDTH \"1 M Hz\" is not a number: unexpected character at position 2",
                    2},
        RefusalCase{"temperature_0",
                    {"noise", "1MHz", "--temperature", "0"},
                    "temperature \"0\": Temperature >0 required",
                    2},
        RefusalCase{"noise_figure_below_0",
                    {"noise", "1MHz", "--nf", "-1"},
                    "nf \"-1\": Noise figure >=0 required",
                    2},
        RefusalCase{"noise_factor_below_1",
                    {"noise", "1MHz", "--factor", "0.5"},
                    "factor \"0.5\": Noise factor >=1 required",
                    2},
        RefusalCase{"noise_temperature_below_0",
                    {"noise", "1MHz", "--te", "-3"},
                    "te \"-3\": Noise temperature >=0 required",
                    2},
        RefusalCase{"snr_not_a_number",
                    {"noise", "1MHz", "--nf", "3", "--snr", "x"},
                    "snr \"x\" is not a number: unexpected character at position 1",
                    2},
        RefusalCase{"stage_without_noise_figure",
                    {"cascade", "20:3", "10"},
                    "STAGE 2 \"10\": Noise figure required",
                    2},
        RefusalCase{"stage_with_an_empty_noise_figure",
                    {"cascade", "20:", "--digits", "3"},
                    "STAGE \"20:\": Noise figure required",
                    2},
        RefusalCase{"stage_below_no_noise",
                    {"cascade", "20:3", "10:-1"},
                    "NF 2 \"-1\": Noise figure >=0 required",
                    2},
        RefusalCase{"intercept_not_a_number",
                    {"cascade", "20:3:3O"},
                    "OIP3 \"3O\" is not a number: unexpected character at position 2",
                    2},
        RefusalCase{"pad_of_0_dB", {"pad", "0"}, "DB \"0\": Attenuation >0 required", 2},
        RefusalCase{"pad_of_a_gain", {"pad", "-6"}, "DB \"-6\": Attenuation >0 required", 2},
        RefusalCase{"pad_in_0_ohms",
                    {"pad", "6", "--impedance", "0"},
                    "impedance \"0\": Impedance >0 required",
                    2},
        RefusalCase{"minimum_loss_to_the_same_impedance",
                    {"pad", "--to", "50"},
                    "Z2 \"50\": Z2 >0 and <Z required",
                    2},
        RefusalCase{"minimum_loss_to_a_higher_impedance",
                    {"pad", "--to", "75"},
                    "Z2 \"75\": Z2 >0 and <Z required",
                    2}),
    [](const testing::TestParamInfo<RefusalCase>& row) { return row.param.name; });

// A usage message starts with "ombrix", the command and the offending word or option. In a
// cascade, "-" reads a value from standard input, but only when every GAIN, NF and OIP3 is "-".
// Mixing "-" with typed numbers is refused, and so is a bare "-" for a whole stage.
INSTANTIATE_TEST_SUITE_P(
    Words, NoisePadRefusalTest,
    testing::Values(
        RefusalCase{"two_noise_figures",
                    {"noise", "1MHz", "--nf", "3", "--te", "290"},
                    "ombrix noise: --te: the noise figure is given once, by --nf, --factor or --te",
                    64},
        RefusalCase{"sensitivity_without_noise_figure",
                    {"noise", "1MHz", "--snr", "10"},
                    "ombrix noise: --snr: a sensitivity needs a noise figure, by --nf, --factor "
                    "or --te",
                    64},
        RefusalCase{"no_stage", {"cascade"}, "ombrix cascade: GAIN:NF[:OIP3] is required", 64},
        RefusalCase{"stage_of_four_numbers",
                    {"cascade", "1:2:3:4"},
                    "ombrix cascade: 1:2:3:4: a stage is GAIN:NF or GAIN:NF:OIP3",
                    64},
        RefusalCase{"cascade_half_a_batch",
                    {"cascade", "-:-", "10:3"},
                    "ombrix cascade: 10: a batch reads every GAIN, NF and OIP3 from standard "
                    "input, each as -",
                    64},
        RefusalCase{"cascade_batch_of_a_bare_stage",
                    {"cascade", "-"},
                    "ombrix cascade: -: a batch reads each stage as -:- or -:-:-",
                    64},
        RefusalCase{
            "pad_without_attenuation", {"pad"}, "ombrix pad: DB or --to Z2 is required", 64},
        RefusalCase{"pad_with_both",
                    {"pad", "6", "--to", "50"},
                    "ombrix pad: 6: a pad --to Z2 takes no DB",
                    64},
        RefusalCase{"minimum_loss_in_a_series",
                    {"pad", "--to", "50", "--series", "E24"},
                    "ombrix pad: --series: only an attenuator of DB takes it",
                    64},
        RefusalCase{"unknown_series",
                    {"pad", "6", "--series", "E12"},
                    "ombrix pad: --series E12: expected E24 or E96",
                    64}),
    [](const testing::TestParamInfo<RefusalCase>& row) { return row.param.name; });

// One batch run: the text fed to standard input, the expected lines of standard output and of
// standard error, and the exit status.
struct BatchCase {
  const char* name;
  std::vector<std::string> arguments;
  std::string input;
  std::vector<std::string> out;
  std::vector<std::string> errors;
  int status;

  friend void PrintTo(const BatchCase& c, std::ostream* os) { *os << c.name; }
};

class NoisePadBatchTest : public OmbrixProcessTest,
                          public testing::WithParamInterface<BatchCase> {};

// Each input line gives one output line. A refused line leaves an empty output line, so outputs
// stay aligned with inputs, and its error is prefixed with "line N:". Any refused line makes the
// status 2, and with none it is 0.
TEST_P(NoisePadBatchTest, PrintsALinePerLine) {
  const BatchCase& c = GetParam();
  const ProcessRun run = Ombrix(c.arguments, c.input);
  EXPECT_EQ(run.status, c.status);
  EXPECT_EQ(run.out, c.out);
  EXPECT_EQ(Lines(run.err), c.errors);
}

// "1 kHz" is accepted with a blank before the unit, but "1 k Hz" is refused, and "10khz" is
// accepted in lower case. Results on a line are separated by tabs. Three "-:-:-" stages need 9
// numbers on each line, so the second line, which has only 3, is refused. "--to -" reads each
// lower impedance from standard input.
INSTANTIATE_TEST_SUITE_P(
    Lines, NoisePadBatchTest,
    testing::Values(
        BatchCase{
            "bandwidths",
            {"noise", "-", "--digits", "4"},
            "1MHz\n1 kHz\n1 k Hz\n10khz\n",
            {"-114.0 dBm\t4.004E-15 W", "-144.0 dBm\t4.004E-18 W", "", "-134.0 dBm\t4.004E-17 W"},
            {"line 3: BANDWIDTH \"1 k Hz\" is not a number: unexpected character at "
             "position 2"},
            2},
        BatchCase{
            "stages",
            {"cascade", "-:-:-", "-:-:-", "-:-:-", "--digits", "4"},
            "20 3 30 -10 10 40 30 6 40\n20 3 30\n",
            {"40.00 dB\t3.772 dB\t401.2 K\t-0.4179 dBm\t39.58 dBm\t71.94 %\t6.506 %\t21.55 %", ""},
            {"line 2: expected 9 numbers, GAIN, NF and OIP3 of each stage"},
            2},
        BatchCase{"attenuations",
                  {"pad", "-", "--digits", "4"},
                  "6\n0\n",
                  {"150.5 ohm\t37.35 ohm\t16.61 ohm\t66.93 ohm", ""},
                  {"line 2: DB \"0\": Attenuation >0 required"},
                  2},
        BatchCase{"lower_impedances",
                  {"pad", "--to", "-", "--impedance", "75", "--digits", "4"},
                  "50\n",
                  {"43.30 ohm\t86.60 ohm\t5.719 dB"},
                  {},
                  0}),
    [](const testing::TestParamInfo<BatchCase>& row) { return row.param.name; });

// Each result is named by its quantity and unit, and the entries as given.
TEST_F(OmbrixProcessTest, JsonNamesTheNoiseRows) {
  // The first output line is parsed as one JSON record.
  const ProcessRun run = Ombrix({"noise", "1MHz", "--nf", "3", "--snr", "10", "--format", "json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json record = nlohmann::json::parse(run.out.at(0));
  // The inputs keep the text as typed, such as "1MHz", and include the temperature "290" that was
  // not given.
  EXPECT_EQ(
      record["inputs"],
      nlohmann::json::parse(R"({"bandwidth":"1MHz","temperature":"290","nf":"3","snr":"10"})"));
  // Gathers each result's quantity and unit in order; the noise factor is a ratio, so its unit is
  // JSON null.
  std::vector<std::pair<std::string, nlohmann::json>> names;
  for (const nlohmann::json& result : record["results"])
    names.emplace_back(result["quantity"], result["unit"]);
  EXPECT_EQ(names, (std::vector<std::pair<std::string, nlohmann::json>>{{"thermal noise", "dBm"},
                                                                        {"thermal noise", "W"},
                                                                        {"noise figure", "dB"},
                                                                        {"noise factor", nullptr},
                                                                        {"noise temperature", "K"},
                                                                        {"noise floor", "dBm"},
                                                                        {"sensitivity", "dBm"}}));
  // The value in watts is compared to eight significant digits, so the JSON value is not rounded
  // the way the text rows are.
  EXPECT_EQ(record["results"][1]["value"], 4.0038821e-15);
}

TEST_F(OmbrixProcessTest, TablesOfACascadeNameEachStage) {
  const ProcessRun run = Ombrix({"cascade", "20:3:30", "-10:10:40", "--format", "tsv"});
  ASSERT_EQ(run.status, 0) << run.err;
  // The header numbers each stage's inputs, gives each result its unit and ends with an error
  // column. The first data row starts with the typed inputs and a total gain of 20 − 10 = 10.0.
  EXPECT_THAT(run.out,
              ElementsAre("gain 1\tnf 1\toip3 1\tgain 2\tnf 2\toip3 2\ttotal gain [dB]\tnoise "
                          "figure [dB]\tnoise temperature [K]\tinput IP3 [dBm]\toutput IP3 "
                          "[dBm]\tstage 1 noise contribution [%]\tstage 2 noise contribution "
                          "[%]\terror",
                          testing::StartsWith("20\t3\t30\t-10\t10\t40\t10.0\t")));
}

TEST_F(OmbrixProcessTest, TablesOfAPadNameTheSeries) {
  const ProcessRun run = Ombrix({"pad", "6", "--series", "e24", "--format", "csv"});
  ASSERT_EQ(run.status, 0) << run.err;
  // A header and one row. Each line ends in "\r" after being split on "\n", so CSV rows end in
  // CRLF.
  ASSERT_EQ(run.out.size(), 2u);
  EXPECT_EQ(run.out[0],
            "db,impedance,series,Pi shunt resistor [ohm],Pi series resistor [ohm],T series "
            "resistor [ohm],T shunt resistor [ohm],Pi attenuation [dB],Pi return loss [dB],T "
            "attenuation [dB],T return loss [dB],error\r");
  // The series typed as "e24" is written as "E24", and the error field is left empty at the end of
  // the row.
  EXPECT_EQ(run.out[1], "6,50,E24,150.0,36.0,16.0,68.0,5.9,43.4,5.8,45.8,\r");
}

TEST_F(OmbrixProcessTest, EachNewCommandHasItsOwnHelp) {
  // Each command's help starts with its usage line, contains an "Options:" line and has at least
  // one example line indented by two spaces.
  for (const char* command : {"noise", "cascade", "pad"}) {
    const ProcessRun help = Ombrix({command, "--help"});
    EXPECT_EQ(help.status, 0);
    ASSERT_FALSE(help.out.empty());
    EXPECT_THAT(help.out[0], testing::StartsWith(std::string("Usage: ombrix ") + command + " "));
    EXPECT_THAT(help.out, testing::Contains("Options:"));
    EXPECT_THAT(help.out,
                testing::Contains(testing::StartsWith(std::string("  ombrix ") + command + " ")));
  }
  // The top-level help must carry one example of each new command at the end of some line, and
  // must cite IEC 60063 somewhere.
  const ProcessRun all = Ombrix({"--help"});
  for (const char* example :
       {"ombrix noise 1MHz --nf 3 --snr 10", "ombrix cascade 20:3:30 -10:10:40 30:6:40",
        "ombrix pad 6 --series E24"})
    EXPECT_THAT(all.out, testing::Contains(testing::EndsWith(example)));
  EXPECT_THAT(all.out, testing::Contains(HasSubstr("IEC 60063")));
}

}  // namespace
