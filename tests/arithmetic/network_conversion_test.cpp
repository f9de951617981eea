// Network parameters to S, S to Z and renormalisation, against S worked by hand from the
// definitions of each network (two-port values from the series and shunt circuits and the
// even and odd modes of a symmetric network). Each network appears in more than one form.
#include "arithmetic/network_conversion.h"

#include <cmath>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "arithmetic/float_model.h"
#include "tests/arithmetic/extended_expectations.h"

namespace ombrix {
namespace {

enum class Form { kImpedance, kAdmittance, kHybrid, kInverseHybrid };

struct ConversionCase {
  const char* name;
  Form form;
  ComplexMatrix parameters;
  std::vector<long double> references;
  ComplexMatrix scattering;

  friend void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.name; }
};

ComplexMatrix ScatteringOf(const ConversionCase& c) {
  switch (c.form) {
    case Form::kImpedance:
      return ScatteringOfImpedance(c.parameters, c.references);
    case Form::kAdmittance:
      return ScatteringOfAdmittance(c.parameters, c.references);
    case Form::kHybrid:
      return ScatteringOfHybrid(c.parameters, c.references);
    default:
      return ScatteringOfInverseHybrid(c.parameters, c.references);
  }
}

class NetworkConversionTest : public testing::TestWithParam<ConversionCase> {};

TEST_P(NetworkConversionTest, GivesTheScatteringWorkedByHand) {
  const ConversionCase& c = GetParam();
  ExpectMatrixNear(ScatteringOf(c), c.scattering, 1e-18L);
}

// Two-ports symmetric in their ports: S = [[a, b], [b, a]].
ComplexMatrix Symmetric(Complex a, Complex b) {
  return MatrixOf(2, {a, b, b, a});
}

// A series resistor of 25 Ω between ports of 50 and 75 Ω: S11 = (R + r2 − r1)/(R + r1 + r2) =
// 1/3, S22 = (R + r1 − r2)/(R + r1 + r2) = 0, S21 = 2·sqrt(r1·r2)/(R + r1 + r2) = sqrt(2/3).
const long double kRootOfTwoThirds = 0.816496580927726032732428024901963797L;
const ComplexMatrix kSeriesBetween50And75 =
    MatrixOf(2, {{1.0L / 3, 0}, {kRootOfTwoThirds, 0}, {kRootOfTwoThirds, 0}, {0, 0}});
const std::vector<long double> k50And75 = {50, 75};
const std::vector<long double> k50 = {50, 50};

INSTANTIATE_TEST_SUITE_P(
    Cases, NetworkConversionTest,
    testing::Values(
        // Z = 75 Ω at 50 Ω: (75 − 50)/(75 + 50)
        ConversionCase{"OnePortOf75Ohms",
                       Form::kImpedance,
                       MatrixOf(1, {{75, 0}}),
                       {50},
                       MatrixOf(1, {{0.2L, 0}})},
        // a shunt resistor R = 25 Ω: S11 = −r/(2R + r) = −1/2, S21 = 2R/(2R + r) = 1/2
        ConversionCase{"ShuntResistorAsZ", Form::kImpedance, Symmetric({25, 0}, {25, 0}), k50,
                       Symmetric({-0.5L, 0}, {0.5L, 0})},
        ConversionCase{"ShuntResistorAsH", Form::kHybrid,
                       MatrixOf(2, {{0, 0}, {1, 0}, {-1, 0}, {1.0L / 25, 0}}), k50,
                       Symmetric({-0.5L, 0}, {0.5L, 0})},
        ConversionCase{"ShuntResistorAsG", Form::kInverseHybrid,
                       MatrixOf(2, {{1.0L / 25, 0}, {-1, 0}, {1, 0}, {0, 0}}), k50,
                       Symmetric({-0.5L, 0}, {0.5L, 0})},
        // a matched 6 dB T attenuator, arms 50/3 Ω and shunt 200/3 Ω: S = [[0, 1/2], [1/2, 0]]
        ConversionCase{"AttenuatorAsZ", Form::kImpedance,
                       Symmetric({250.0L / 3, 0}, {200.0L / 3, 0}), k50,
                       Symmetric({0, 0}, {0.5L, 0})},
        // Y = Z⁻¹: determinant (250² − 200²)/9 = 2500
        ConversionCase{"AttenuatorAsY", Form::kAdmittance,
                       Symmetric({1.0L / 30, 0}, {-2.0L / 75, 0}), k50,
                       Symmetric({0, 0}, {0.5L, 0})},
        // a series resistor R = 50 Ω: S11 = R/(R + 2r) = 1/3, S21 = 2r/(R + 2r) = 2/3
        ConversionCase{"SeriesResistorAsY", Form::kAdmittance,
                       Symmetric({1.0L / 50, 0}, {-1.0L / 50, 0}), k50,
                       Symmetric({1.0L / 3, 0}, {2.0L / 3, 0})},
        ConversionCase{"SeriesResistorAsH", Form::kHybrid,
                       MatrixOf(2, {{50, 0}, {1, 0}, {-1, 0}, {0, 0}}), k50,
                       Symmetric({1.0L / 3, 0}, {2.0L / 3, 0})},
        // a series reactance j50 Ω: S11 = j50/(100 + j50) = 0.2 + 0.4j, S21 = 100/(100 + j50)
        ConversionCase{"SeriesReactanceAsY", Form::kAdmittance,
                       Symmetric({0, -1.0L / 50}, {0, 1.0L / 50}), k50,
                       Symmetric({0.2L, 0.4L}, {0.8L, -0.4L})},
        ConversionCase{"SeriesReactanceAsH", Form::kHybrid,
                       MatrixOf(2, {{0, 50}, {1, 0}, {-1, 0}, {0, 0}}), k50,
                       Symmetric({0.2L, 0.4L}, {0.8L, -0.4L})},
        ConversionCase{"SeriesResistorBetween50And75AsY", Form::kAdmittance,
                       Symmetric({1.0L / 25, 0}, {-1.0L / 25, 0}), k50And75, kSeriesBetween50And75},
        ConversionCase{"SeriesResistorBetween50And75AsH", Form::kHybrid,
                       MatrixOf(2, {{25, 0}, {1, 0}, {-1, 0}, {0, 0}}), k50And75,
                       kSeriesBetween50And75},
        ConversionCase{"SeriesResistorBetween50And75AsG", Form::kInverseHybrid,
                       MatrixOf(2, {{0, 0}, {-1, 0}, {1, 0}, {25, 0}}), k50And75,
                       kSeriesBetween50And75}));

// Loads equal to their ports' references reflect nothing at all, not a rounding's worth.
TEST(ScatteringOfImpedance, MatchedLoadsReflectExactlyNothing) {
  EXPECT_EQ(ScatteringOfImpedance(MatrixOf(1, {{50, 0}}), {50}), MatrixOf(1, {{0, 0}}));
  EXPECT_EQ(ScatteringOfImpedance(MatrixOf(2, {{50, 0}, {0, 0}, {0, 0}, {75, 0}}), {50, 75}),
            MatrixOf(2, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}));
  EXPECT_EQ(ScatteringOfAdmittance(MatrixOf(1, {{0.02L, 0}}), {50}), MatrixOf(1, {{0, 0}}));
}

TEST(ImpedanceOfScattering, TurnsSBackIntoOhms) {
  ExpectMatrixNear(ImpedanceOfScattering(MatrixOf(1, {{0.2L, 0}}), {50}), MatrixOf(1, {{75, 0}}),
                   1e-16L);
  ExpectMatrixNear(ImpedanceOfScattering(Symmetric({0, 0}, {0.5L, 0}), k50),
                   Symmetric({250.0L / 3, 0}, {200.0L / 3, 0}), 1e-16L);
}

TEST(ImpedanceOfScattering, RefusesANetworkWithoutImpedances) {
  EXPECT_THROW(ImpedanceOfScattering(Symmetric({0, 0}, {1, 0}), k50), EZeroDivide);  // through
  EXPECT_THROW(ImpedanceOfScattering(MatrixOf(1, {{1, 0}}), {50}), EZeroDivide);     // open
}

struct RenormalisationCase {
  const char* name;
  ComplexMatrix scattering;
  std::vector<long double> references;
  long double z0;
  ComplexMatrix renormalised;

  friend void PrintTo(const RenormalisationCase& c, std::ostream* os) { *os << c.name; }
};

class RenormalisationTest : public testing::TestWithParam<RenormalisationCase> {};

TEST_P(RenormalisationTest, GivesTheScatteringAtTheNewReference) {
  const RenormalisationCase& c = GetParam();
  ExpectMatrixNear(Renormalized(c.scattering, c.references, c.z0), c.renormalised, 1e-18L);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenormalisationTest,
    testing::Values(
        // a 50 Ω load seen at 75 Ω: (50 − 75)/(50 + 75)
        RenormalisationCase{
            "MatchedLoadTo75", MatrixOf(1, {{0, 0}}), {50}, 75, MatrixOf(1, {{-0.2L, 0}})},
        // a 75 Ω load, S11 = 0.2 at 50 Ω, is matched at 75 Ω
        RenormalisationCase{
            "75OhmLoadTo75", MatrixOf(1, {{0.2L, 0}}), {50}, 75, MatrixOf(1, {{0, 0}})},
        // a through line has no Z but stays a through line at any reference
        RenormalisationCase{"ThroughLineTo75", Symmetric({0, 0}, {1, 0}), k50, 75,
                            Symmetric({0, 0}, {1, 0})},
        // the attenuator at 75 Ω: even mode Z = 150 Ω gives 75/225 = 1/3, odd mode
        // Z = 50/3 Ω gives −175/275 = −7/11; S11 = (1/3 − 7/11)/2, S21 = (1/3 + 7/11)/2
        RenormalisationCase{"AttenuatorTo75", Symmetric({0, 0}, {0.5L, 0}), k50, 75,
                            Symmetric({-5.0L / 33, 0}, {16.0L / 33, 0})},
        // the 25 Ω series resistor between 50 and 75 Ω, seen at 50 Ω on both sides:
        // S11 = R/(R + 100) = 0.2, S21 = 100/(R + 100) = 0.8
        RenormalisationCase{"SeriesResistorTo50", kSeriesBetween50And75, k50And75, 50,
                            Symmetric({0.2L, 0}, {0.8L, 0})}));

}  // namespace
}  // namespace ombrix
