// Resistive pads against values worked from the textbook formulas (mpmath, 40 digits), and
// the attenuation and return loss of pads of rounded resistors against a separate circuit
// analysis: the product of the ABCD matrices of the resistors, S21 = 2/(A + B/Z + C·Z + D).
#include "arithmetic/attenuator_pad.h"

#include <cmath>
#include <ostream>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "arithmetic/float_model.h"
#include "arithmetic/preferred_values.h"
#include "tests/arithmetic/extended_expectations.h"

namespace ombrix {
namespace {

// A whole attenuation in dB and the exact resistors of the Pi and T pads that give it between 50
// and 50 ohms.
struct PadCase {
  long double attenuationDb;
  long double piShunt;
  long double piSeries;
  long double tSeries;
  long double tShunt;
};

class PadResistorsTest : public testing::TestWithParam<PadCase> {};

TEST_P(PadResistorsTest, MatchFiftyOhms) {
  const PadCase& c = GetParam();
  const PadResistors pi = PadOfAttenuation(PadForm::kPiPad, c.attenuationDb, 50);
  const PadResistors t = PadOfAttenuation(PadForm::kTPad, c.attenuationDb, 50);
  // The resistors must match the 40-digit references to within 1e-13 ohm.
  EXPECT_PRED3(Within, pi.shunt, c.piShunt, 1e-13L);
  EXPECT_PRED3(Within, pi.series, c.piSeries, 1e-13L);
  EXPECT_PRED3(Within, t.series, c.tSeries, 1e-13L);
  EXPECT_PRED3(Within, t.shunt, c.tShunt, 1e-13L);
  // The exact resistors give the attenuation asked for and a perfect match.
  for (const auto& [form, pad] : {std::pair{PadForm::kPiPad, pi}, std::pair{PadForm::kTPad, t}}) {
    // Putting the exact resistors back must return the attenuation to within 1e-15 dB; a return
    // loss above 150 dB is a match limited only by rounding.
    EXPECT_PRED3(Within, PadAttenuation(form, pad, 50), c.attenuationDb, 1e-15L);
    EXPECT_GT(PadReturnLoss(form, pad, 50), 150);
  }
}

INSTANTIATE_TEST_SUITE_P(Attenuations, PadResistorsTest,
                         testing::Values(PadCase{3, 292.40217964026808619L, 17.614794005965409784L,
                                                 8.5498678671809503291L, 141.92615588654356793L},
                                         PadCase{6, 150.47602375372451826L, 37.351877033540182909L,
                                                 16.61394245831220715L, 66.931040647706155554L},
                                         PadCase{10, 96.247529557426437022L, 71.15124735378853497L,
                                                 25.9746926647957852L, 35.136418446315325911L},
                                         // K = 10: Pi 50·11/9 and 50·99/20, T 50·9/11 and 50·20/99.
                                         PadCase{20, 61.111111111111111111L, 247.5L,
                                                 40.909090909090909091L, 10.10101010101010101L}),
                         [](const testing::TestParamInfo<PadCase>& row) {
                           // Cases are named by their whole attenuation, "3dB" to "20dB", which
                           // keeps each name distinct.
                           return std::to_string(static_cast<int>(row.param.attenuationDb)) + "dB";
                         });

// Resistors rounded to a series, and what they make of the pad between 50 and 50 ohms.
struct RoundedPadCase {
  const char* name;
  PadForm form;
  ResistorSeries series;
  long double attenuationDb;  // asked for
  long double shunt;          // rounded
  long double series_;
  // The series resistor is `series_`, as `series` already names the resistor series.
  long double attenuation;  // that the rounded resistors give
  long double returnLoss;

  // Failure messages then show the case's name rather than the bytes of the struct.
  friend void PrintTo(const RoundedPadCase& c, std::ostream* os) { *os << c.name; }
};

class RoundedPadTest : public testing::TestWithParam<RoundedPadCase> {};

TEST_P(RoundedPadTest, GivesTheAttenuationAndMatchOfItsResistors) {
  const RoundedPadCase& c = GetParam();
  const PadResistors exact = PadOfAttenuation(c.form, c.attenuationDb, 50);
  // Both resistors are rounded on their own: for pi_20_dB_e24 the exact 61.11 and 247.5 ohms
  // become 62 and 240, as 62 / 61.11 = 1.0145 beats 61.11 / 56 = 1.091, and 247.5 / 240 = 1.031
  // beats 270 / 247.5 = 1.091.
  const PadResistors rounded{NearestPreferredValue(c.series, exact.shunt),
                             NearestPreferredValue(c.series, exact.series)};
  EXPECT_PRED3(Within, rounded.shunt, c.shunt, 1e-15L);
  EXPECT_PRED3(Within, rounded.series, c.series_, 1e-15L);
  // The references are given to about ten digits, so 1e-8 is the tolerance for the rounded pads'
  // attenuation and return loss.
  EXPECT_PRED3(Within, PadAttenuation(c.form, rounded, 50), c.attenuation, 1e-8L);
  EXPECT_PRED3(Within, PadReturnLoss(c.form, rounded, 50), c.returnLoss, 1e-8L);
}

INSTANTIATE_TEST_SUITE_P(
    Series, RoundedPadTest,
    testing::Values(RoundedPadCase{"pi_3_dB_e24", PadForm::kPiPad, ResistorSeries::kE24, 3, 300, 18,
                                   2.994643199L, 44.57826812L},
                    RoundedPadCase{"pi_6_dB_e24", PadForm::kPiPad, ResistorSeries::kE24, 6, 150, 36,
                                   5.90400904L, 43.40523431L},
                    RoundedPadCase{"pi_10_dB_e24", PadForm::kPiPad, ResistorSeries::kE24, 10, 100,
                                   68, 9.62885257L, 49.62885257L},
                    RoundedPadCase{"pi_20_dB_e24", PadForm::kPiPad, ResistorSeries::kE24, 20, 62,
                                   240, 19.68000289L, 49.39587768L},
                    RoundedPadCase{"t_3_dB_e24", PadForm::kTPad, ResistorSeries::kE24, 3, 150, 8.2L,
                                   2.859146142L, 57.67682926L},
                    RoundedPadCase{"t_6_dB_e24", PadForm::kTPad, ResistorSeries::kE24, 6, 68, 16,
                                   5.847727846L, 45.84772785L},
                    RoundedPadCase{"t_10_dB_e24", PadForm::kTPad, ResistorSeries::kE24, 10, 36, 27,
                                   10.06748986L, 36.43261781L},
                    RoundedPadCase{"t_20_dB_e24", PadForm::kTPad, ResistorSeries::kE24, 20, 10, 39,
                                   19.73633009L, 33.75926856L},
                    RoundedPadCase{"pi_6_dB_e96", PadForm::kPiPad, ResistorSeries::kE96, 6, 150,
                                   37.4L, 6.012875689L, 67.03592614L},
                    RoundedPadCase{"pi_10_dB_e96", PadForm::kPiPad, ResistorSeries::kE96, 10, 95.3L,
                                   71.5L, 10.06692509L, 53.84226002L},
                    RoundedPadCase{"t_3_dB_e96", PadForm::kTPad, ResistorSeries::kE96, 3, 143,
                                   8.45L, 2.971493342L, 64.56909982L},
                    RoundedPadCase{"t_20_dB_e96", PadForm::kTPad, ResistorSeries::kE96, 20, 10.2L,
                                   41.2L, 19.98117722L, 48.57581409L}),
    [](const testing::TestParamInfo<RoundedPadCase>& row) { return row.param.name; });

TEST(PreferredValueTest, RoundsByRatioAcrossDecades) {
  struct Rounding {
    ResistorSeries series;
    long double ohms;
    long double nearest;
  };
  // The boundary between two neighbours is their geometric mean, so rounding compares ratios, not
  // differences.
  for (const Rounding& r : {
           Rounding{ResistorSeries::kE24, 37.35L, 36},  // 37.35/36 = 1.0375 < 39/37.35 = 1.0442
           Rounding{ResistorSeries::kE24, 9.6L, 10},    // 9.6/9.1 = 1.055 > 10/9.6 = 1.042
           Rounding{ResistorSeries::kE24, 9.5L, 9.1L},  // √(9.1 · 10) = 9.539
           Rounding{ResistorSeries::kE24, 1000, 1000},
           Rounding{ResistorSeries::kE24, 0.047L, 0.047L},
           Rounding{ResistorSeries::kE24, 2.2e6L, 2.2e6L},
           Rounding{ResistorSeries::kE96, 37.35L, 37.4L},
           Rounding{ResistorSeries::kE96, 987, 976},  // √(976 · 1000) = 987.93
           Rounding{ResistorSeries::kE96, 988, 1000},
           Rounding{ResistorSeries::kE96, 1e-3L, 1e-3L},
           Rounding{ResistorSeries::kExact, 37.35L, 37.35L},
       }) {
    EXPECT_EQ(NearestPreferredValue(r.series, r.ohms), r.nearest) << r.ohms;
  }
}

// Through every decade from 10 mΩ to 1 GΩ: each value of the series is its own nearest value,
// and just below and above the geometric mean of two neighbours lie the lower and the upper.
TEST(PreferredValueTest, FindsEveryValueAndEveryMidpointInEveryDecade) {
  // Each list ends with the first value of the next decade, so the last pair's midpoint is tested
  // too.
  const std::vector<int> e24{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30, 33,
                             36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91, 100};
  const std::vector<int> e96{100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137,
                             140, 143, 147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191,
                             196, 200, 205, 210, 215, 221, 226, 232, 237, 243, 249, 255, 261, 267,
                             274, 280, 287, 294, 301, 309, 316, 324, 332, 340, 348, 357, 365, 374,
                             383, 392, 402, 412, 422, 432, 442, 453, 464, 475, 487, 499, 511, 523,
                             536, 549, 562, 576, 590, 604, 619, 634, 649, 665, 681, 698, 715, 732,
                             750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976, 1000};
  // A relative tolerance of 1e-18 absorbs the rounding of pow and of the products in long double.
  const auto near = [](long double actual, long double expected) {
    return std::fabs(actual - expected) <= expected * 1e-18L;
  };
  for (const auto& [series, values, digits] :
       {std::tuple{ResistorSeries::kE24, e24, 1}, std::tuple{ResistorSeries::kE96, e96, 2}}) {
    // `digits` shifts the decades so both series start at 10·10^-3 = 100·10^-4 = 0.01 ohm and end
    // at 100·10^8 = 1000·10^7 = 10^10 ohms.
    for (int decade = -2 - digits; decade <= 9 - digits; ++decade) {
      const long double unit = std::pow(10.0L, decade);
      for (std::size_t i = 0; i + 1 < values.size(); ++i) {
        const long double lower = values[i] * unit;
        const long double upper = values[i + 1] * unit;
        const long double middle = std::sqrt(lower * upper);
        EXPECT_PRED2(near, NearestPreferredValue(series, lower), lower) << lower;
        // A relative step of 1e-12 on either side of the midpoint must give the lower and the
        // upper value.
        EXPECT_PRED2(near, NearestPreferredValue(series, middle * (1 - 1e-12L)), lower) << lower;
        EXPECT_PRED2(near, NearestPreferredValue(series, middle * (1 + 1e-12L)), upper) << upper;
      }
    }
  }
}

TEST(PreferredValueTest, HasNoneForWhatIsNoResistance) {
  // Zero, negative, infinite and NaN resistances each throw EInvalidOp.
  for (const long double ohms : {0.0L, -47.0L, static_cast<long double>(INFINITY), std::nanl("")})
    EXPECT_THROW(NearestPreferredValue(ResistorSeries::kE24, ohms), EInvalidOp) << ohms;
}

TEST(MinimumLossPadTest, MatchesSeventyFiveToFiftyOhms) {
  // √(75·25) = 43.30, 50·√3 = 86.60, 20·log10(√1.5 + √0.5) = 5.7195 dB.
  EXPECT_PRED3(Within, MinimumLossSeries(75, 50), 43.301270189221932338L, 1e-16L);
  EXPECT_PRED3(Within, MinimumLossShunt(75, 50), 86.602540378443864676L, 1e-16L);
  // The loss depends only on the ratio of the impedances, 75 / 50 = 1.5.
  EXPECT_PRED3(Within, MinimumLoss(75, 50), 5.7194754753335939583L, 1e-17L);
  // 600 to 50 ohms: 574.46, 52.22, 16.626 dB.
  EXPECT_PRED3(Within, MinimumLoss(600, 50), 16.625524428959726517L, 1e-16L);
}

TEST(MinimumLossPadTest, NeedsALowerImpedance) {
  // Equal impedances divide by zero in the shunt resistor, and a first impedance below the second
  // has no pad: the first must be the higher.
  EXPECT_THROW(MinimumLossShunt(50, 50), EZeroDivide);
  EXPECT_THROW(MinimumLoss(50, 75), EInvalidOp);
}

}  // namespace
}  // namespace ombrix
