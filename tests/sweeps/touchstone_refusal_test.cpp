// Files that are refused: each kind of fault with the line it is reported on and the words
// of its reason.
#include <optional>
#include <string_view>
#include <variant>

#include <gtest/gtest.h>

#include "sweeps/touchstone.h"

namespace ombrix::sweeps {
namespace {

constexpr std::string_view kTwoPortHeader =
    "[Version] 2.0\n# GHz S RI\n[Number of Ports] 2\n[Two-Port Data Order] 12_21\n";

// One refused file. The test is named after its name, through the lambda of the instantiation, so
// each name must be unique and a valid test name.
struct RefusalCase {
  const char* name;
  // A string_view, so the text must outlive the test. Literals do, and kV2Texts holds the texts
  // built by V2.
  std::string_view text;
  std::optional<int> ports;
  long line;
  // Control bytes come back replaced in the reason, as ControlByte expects "0?" for the text
  // "0\x01".
  std::string_view reason;  // a part of the reason
};

// Carries no state of its own; each instance only reads its RefusalCase through GetParam.
class TouchstoneRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(TouchstoneRefusal, NamesTheLineAndTheReason) {
  const RefusalCase& c = GetParam();
  // The file name is only a label here: the text is given directly and no file is opened, and the
  // name is checked to be carried into the error.
  const TouchstoneResult result = ReadTouchstone("bad.snp", c.text, c.ports);
  // Null when the result holds NetworkData. The ASSERT then stops the test before error is
  // dereferenced.
  const auto* error = std::get_if<FileError>(&result);
  ASSERT_NE(error, nullptr) << "read without a refusal";
  EXPECT_EQ(error->file, "bad.snp");
  // Streams the reason so a wrong line number also shows what was refused instead.
  EXPECT_EQ(error->line, c.line) << error->reason;
  EXPECT_NE(error->reason.find(c.reason), std::string::npos) << error->reason;
  // Every case here is a fault in the text itself, so none may be reported as a failure to open.
  EXPECT_FALSE(error->cannotOpen);
}

// Returns an owned string, because the cases keep only string_views; the results are stored in
// kV2Texts before the cases refer to them.
std::string V2(std::string_view rest) {
  return std::string(kTwoPortHeader) + std::string(rest);
}

// Kept alive for the string_views of the cases built from the two-port header.
const std::string kV2Texts[] = {
    V2("[Number of Frequencies] 2\n[Network Data]\n1 1 0 2 0 3 0 4 0\n[End]\n"),
    V2("[Number of Frequencies] 1\n[Network Data]\n1 1 0 2 0 3 0 4 0\n2 1 0 2 0 3 0 4 0\n"
       "[End]\n"),
    V2("[Number of Frequencies] 999999999999\n[Network Data]\n1 1 0 2 0 3 0 4 0\n[End]\n"),
    V2("[Number of Frequencies] 99999999999999999999\n"),
    V2("[Number of Frequencies] 1\n[Network Data]\n1 1 0 2 0 3 0 4 0\n"),
    V2("[Number of Frequencies] 1\n[Network Data]\n1 1 0 2 0 3 0 4 0\n[End]\n1 2\n"),
    V2("[Number of Frequencies] 1\n[Network Data]\n1 1 0 2 0 3 0\n[End]\n"),
    V2("[Number of Frequencies] 1\n[Network Data]\n1 1 0 2 0 3 0 4 0\n[Noise Data]\n"
       "1 1 1 1 1\n[End]\n"),
    V2("[Number of Frequencies] 1\n[Number of Frequencies] 1\n"),
    V2("[Number of Frequencies] 1\n[Mixed-Mode Order] D2,3 D1,4\n"),
    V2("[Number of Frequencies] 1\n[Frequency Count] 1\n"),
    V2("[Number of Frequencies] 1\n[Reference] 50\n[Network Data]\n"),
    V2("[Number of Frequencies] 1\n[Reference] 50\n 50 50\n"),
    V2("[Number of Frequencies] 1\n[Matrix Format] Diagonal\n"),
    V2("[Number of Frequencies] 1\n[Version] 2.0\n"),
    V2("[Number of Frequencies] 1\n1 1 0 2 0 3 0 4 0\n"),
    V2("[Network Data]\n"),
    V2("[Number of Frequencies] 1\n[Number of Noise Frequencies] 2\n[Network Data]\n"
       "1 1 0 2 0 3 0 4 0\n[Noise Data]\n1 1 1 1 1\n[End]\n"),
    V2("[Number of Frequencies] 1\n[Network Data] now\n"),
    V2("[Number of Frequencies] 1\n[End]\n"),
};

INSTANTIATE_TEST_SUITE_P(
    Files, TouchstoneRefusal,
    testing::Values(
        // Numbers.
        RefusalCase{"Word", "# GHz S RI\n1 0.5 abc\n", 1, 2, "not a number: \"abc\""},
        RefusalCase{"NaN", "# GHz S RI\n1 nan 0\n", 1, 2, "not a number: \"nan\""},
        RefusalCase{"Infinity", "# GHz S RI\n1 0 -inf\n", 1, 2, "not a number: \"-inf\""},
        RefusalCase{"TwoSigns", "# GHz S RI\n1 +-5 0\n", 1, 2, "not a number: \"+-5\""},
        RefusalCase{"Hexadecimal", "# GHz S RI\n1 0x1 0\n", 1, 2, "not a number: \"0x1\""},
        RefusalCase{"Comma", "# GHz S RI\n1 0,5 0\n", 1, 2, "not a number: \"0,5\""},
        RefusalCase{"BeyondDouble", "# GHz S RI\n1 1e400 0\n", 1, 2, "outside the range"},
        RefusalCase{"ControlByte", "# GHz S RI\n1 0\x01 0\n", 1, 2, "not a number: \"0?\""},
        // Records.
        RefusalCase{"TooFewAtTheEnd", "# GHz S RI\n1 0.5 0\n2 0.5\n", 1, 3,
                    "too few numbers: the record of frequency \"2\" has 2 of its 3"},
        RefusalCase{"TooManyOnALine", "# GHz S RI\n1 0.5 0 7\n", 1, 2,
                    "too many numbers: the record of frequency \"1\" takes 3, this line brings "
                    "it to 4"},
        RefusalCase{"ShortRecordRunsIntoTheNext",
                    "# GHz S RI\n1 1 0 2 0 3 0 4\n2 1 0 2 0 3 0 4 0\n", 2, 3,
                    "(from line 2) takes 9, this line brings it to 17"},
        RefusalCase{"FrequencyRepeated", "# GHz S RI\n1 0 0\n1 0 0\n", 1, 3,
                    "the frequency \"1\" is not above the one before it"},
        RefusalCase{"FrequencyFalling", "# GHz S RI\n2 0 0\n1 0 0\n", 1, 3, "not above"},
        RefusalCase{"NegativeFrequency", "# GHz S RI\n-1 0 0\n", 1, 2, "a frequency below 0"},
        RefusalCase{"NoiseFrequencyRepeated",
                    "# GHz S RI\n2 1 0 2 0 3 0 4 0\n1 1 1 1 1\n1 1 1 1 1\n", 2, 4,
                    "the noise frequency \"1\" is not above"},
        RefusalCase{"TwoPortFrequencyRepeated",
                    "# GHz S RI\n1 1 0 2 0 3 0 4 0\n\n2 1 0 2 0 3 0 4 0\n2 1 0 2 0 3 0 4 0\n", 2, 5,
                    "the frequency \"2\" repeats the one before it"},
        RefusalCase{"TwoPortFrequencyFallingOverLines",
                    "# GHz S RI\n2 1 0 2 0 3 0\n4 0\n1 1 0 2 0 3 0\n4 0\n", 2, 4,
                    "the frequency \"1\" is not above the one before it"},
        RefusalCase{"NoiseRecordShort", "# GHz S RI\n2 1 0 2 0 3 0 4 0\n1 1 1 1\n", 2, 3,
                    "too few numbers: the noise record of frequency \"1\" has 4 of its 5"},
        // Option line and header of version 1.
        RefusalCase{"Empty", "", 1, 1, "no option line and no data"},
        RefusalCase{"OnlyComments", "! one\n! two\n", 1, 3, "no option line and no data"},
        RefusalCase{"NoData", "# GHz S RI\n", 1, 2, "no network data"},
        RefusalCase{"DataBeforeOptionLine", "1 0 0\n# GHz S RI\n", 1, 1,
                    "the option line (#) must come before the data"},
        RefusalCase{"UnknownOptionWord", "# GHz S RI Q\n1 0 0\n", 1, 1, "unknown word \"Q\""},
        RefusalCase{"TwoUnits", "# GHz MHz\n1 0 0\n", 1, 1, "frequency unit twice"},
        RefusalCase{"ReferenceMissing", "# GHz R\n1 0 0\n", 1, 1, "R has no impedance"},
        RefusalCase{"ReferenceZero", "# GHz R 0\n1 0 0\n", 1, 1, "above 0"},
        RefusalCase{"HybridOnePort", "# GHz H RI\n1 0 0\n", 1, 1, "only for two-ports"},
        RefusalCase{"KeywordInVersion1", "# GHz S RI\n[Number of Ports] 1\n", 1, 2,
                    "without [Version] 2.0"},
        RefusalCase{"PortsUnknown", "# GHz S RI\n1 0 0\n", std::nullopt, 1,
                    "the number of ports is not known"},
        RefusalCase{"TooManyPorts", "# GHz S RI\n1 0 0\n", 100, 1, "from 1 to 99 ports"},
        // Version 2.
        RefusalCase{"VersionThree", "[Version] 3.0\n", 2, 1, "only [Version] 2.0"},
        RefusalCase{"PortsDisagree", "[Version] 2.0\n# GHz S RI\n[Number of Ports] 3\n", 2, 3,
                    "[Number of Ports] says 3, but the file is read as a 2-port"},
        RefusalCase{"HundredPorts", "[Version] 2.0\n#\n[Number of Ports] 100\n", std::nullopt, 3,
                    "[Number of Ports] must be from 1 to 99"},
        RefusalCase{"PortsBeforeOptionLine", "[Version] 2.0\n[Number of Ports] 1\n# GHz\n", 1, 2,
                    "must come after the option line"},
        RefusalCase{"KeywordBeforePorts", "[Version] 2.0\n#\n[Number of Frequencies] 1\n", 1, 3,
                    "[Number of Frequencies] before [Number of Ports]"},
        RefusalCase{"TwoPortWithoutOrder",
                    "[Version] 2.0\n#\n[Number of Ports] 2\n[Number of Frequencies] 1\n"
                    "[Network Data]\n",
                    2, 5, "needs [Two-Port Data Order]"},
        RefusalCase{"OrderForOnePort",
                    "[Version] 2.0\n#\n[Number of Ports] 1\n[Two-Port Data Order] 12_21\n", 1, 4,
                    "only for two-ports"},
        RefusalCase{"OrderUnknown",
                    "[Version] 2.0\n#\n[Number of Ports] 2\n[Two-Port Data Order] 11_22\n", 2, 4,
                    "must be 12_21 or 21_12"},
        RefusalCase{"KeywordWithoutBracket", "[Version 2.0\n", 1, 1, "without its closing ']'"},
        RefusalCase{"FrequenciesMissing", kV2Texts[0], 2, 8,
                    "[Number of Frequencies] says 2, the data has 1"},
        RefusalCase{"FrequenciesBeyondTheCount", kV2Texts[1], 2, 8,
                    "more network data than the 1 frequencies"},
        RefusalCase{"HugeFrequencyCount", kV2Texts[2], 2, 8, "says 999999999999, the data has 1"},
        RefusalCase{"FrequencyCountBeyondRange", kV2Texts[3], 2, 5, "must be from 1 to"},
        RefusalCase{"NoEnd", kV2Texts[4], 2, 8, "no [End] after the data"},
        RefusalCase{"TextAfterEnd", kV2Texts[5], 2, 9, "text after [End]"},
        RefusalCase{"RecordCutByEnd", kV2Texts[6], 2, 7,
                    "too few numbers: the record of frequency \"1\" has 7 of its 9"},
        RefusalCase{"NoiseWithoutCount", kV2Texts[7], 2, 8,
                    "[Noise Data] without [Number of Noise Frequencies]"},
        RefusalCase{"KeywordTwice", kV2Texts[8], 2, 6, "[Number of Frequencies] is given twice"},
        RefusalCase{"MixedMode", kV2Texts[9], 2, 6, "mixed-mode data ([Mixed-Mode Order])"},
        RefusalCase{"UnknownKeyword", kV2Texts[10], 2, 6, "unknown keyword \"[Frequency Count]\""},
        RefusalCase{"ReferenceShort", kV2Texts[11], 2, 6, "[Reference] gives 1 of the 2"},
        RefusalCase{"ReferenceLong", kV2Texts[12], 2, 7, "more impedances than the 2 ports"},
        RefusalCase{"MatrixFormatUnknown", kV2Texts[13], 2, 6, "Full, Lower or Upper"},
        RefusalCase{"VersionAgain", kV2Texts[14], 2, 6, "[Version] must be the first line"},
        RefusalCase{"DataBeforeNetworkData", kV2Texts[15], 2, 6, "data before [Network Data]"},
        RefusalCase{"NoFrequencyCount", kV2Texts[16], 2, 5, "no [Number of Frequencies]"},
        RefusalCase{"NoiseShort", kV2Texts[17], 2, 11,
                    "[Number of Noise Frequencies] says 2, the data has 1"},
        RefusalCase{"ArgumentAfterNetworkData", kV2Texts[18], 2, 6,
                    "[Network Data] takes nothing after it"},
        RefusalCase{"EndBeforeNetworkData", kV2Texts[19], 2, 6, "[End] before [Network Data]"}),
    [](const testing::TestParamInfo<RefusalCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace ombrix::sweeps
