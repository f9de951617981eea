// Thermal noise k·T·B and the forms of a noise figure, against values worked from the
// definitions with k = 1.380649e-23 J/K and T0 = 290 K (mpmath or Python's decimal module,
// 40 digits).
#include "arithmetic/thermal_noise.h"

#include <cmath>

#include <gtest/gtest.h>

#include "arithmetic/float_model.h"
#include "tests/arithmetic/extended_expectations.h"

namespace ombrix {
namespace {

TEST(ThermalNoiseTest, IsMinus174DbmPerHertzAt290Kelvin) {
  EXPECT_PRED3(Within, PowerInDbm(ThermalNoisePower(290, 1)), -173.97518719422810442L, 1e-15L);
  // k·T0 = 4.0038821e-21 W exactly, so 1 MHz holds 4.0038821e-15 W, −113.975 dBm.
  EXPECT_PRED3(Within, ThermalNoisePower(290, 1e6), 4.0038821e-15L, 1e-30L);
  EXPECT_PRED3(Within, PowerInDbm(ThermalNoisePower(290, 1e6)), -113.97518719422810442L, 1e-15L);
  // 300 K in 25 kHz: 1.03548675e-16 W.
  EXPECT_PRED3(Within, PowerInDbm(ThermalNoisePower(300, 25e3)), -129.84855453930066482L, 1e-15L);
}

TEST(ThermalNoiseTest, TheFloorAddsTheReceiversNoiseTemperatureToTheSources) {
  // 10·log10(k·(T + Te)·B / 1 mW), worked with Python's decimal module to 40 digits.
  struct Floor {
    const char* name;
    long double source;
    long double noiseTemperature;
    long double bandwidth;
    long double dbm;
  };
  for (const Floor& floor :
       {Floor{"NF 3 dB from a source at 50 K", 50, 288.62607134097508439L, 1e6L,
              -113.30196325262859504L},
        Floor{"NF 3 dB from a source at T0: kT0B + NF", 290, 288.62607134097508439L, 1e6L,
              -110.97518719422810442L},
        Floor{"Te 75 K from a source at 10 K", 10, 75, 25e3L, -135.32557782935436186L},
        Floor{"F = 2 from a source at 1000 K", 1000, 290, 1, -167.49327007022517565L}}) {
    EXPECT_PRED3(Within,
                 PowerInDbm(NoiseFloorPower(floor.source, floor.noiseTemperature, floor.bandwidth)),
                 floor.dbm, 1e-15L)
        << floor.name;
  }
  // k·85 K·25 kHz exactly.
  EXPECT_PRED3(Within, NoiseFloorPower(10, 75, 25e3L), 2.933879125e-17L, 1e-32L);
}

TEST(ThermalNoiseTest, NothingAtAllIsMinusInfinityDbm) {
  EXPECT_EQ(PowerInDbm(0), -INFINITY);
  EXPECT_EQ(PowerInDbm(1e-3L), 0);
}

TEST(NoiseFigureTest, ItsThreeFormsAgree) {
  struct Forms {
    long double figureDb;
    long double factor;
    long double kelvins;
  };
  for (const Forms& forms :
       {Forms{3, 1.9952623149688796014L, 288.62607134097508439L},
        Forms{3.0102999566398119521L, 2, 290},
        Forms{0.99894866557518618528L, 1.2586206896551724138L, 75}, Forms{0, 1, 0}}) {
    EXPECT_PRED3(Within, NoiseFactorOfFigure(forms.figureDb), forms.factor, 1e-17L);
    EXPECT_PRED3(Within, NoiseFigureOfFactor(forms.factor), forms.figureDb, 1e-17L);
    EXPECT_PRED3(Within, NoiseTemperatureOfFactor(forms.factor), forms.kelvins, 1e-15L);
    EXPECT_PRED3(Within, NoiseFactorOfTemperature(forms.kelvins), forms.factor, 1e-17L);
  }
}

TEST(NoiseFigureTest, AFactorOfZeroHasNoFigure) {
  EXPECT_THROW(NoiseFigureOfFactor(0), EZeroDivide);
}

}  // namespace
}  // namespace ombrix
