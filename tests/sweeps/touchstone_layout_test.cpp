// Files that read: each checks that the numbers land in their [i][j] place, with the option
// line, the references and the frequencies as the file gives them.
//
// In the fixtures, the pair [i][j] of the f-th frequency is written as (c, -c) with
// c = 100 f + 10 (i + 1) + (j + 1): "121 -121" is N21 of the first frequency.
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "sweeps/touchstone.h"
#include "tests/sweeps/touchstone_test_support.h"

namespace ombrix::sweeps {
namespace {

// For each frequency k, the code uses f = k + 1 and rebuilds every pair from the fixture rule. For
// example k = 0, i = 1, j = 0 gives 100 + 20 + 1 = 121, so PairAt must return (121, −121). A pair
// read into the wrong place differs in at least one digit.
void ExpectCodedMatrices(const NetworkData& data) {
  for (std::size_t k = 0; k < data.frequencies.size(); ++k) {
    for (int i = 0; i < data.ports; ++i) {
      for (int j = 0; j < data.ports; ++j) {
        // The code is built in double, which is the type PairAt's pair holds.
        const double code = 100.0 * static_cast<double>(k + 1) + 10 * (i + 1) + (j + 1);
        EXPECT_EQ(PairAt(data, k, i, j), std::make_pair(code, -code))
            << "frequency " << k << " [" << i << "][" << j << "]";
      }
    }
  }
}

// The ports are passed to the reader, and the frequency count is what the text must yield.
struct LayoutCase {
  const char* name;
  int ports;
  std::string_view text;
  int frequencies;
};

class TouchstoneLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(TouchstoneLayout, PutsEachPairInItsPlace) {
  const LayoutCase& c = GetParam();
  const NetworkData data = ReadOrFail(c.text, c.ports);
  ASSERT_EQ(data.ports, c.ports);
  ASSERT_EQ(data.frequencies.size(), static_cast<std::size_t>(c.frequencies));
  // Each frequency holds ports² pairs of two doubles each. Version1TwoPort has 2 frequencies, so
  // it needs 2 · 2 · 4 = 16 values.
  ASSERT_EQ(data.values.size(),
            data.frequencies.size() * 2 * static_cast<std::size_t>(c.ports * c.ports));
  ExpectCodedMatrices(data);
}

// Only the version 1 two-port runs column by column; three and four ports run row by row. The
// "BrokenAnywhere" case splits a pair's two numbers across lines, so a line break carries no
// meaning there. Version 2 reads a two-port in the order its keyword names.
INSTANTIATE_TEST_SUITE_P(
    Files, TouchstoneLayout,
    testing::Values(
        LayoutCase{"Version1OnePort", 1, "# GHz S RI\n1 111 -111\n2 211 -211\n", 2},
        // Version 1 writes a two-port as N11 N21 N12 N22.
        LayoutCase{"Version1TwoPort", 2,
                   "# GHz S RI\n"
                   "1 111 -111 121 -121 112 -112 122 -122\n"
                   "2 211 -211 221 -221 212 -212 222 -222\n",
                   2},
        LayoutCase{"Version1TwoPortOverTwoLines", 2,
                   "# GHz S RI\n"
                   "1 111 -111 121 -121\n"
                   "  112 -112 122 -122\n",
                   1},
        LayoutCase{"Version1ThreePortRowByRow", 3,
                   "# GHz S RI\n"
                   "1 111 -111 112 -112 113 -113\n"
                   "  121 -121 122 -122 123 -123\n"
                   "  131 -131 132 -132 133 -133\n"
                   "2 211 -211 212 -212 213 -213\n"
                   "  221 -221 222 -222 223 -223\n"
                   "  231 -231 232 -232 233 -233\n",
                   2},
        LayoutCase{"Version1FourPortFourPairsALine", 4,
                   "# GHz S RI\n"
                   "1 111 -111 112 -112 113 -113 114 -114\n"
                   "  121 -121 122 -122 123 -123 124 -124\n"
                   "  131 -131 132 -132 133 -133 134 -134\n"
                   "  141 -141 142 -142 143 -143 144 -144\n",
                   1},
        LayoutCase{"Version1FourPortBrokenAnywhere", 4,
                   "# GHz S RI\n"
                   "1 111 -111 112 -112 113\n"
                   "  -113 114 -114 121 -121 122 -122 123 -123 124 -124 131 -131\n"
                   "  132 -132 133 -133 134 -134 141 -141 142 -142 143 -143\n"
                   "  144\n"
                   "  -144\n",
                   1},
        LayoutCase{"Version2Order12_21", 2,
                   "[Version] 2.0\n# GHz S RI\n[Number of Ports] 2\n"
                   "[Two-Port Data Order] 12_21\n[Number of Frequencies] 1\n[Network Data]\n"
                   "1 111 -111 112 -112 121 -121 122 -122\n[End]\n",
                   1},
        LayoutCase{"Version2Order21_12", 2,
                   "[Version] 2.0\n# GHz S RI\n[Number of Ports] 2\n"
                   "[Two-Port Data Order] 21_12\n[Number of Frequencies] 1\n[Network Data]\n"
                   "1 111 -111 121 -121 112 -112 122 -122\n[End]\n",
                   1},
        LayoutCase{"Version2FullThreePort", 3,
                   "[Version] 2.0\n# GHz S RI\n[Number of Ports] 3\n[Number of Frequencies] 1\n"
                   "[Matrix Format] Full\n[Network Data]\n"
                   "1 111 -111 112 -112 113 -113 121 -121 122 -122 123 -123\n"
                   "131 -131 132 -132 133 -133\n[End]\n",
                   1}),
    [](const testing::TestParamInfo<LayoutCase>& row) { return std::string(row.param.name); });

// A half matrix is completed by symmetry: [j][i] is [i][j].
struct HalfCase {
  const char* name;
  std::string_view text;
};

// Each case reads three ports and two frequencies.
class TouchstoneHalfMatrix : public testing::TestWithParam<HalfCase> {};

// Only j ≤ i is walked, and each code is checked in both [i][j] and its mirror [j][i], which
// covers all nine entries.
TEST_P(TouchstoneHalfMatrix, IsCompletedBySymmetry) {
  const NetworkData data = ReadOrFail(GetParam().text, 3);
  ASSERT_EQ(data.frequencies.size(), 2u);
  for (std::size_t k = 0; k < 2; ++k) {
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j <= i; ++j) {
        const double code = 100.0 * static_cast<double>(k + 1) + 10 * (i + 1) + (j + 1);
        EXPECT_EQ(PairAt(data, k, i, j), std::make_pair(code, -code));
        EXPECT_EQ(PairAt(data, k, j, i), std::make_pair(code, -code));
      }
    }
  }
}

// The matrix format keyword is read in any case ("lower", "UPPER"). Upper's row i lists [i][j] for
// j ≥ i, but the values written are the lower codes, so the same check holds for both cases.
INSTANTIATE_TEST_SUITE_P(
    Files, TouchstoneHalfMatrix,
    testing::Values(HalfCase{"Lower",
                             "[Version] 2.0\n# GHz Z RI\n[Number of Ports] 3\n"
                             "[Number of Frequencies] 2\n[Matrix Format] lower\n[Network Data]\n"
                             "1 111 -111\n121 -121 122 -122\n131 -131 132 -132 133 -133\n"
                             "2 211 -211\n221 -221 222 -222\n231 -231 232 -232 233 -233\n"
                             "[End]\n"},
                    // Upper writes [i][j] for j >= i, that is the lower codes mirrored.
                    HalfCase{"Upper",
                             "[Version] 2.0\n# GHz Z RI\n[Number of Ports] 3\n"
                             "[Number of Frequencies] 2\n[Matrix Format] UPPER\n[Network Data]\n"
                             "1 111 -111 121 -121 131 -131\n122 -122 132 -132\n133 -133\n"
                             "2 211 -211 221 -221 231 -231\n222 -222 232 -232\n233 -233\n"
                             "[End]\n"}),
    [](const testing::TestParamInfo<HalfCase>& row) { return std::string(row.param.name); });

// The frequency field is the expected hertz value of the "1.5" written in the data line.
struct OptionCase {
  const char* name;
  std::string_view optionLine;
  long double frequency;  // of "1.5" in the file's unit
  ParameterKind kind;
  NumberForm form;
  double reference;
};

class TouchstoneOptionLine : public testing::TestWithParam<OptionCase> {};

// The data line is a two-port at 1.5 in the option line's unit. Each of the two ports must get the
// option line's reference, and the file is read as version 1.
TEST_P(TouchstoneOptionLine, SetsUnitKindFormAndReference) {
  const OptionCase& c = GetParam();
  const std::string text = std::string(c.optionLine) + "\n1.5 1 2 3 4 5 6 7 8\n";
  const NetworkData data = ReadOrFail(text, 2);
  ASSERT_EQ(data.frequencies.size(), 1u);
  EXPECT_EQ(data.frequencies[0], c.frequency);
  EXPECT_EQ(data.kind, c.kind);
  EXPECT_EQ(data.form, c.form);
  EXPECT_EQ(data.references, std::vector<double>(2, c.reference));
  EXPECT_EQ(data.version, 1);
}

// A bare "#" gives GHz, S, magnitude–angle and 50 ohm. Keywords may come in any order and any
// case, may be separated by tabs, and may end in a "!" comment. A second option line is ignored
// rather than refused.
INSTANTIATE_TEST_SUITE_P(
    Lines, TouchstoneOptionLine,
    testing::Values(
        OptionCase{"Defaults", "#", 1.5e9L, ParameterKind::kS, NumberForm::kMagnitudeAngle, 50},
        OptionCase{"Hertz", "# HZ Y DB R 1", 1.5L, ParameterKind::kY, NumberForm::kDecibelAngle, 1},
        OptionCase{"Kilohertz", "# khz z ri r 75", 1500.0L, ParameterKind::kZ,
                   NumberForm::kRealImaginary, 75},
        OptionCase{"MegahertzWithoutBlank", "#MHz", 1.5e6L, ParameterKind::kS,
                   NumberForm::kMagnitudeAngle, 50},
        OptionCase{"AnyOrder", "# R 0.5 RI H KHz", 1500.0L, ParameterKind::kH,
                   NumberForm::kRealImaginary, 0.5},
        OptionCase{"TabsAndComment", "#\tG\tMA ! a comment", 1.5e9L, ParameterKind::kG,
                   NumberForm::kMagnitudeAngle, 50},
        OptionCase{"OnlyTheFirstCounts", "# MHz Y\n# Hz Z", 1.5e6L, ParameterKind::kY,
                   NumberForm::kMagnitudeAngle, 50}),
    [](const testing::TestParamInfo<OptionCase>& row) { return std::string(row.param.name); });

// The upper bound leaves room for the expected excess of 5.55e-18 · 1e9 ≈ 5.6e-9 Hz over 1e8. A
// product rounded to 1e8 exactly would fail the lower bound.
TEST(TouchstoneFrequency, IsTheNearestDoubleScaledInExtendedPrecision) {
  // 0.1 as a double lies 5.55e-18 above 0.1: kept at 1e8 Hz, lost when scaled in double.
  const NetworkData data = ReadOrFail("# GHz S RI\n0.1 1 0\n", 1);
  ASSERT_EQ(data.frequencies.size(), 1u);
  EXPECT_GT(data.frequencies[0], 1e8L);
  EXPECT_LT(data.frequencies[0], 1e8L + 1e-8L);
}

// The text has CRLF endings, an option line indented by blanks, explicit "+" signs, exponents in
// both cases, numbers with a leading or trailing dot, and a last line with no newline.
TEST(TouchstoneText, SkipsCommentsBlankLinesTabsAndCarriageReturns) {
  const NetworkData data = ReadOrFail(
      "! a header comment\r\n\r\n  # MHz S RI ! option comment\r\n"
      "\t! an indented comment\r\n1\t+0.5 -2.5E-1 ! trailing\r\n\r\n2 .5e+0 -5.e-1",
      1);
  ASSERT_EQ(data.frequencies, (std::vector<long double>{1e6L, 2e6L}));
  // ".5e+0" reads as 0.5 and "-5.e-1" as −0.5.
  EXPECT_EQ(data.values, (std::vector<double>{0.5, -0.25, 0.5, -0.5}));
}

// The line at 200 MHz does not rise above the last network frequency of 200 MHz, so it starts the
// noise rows. Noise frequencies are not added to the network frequencies.
TEST(TouchstoneNoise, FollowsTwoPortDataFromAFrequencyNotAboveTheLast) {
  const NetworkData data = ReadOrFail(
      "# MHz S MA R 50\n"
      "100 1 0 2 0 3 0 4 0\n"
      "200 1 0 2 0 3 0 4 0\n"
      "! noise: frequency, NFmin, |Γopt|, angle, Rn / R\n"
      "200 1.5 0.3 45 0.4\n"
      "300 1.7 0.25 -60 0.5\n",
      2);
  EXPECT_EQ(data.frequencies, (std::vector<long double>{1e8L, 2e8L}));
  ASSERT_EQ(data.noise.size(), 2u);
  EXPECT_EQ(data.noise[0].frequency, 2e8L);
  EXPECT_EQ(data.noise[0].minimumNoiseFigure, 1.5);
  EXPECT_EQ(data.noise[0].magnitude, 0.3);
  EXPECT_EQ(data.noise[0].angle, 45);
  EXPECT_EQ(data.noise[0].noiseResistance, 0.4);
  EXPECT_EQ(data.noise[1].frequency, 3e8L);
  EXPECT_EQ(data.noise[1].angle, -60);
  // The version 1 noise resistance is kept normalised, unlike the version 2 value in ohms below.
  EXPECT_TRUE(data.noiseResistanceNormalised);
}

// "[version]" is read in lower case, and the reference list runs over lines with a comment between
// them. The information block is skipped. With no ports passed, the count comes from the keyword.
// In kHz, noise at 1.5 is 1500 Hz.
TEST(TouchstoneVersion2, ReadsReferencesOverLinesNoiseAndInformation) {
  const NetworkData data = ReadOrFail(
      "! comment first\n[version] 2.0\n# kHz Y RI R 75\n[Number of Ports] 2\n"
      "[Two-Port Data Order] 12_21\n[Number of Frequencies] 2\n"
      "[Number of Noise Frequencies] 1\n"
      "[Reference] 50\n  ! the second port\n  25.5\n"
      "[Begin Information]\n[Anything] here\n[End Information]\n"
      "[Network Data]\n1 1 0 2 0 3 0 4 0\n2 1 0 2 0 3 0 4 0\n"
      "[Noise Data]\n1.5 1.2 0.5 90 30\n[End]\n! trailing comment\n",
      std::nullopt);
  EXPECT_EQ(data.version, 2);
  EXPECT_EQ(data.ports, 2);
  EXPECT_EQ(data.kind, ParameterKind::kY);
  EXPECT_EQ(data.references, (std::vector<double>{50, 25.5}));
  EXPECT_EQ(data.frequencies, (std::vector<long double>{1e3L, 2e3L}));
  ASSERT_EQ(data.noise.size(), 1u);
  EXPECT_EQ(data.noise[0].frequency, 1500.0L);
  EXPECT_EQ(data.noise[0].noiseResistance, 30);
  EXPECT_FALSE(data.noiseResistanceNormalised);
}

// The file has no reference keyword, so all three ports take the option line's R 75.
TEST(TouchstoneVersion2, GivesEveryPortTheOptionLineReferenceWithoutReference) {
  const NetworkData data = ReadOrFail(
      "[Version] 2.0\n# GHz S RI R 75\n[Number of Ports] 3\n[Number of Frequencies] 1\n"
      "[Network Data]\n1 1 0 2 0 3 0 4 0 5 0 6 0 7 0 8 0 9 0\n[End]\n",
      3);
  EXPECT_EQ(data.references, (std::vector<double>{75, 75, 75}));
}

}  // namespace
}  // namespace ombrix::sweeps
