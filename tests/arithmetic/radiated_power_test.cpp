// EIRP = P − loss + G, ERP = EIRP − 2.15 dB, and at a distance d the field √(30·EIRP) / d and the
// power density EIRP / (4π·d²); the references worked to 21 digits apart from the program.
#include "arithmetic/radiated_power.h"

#include <limits>

#include <gtest/gtest.h>

#include "arithmetic/level_units.h"
#include "tests/arithmetic/row_expectations.h"

namespace ombrix {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(RadiatedPower, OneWattAtThreeMetres) {
  // The textbook pair: 1.826 V/m, 125.2 dBuV/m.
  ExpectRows(EirpRows(30, 3), {30, 0, 1, 27.85, 0.60953689724016916039, 1.82574185835055371152,
                               125.228787452803375627, 0.00884194128288307420938});
}

TEST(RadiatedPower, LeavesTheFieldOutWithoutADistance) {
  ExpectRows(EirpRows(38, std::nullopt), {38, 8, 6.30957344480193249434, 35.85,
                                          3.84591782045353566887, kNoValue, kNoValue, kNoValue});
}

TEST(RadiatedPower, NoPowerIsNoFieldAtAll) {
  ExpectRows(EirpRows(-kInfinity, 1), {-kInfinity, -kInfinity, 0, -kInfinity, 0, 0, -kInfinity, 0});
}

TEST(RadiatedPower, AnAntennaOfADipolesGainRadiatesAnErpOfItsInput) {
  // A gain entered as 2.15 is the double 2.15; the ERP takes off exactly what it added.
  const struct {
    long double powerDbm;
    long double lossDb;
    long double erpDbm;
  } cases[] = {{0, 0, 0}, {30, 1, 29}, {-47.5, 0.25, -47.75}};
  for (const auto& c : cases) {
    const EirpRowValues rows = EirpRows(Eirp(c.powerDbm, c.lossDb, 2.15), std::nullopt);
    EXPECT_EQ(rows[kErpDbmRow], static_cast<double>(c.erpDbm)) << c.powerDbm;
  }
}

TEST(RadiatedPower, ReadsEachUnitOfPower) {
  EXPECT_EQ(PowerInDbm(kDbm, 30), 30);
  EXPECT_EQ(PowerInDbm(kDbW, 0), 30);
  EXPECT_DOUBLE_EQ(static_cast<double>(PowerInDbm(kMilliwatt, 100)), 20);
  EXPECT_DOUBLE_EQ(static_cast<double>(PowerInDbm(kWatt, 1)), 30);
  EXPECT_EQ(PowerInDbm(kWatt, 0), -kInfinity);
  // 1 W through a 2 dB cable into 10 dBi.
  EXPECT_DOUBLE_EQ(static_cast<double>(Eirp(PowerInDbm(kWatt, 1), 2, 10)), 38);
}

}  // namespace
}  // namespace ombrix
