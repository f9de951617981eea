// The quantities of a sweep's parameters, from small files worked by hand.
#include "sweeps/sparameter_sweep.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sweeps/sweep_summary.h"
#include "sweeps/sweep_table.h"
#include "tests/sweeps/touchstone_test_support.h"

namespace ombrix::sweeps {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// The values of the only point of a one-port file, after the choice.
std::vector<std::optional<double>> OnlyPoint(std::string_view text, SweepChoice choice = {}) {
  const NetworkData data = ReadOrFail(text, 1);
  const SparameterSweep sweep(data, std::move(choice));
  EXPECT_EQ(sweep.PointCount(), 1u);
  SweepPoint point;
  sweep.Evaluate(0, point);
  return point.values;
}

void ExpectValues(const std::vector<std::optional<double>>& values,
                  const std::vector<std::optional<double>>& expected) {
  ASSERT_EQ(values.size(), expected.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "quantity " << i);
    ASSERT_EQ(values[i].has_value(), expected[i].has_value());
    if (expected[i] && std::isfinite(*expected[i])) {
      EXPECT_NEAR(*values[i], *expected[i], 4e-15 * std::max(1.0, std::fabs(*expected[i])));
    } else if (expected[i]) {
      EXPECT_EQ(*values[i], *expected[i]);
    }
  }
}

// S = 0.2 + j0.4: |S|² = 0.2, so |S| = √0.2, 10·log10(0.2) dB, atan(2); VSWR (1 + √0.2) /
// (1 − √0.2) = φ² = 2.618...; mismatch loss −10·log10(0.8); Z = 50·(1.2 + j0.4)/(0.8 − j0.4)
// = 50·(1 + j).
TEST(SparameterSweep, ReflectionInRealAndImaginaryForm) {
  ExpectValues(OnlyPoint("# MHz S RI R 50\n100 0.2 0.4\n"),
               {0.44721359549995794, -6.9897000433601880, 63.434948822922010, 2.6180339887498949,
                6.9897000433601880, 0.96910013008056414, 50, 50});
}

// One reflection in each form and kind, each worked to S first.
struct KindCase {
  const char* name;
  std::string text;
  std::vector<std::optional<double>> values;
};

class ParameterKindTest : public testing::TestWithParam<KindCase> {};

TEST_P(ParameterKindTest, TurnsTheFileIntoS) {
  ExpectValues(OnlyPoint(GetParam().text), GetParam().values);
}

// S = 0.2 (a 75 ohm load at 50): −13.979 dB, VSWR 1.5, mismatch loss −10·log10(0.96).
const std::vector<std::optional<double>> kLoadOf75Ohms{
    0.2, -13.979400086720376, 0, 1.5, 13.979400086720376, 0.17728766960431616, 75, 0};
// S = 1/3 (a 100 ohm load at 50): VSWR 2, mismatch loss −10·log10(8/9).
const std::vector<std::optional<double>> kLoadOf100Ohms{
    1.0 / 3, -9.5424250943932487, 0, 2, 9.5424250943932487, 0.51152522447381280, 100, 0};

INSTANTIATE_TEST_SUITE_P(
    Files, ParameterKindTest,
    testing::Values(
        KindCase{"impedance_normalised_in_version_1", "# MHz Z RI R 50\n1 1.5 0\n", kLoadOf75Ohms},
        KindCase{"impedance_in_ohms_in_version_2",
                 "[Version] 2.0\n# MHz Z RI R 50\n[Number of Ports] 1\n[Number of Frequencies] 1\n"
                 "[Reference] 50\n[Network Data]\n1 75 0\n[End]\n",
                 kLoadOf75Ohms},
        KindCase{"admittance_normalised_in_version_1", "# MHz Y RI R 50\n1 0.5 0\n",
                 kLoadOf100Ohms},
        KindCase{"magnitude_and_angle", "# MHz S MA R 50\n1 0.2 0\n", kLoadOf75Ohms},
        KindCase{"decibels_and_angle", "# MHz S DB R 50\n1 -13.979400086720376 0\n", kLoadOf75Ohms},
        // |S| = 1.2 > 1: a port that gives power back has no VSWR and no mismatch loss;
        // Z = 50·2.2/(−0.2) = −550 ohm.
        KindCase{
            "active_port",
            "# MHz S RI R 50\n1 1.2 0\n",
            {1.2, 1.5836249209524964, 0, std::nullopt, -1.5836249209524964, std::nullopt, -550, 0}},
        // Nothing reflected: −∞ dB and no angle, a return loss of +∞ and a perfect match.
        KindCase{"matched_port",
                 "# MHz S RI R 50\n1 0 0\n",
                 {0, -kInf, std::nullopt, 1, kInf, 0, 50, 0}}),
    [](const testing::TestParamInfo<KindCase>& row) { return row.param.name; });

// A series 25 ohm and then a shunt 25 ohm at port 2, between ports of 25 ohm: H = [[25, 1],
// [−1, 1/25]] and G = H⁻¹ = [[0.02, −0.5], [0.5, 12.5]]; version 1 writes them normalised to
// R = 25 (h11/R, h22·R, g11·R, g22/R). Port 1 sees 25 + 25∥25 = 37.5 ohm, S11 = 0.2; port 2
// sees 25∥50 = 50/3 ohm, S22 = −0.2; V2 = 12.5/62.5 of the source, S21 = S12 = 0.4.
TEST(SparameterSweep, HybridParametersNormalisedInVersion1) {
  for (const std::string_view text :
       {"# MHz H RI R 25\n1 1 0 -1 0 1 0 1 0\n", "# MHz G RI R 25\n1 0.5 0 0.5 0 -0.5 0 0.5 0\n"}) {
    SCOPED_TRACE(text);
    const NetworkData data = ReadOrFail(text, 2);
    SweepPoint point;
    SparameterSweep(data, {}).Evaluate(0, point);
    ASSERT_EQ(point.values.size(), 24u);
    // Magnitude and angle of S11, S12, S21 and S22, whose values begin at 0, 8, 12 and 16.
    const struct {
      std::size_t at;
      double magnitude;
      double degrees;
    } expected[] = {{0, 0.2, 0}, {8, 0.4, 0}, {12, 0.4, 0}, {16, 0.2, 180}};
    for (const auto& [at, magnitude, degrees] : expected) {
      EXPECT_NEAR(point.values[at].value_or(-1), magnitude, 1e-15) << "at " << at;
      EXPECT_NEAR(point.values[at + 2].value_or(-1), degrees, 1e-12) << "at " << at;
    }
  }
}

// A band's end points take their neighbours outside it for the central difference: with the
// phase 0, −36, −108 and −216 degrees at 1.0 to 1.3 GHz, 1.1 GHz has 108 / (360 · 0.2e9) s
// = 1.5 ns and 1.2 GHz 180 / (360 · 0.2e9) s = 2.5 ns, as without the band.
TEST(SparameterSweep, GroupDelayAtTheBandsEndsTakesTheNeighboursOutside) {
  const NetworkData data = ReadOrFail(
      "# GHz S MA R 50\n"
      "1.0 0 0 1 0 1 0 0 0\n1.1 0 0 1 -36 1 -36 0 0\n1.2 0 0 1 -108 1 -108 0 0\n"
      "1.3 0 0 1 -216 1 -216 0 0\n",
      2);
  const SparameterSweep sweep(data, {{{1, 0}}, Band{1.1e9L, 1.2e9L}, std::nullopt});
  ASSERT_EQ(sweep.PointCount(), 2u);
  SweepPoint point;
  sweep.Evaluate(0, point);
  EXPECT_NEAR(point.values[3].value_or(0), 1.5e-9, 1e-22);
  sweep.Evaluate(1, point);
  EXPECT_NEAR(point.values[3].value_or(0), 2.5e-9, 1e-22);
}

// A matched 50 ohm port seen from 75 ohm: S = (50 − 75)/(50 + 75) = −0.2, Z stays 50 ohm.
TEST(SparameterSweep, RenormalisesToTheImpedanceChosen) {
  ExpectValues(
      OnlyPoint("# MHz S RI R 50\n1 0 0\n", {{}, std::nullopt, 75}),
      {0.2, -13.979400086720376, 180, 1.5, 13.979400086720376, 0.17728766960431616, 50, 0});
}

TEST(SparameterSweep, KeepsTheBandWithBothEnds) {
  const NetworkData data = ReadOrFail("# MHz S RI R 50\n100 0 0\n200 0 0\n300 0 0\n400 0 0\n", 1);
  const SparameterSweep sweep(data, {{}, Band{200e6L, 300e6L}, std::nullopt});
  ASSERT_EQ(sweep.PointCount(), 2u);
  SweepPoint point;
  sweep.Evaluate(1, point);
  EXPECT_EQ(point.frequency, 300e6L);
}

// A delay of 2 ns over points 0.1 GHz apart turns the phase by −72 degrees a step: the first
// and last points use their one neighbour, the others both, across the fold at ±180.
TEST(SparameterSweep, GroupDelayFromTheUnwrappedPhase) {
  const NetworkData data = ReadOrFail(
      "# GHz S MA R 50\n"
      "1.0 0 0 1 0 1 0 0 0\n1.1 0 0 1 -72 1 -72 0 0\n1.2 0 0 1 -144 1 -144 0 0\n"
      "1.3 0 0 1 144 1 144 0 0\n",
      2);
  const SparameterSweep sweep(data, {{{1, 0}}, std::nullopt, std::nullopt});
  SweepPoint point;
  for (std::size_t k = 0; k < sweep.PointCount(); ++k) {
    sweep.Evaluate(k, point);
    ASSERT_EQ(point.values.size(), 4u);
    ASSERT_TRUE(point.values[3].has_value());
    EXPECT_NEAR(*point.values[3], 2e-9, 1e-22) << "point " << k;
  }
}

// A transmission of nothing has no angle: no delay there, nor beside it, where the
// differences would take it in; further away the delay of 2 ns stands.
TEST(SparameterSweep, NoGroupDelayBesideAPointWithoutAngle) {
  const NetworkData data = ReadOrFail(
      "# GHz S MA R 50\n"
      "1.0 0 0 1 0 1 0 0 0\n1.1 0 0 1 -72 1 -72 0 0\n1.2 0 0 0 0 0 0 0 0\n"
      "1.3 0 0 1 144 1 144 0 0\n1.4 0 0 1 72 1 72 0 0\n",
      2);
  const SparameterSweep sweep(data, {{{1, 0}}, std::nullopt, std::nullopt});
  std::vector<std::optional<double>> delays;
  SweepPoint point;
  for (std::size_t k = 0; k < sweep.PointCount(); ++k) {
    sweep.Evaluate(k, point);
    delays.push_back(point.values[3]);
  }
  ASSERT_EQ(delays.size(), 5u);
  EXPECT_NEAR(delays[0].value_or(0), 2e-9, 1e-22);
  EXPECT_EQ(delays[1], std::nullopt);
  EXPECT_EQ(delays[2], std::nullopt);
  EXPECT_EQ(delays[3], std::nullopt);
  EXPECT_NEAR(delays[4].value_or(0), 2e-9, 1e-22);
}

// Points evaluated in a run, which hands each point's angle on to its neighbours, come out
// as each point evaluated on its own: from every start, inside a band and beside a point
// without angle.
TEST(SparameterSweep, ARunOfPointsGivesWhatEachPointGivesAlone) {
  const NetworkData data = ReadOrFail(
      "# GHz S MA R 50\n"
      "1.0 0.1 5 1 0 1 0 0 0\n1.1 0.2 7 1 -72 1 -72 0 0\n1.2 0.3 9 0 0 0 0 0 0\n"
      "1.3 0.4 11 1 144 0.5 144 0 0\n1.4 0.5 13 1 72 1 72 0 0\n1.5 0.6 15 1 0 1 0 0 0\n",
      2);
  const SparameterSweep sweep(data, {{}, Band{1.1e9L, 1.4e9L}, std::nullopt});
  ASSERT_EQ(sweep.PointCount(), 4u);
  std::vector<SweepPoint> alone(sweep.PointCount());
  for (std::size_t k = 0; k < alone.size(); ++k)
    sweep.Evaluate(k, alone[k]);
  for (std::size_t first = 0; first < alone.size(); ++first) {
    std::vector<SweepPoint> run(alone.size() - first);
    sweep.Evaluate(first, std::span<SweepPoint>(run));
    for (std::size_t k = 0; k < run.size(); ++k) {
      SCOPED_TRACE(testing::Message() << "run from " << first << ", point " << first + k);
      EXPECT_EQ(run[k].frequency, alone[first + k].frequency);
      EXPECT_EQ(run[k].values, alone[first + k].values);
    }
  }
}

// A sweep that computes only some quantities gives exactly those the full sweep gives, in MA
// and RI data (a magnitude taken as written, or found), and none in the others' places.
TEST(SparameterSweep, ComputesOnlyTheQuantitiesAskedFor) {
  for (const char* option : {"# GHz S MA R 50\n", "# GHz S RI R 50\n"}) {
    const NetworkData data = ReadOrFail(std::string(option) +
                                            "1.0 0.1 0.5 0.9 -0.2 0.9 -0.2 0.3 -0.1\n"
                                            "1.1 0.2 0.7 0.8 -0.5 0.8 -0.5 0.4 0.2\n"
                                            "1.2 0.3 0.9 0.7 -0.9 0.7 -0.9 0.5 0.3\n",
                                        2);
    const std::vector<Quantity> asked = {Quantity::kDecibels, Quantity::kMagnitude,
                                         Quantity::kDegrees};
    const SparameterSweep every(data, {});
    const SparameterSweep some(data, {}, asked);
    const std::vector<SweepColumn> columns = SweepColumns(every.Parameters());
    for (std::size_t k = 0; k < every.PointCount(); ++k) {
      SweepPoint full;
      SweepPoint part;
      every.Evaluate(k, full);
      some.Evaluate(k, part);
      ASSERT_EQ(part.values.size(), full.values.size());
      for (std::size_t i = 0; i < columns.size(); ++i) {
        SCOPED_TRACE(testing::Message() << option << "point " << k << ", " << columns[i].header);
        const bool computed =
            std::find(asked.begin(), asked.end(), columns[i].quantity) != asked.end();
        EXPECT_EQ(part.values[i], computed ? full.values[i] : std::nullopt);
      }
    }
  }
}

TEST(SparameterSweep, OneFrequencyHasNoGroupDelay) {
  const NetworkData data = ReadOrFail("# GHz S MA R 50\n1 0 0 1 0 1 0 0 0\n", 2);
  SweepPoint point;
  SparameterSweep(data, {{{1, 0}}, std::nullopt, std::nullopt}).Evaluate(0, point);
  EXPECT_EQ(point.values[3], std::nullopt);
}

struct NameCase {
  const char* word;
  int ports;
  std::optional<Parameter> parameter;
};

class ParameterNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(ParameterNameTest, FindsTheParameterAndNamesItBack) {
  const NameCase& c = GetParam();
  const std::optional<Parameter> found = FindParameter(c.word, c.ports);
  EXPECT_EQ(found, c.parameter);
  if (found) {
    EXPECT_EQ(ParameterName(*found), "S" + std::string(c.word).substr(1));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Words, ParameterNameTest,
    testing::Values(NameCase{"S21", 2, Parameter{1, 0}}, NameCase{"s12", 2, Parameter{0, 1}},
                    NameCase{"S10_2", 10, Parameter{9, 1}}, NameCase{"S2_10", 10, Parameter{1, 9}},
                    // An underscore only where an index has two digits, and no leading zero.
                    NameCase{"S102", 10, std::nullopt}, NameCase{"S1_2", 10, std::nullopt},
                    NameCase{"S01", 2, std::nullopt}, NameCase{"S31", 2, std::nullopt},
                    NameCase{"S2", 2, std::nullopt}, NameCase{"T21", 2, std::nullopt}),
    [](const testing::TestParamInfo<NameCase>& row) {
      return std::to_string(row.index) + "_" + row.param.word;
    });

// The summary of every parameter over every point.
std::vector<SummaryLine> SummaryOf(const NetworkData& data) {
  const SparameterSweep sweep(data, {});
  SweepSummary summary(sweep.Parameters());
  SweepPoint point;
  for (std::size_t k = 0; k < sweep.PointCount(); ++k) {
    sweep.Evaluate(k, point);
    summary.Add(point);
  }
  return summary.Lines();
}

// Three points of a two-port (v1 order S11 S21 S12 S22), each worked by hand: the worst
// reflection of each port, the range of each transmission, and the network checks. At 3 GHz
// S = [[0, 0], [1, 0.6]], an isolator with gain-free loss: SᴴS = [[1, 0.6], [0.6, 0.36]] has
// the eigenvalues 1.36 and 0, so σ = √1.36 > 1, and |S21 − S12| = 1.
TEST(SweepSummary, FindsTheWorstOfEachQuantityAndChecksTheNetwork) {
  const NetworkData data = ReadOrFail(
      "# GHz S MA R 50\n"
      "1 0.5 0 0.5 0 0.5 0 0.2 0\n"
      "2 0.2 0 1 0 1 0 0 0\n"
      "3 0 0 1 0 0 0 0.6 0\n",
      2);
  struct Expected {
    std::string subject;
    std::string_view quantity;
    double value;
    long double frequency;
  };
  const std::vector<Expected> expected{
      {"S11", "largest VSWR", 3, 1e9L},  // |S11| = 0.5
      {"S11", "smallest return loss", 6.0205999132796239, 1e9L},
      {"S12", "smallest dB", -kInf, 3e9L},
      {"S12", "largest dB", 0, 2e9L},
      {"S21", "smallest dB", -6.0205999132796239, 1e9L},
      {"S21", "largest dB", 0, 2e9L},    // the first of two points at 0 dB
      {"S22", "largest VSWR", 4, 3e9L},  // |S22| = 0.6
      {"S22", "smallest return loss", 4.4369749923271273, 3e9L},
      {"network", "largest singular value", 1.1661903789690601, 3e9L},
      {"network", "largest |Sij - Sji|", 1, 3e9L},
  };
  const std::vector<SummaryLine> lines = SummaryOf(data);
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "line " << i);
    EXPECT_EQ(lines[i].subject, expected[i].subject);
    EXPECT_EQ(lines[i].quantity, expected[i].quantity);
    ASSERT_TRUE(lines[i].value.has_value());
    if (std::isfinite(expected[i].value)) {
      EXPECT_NEAR(*lines[i].value, expected[i].value, 4e-15);
    } else {
      EXPECT_EQ(*lines[i].value, expected[i].value);
    }
    EXPECT_EQ(lines[i].frequency, expected[i].frequency);
  }
  EXPECT_EQ(lines[8].verdict, std::optional<bool>(false));  // not passive
  EXPECT_EQ(lines[9].verdict, std::optional<bool>(false));  // not reciprocal
}

// An active port has no VSWR, which makes it the worst there is.
TEST(SweepSummary, AnActivePortIsTheWorstVswr) {
  const NetworkData data = ReadOrFail("# GHz S MA R 50\n1 0.5 0\n2 1.5 0\n3 0.9 0\n", 1);
  const SummaryLine worst = SummaryOf(data)[0];
  EXPECT_EQ(worst.value, std::optional<double>(kInf));
  EXPECT_EQ(worst.frequency, 2e9L);
}

// Each line's text as the command line and the toolbox write it: aligned over the lines, or
// with two blanks alone; a quantity no point gave is "none", a network check ends in its verdict.
TEST(SweepSummary, WritesEachLineAsText) {
  const NetworkData data = ReadOrFail("# GHz S MA R 50\n1 0.5 0\n2 0.2 0\n", 1);
  const std::vector<SummaryLine> lines = SummaryOf(data);
  const ResultFormat numbers = ResultFormat::WithSignificantDigits(4).value();
  const SummaryAlignment aligned = AlignmentOf(lines);
  EXPECT_EQ(SummaryLineText(lines[0], numbers, aligned),
            "S11      largest VSWR            3.000  at 1000000000 Hz");
  EXPECT_EQ(SummaryLineText(lines[0], numbers), "S11  largest VSWR  3.000  at 1000000000 Hz");
  EXPECT_EQ(SummaryLineText(lines[2], numbers),
            "network  largest singular value  0.5000  at 1000000000 Hz  passive: yes");
  SummaryLine unknown = lines[3];
  unknown.value.reset();
  unknown.verdict = false;
  EXPECT_EQ(SummaryLineText(unknown, numbers),
            "network  largest |Sij - Sji|  none  reciprocal: no");
}

}  // namespace
}  // namespace ombrix::sweeps
