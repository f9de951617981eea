// The power an antenna radiates: EIRP = P − loss + G [dBi] from a transmitter's power P through
// a loss to an antenna of gain G, the ERP against a half-wave dipole (EIRP − 2.15 dB), and at a
// distance d in the far field the electric field √(30·EIRP [W]) / d and the power density
// EIRP / (4π·d²).
//
//   30 dBm, no loss, 0 dBi, at 3 m:  EIRP 1 W, ERP 27.85 dBm, 1.826 V/m = 125.2 dBuV/m,
//                                    8.842E-3 W/m2
#pragma once

#include <array>
#include <optional>

#include "arithmetic/level_units.h"

namespace ombrix {

enum EirpRow : int {
  kEirpDbmRow,
  kEirpDbwRow,
  kEirpWattRow,
  kErpDbmRow,
  kErpWattRow,
  // With a distance only:
  kElectricFieldRow,
  kElectricFieldDbRow,
  kPowerDensityRow,
};
inline constexpr int kEirpRowCount = 8;
inline constexpr int kEirpRowCountWithoutDistance = 5;

// The units a transmitter's power is given in, in the order the lists offer them.
inline constexpr std::array<LevelUnit, 4> kPowerUnits{kDbm, kDbW, kMilliwatt, kWatt};

// A half-wave dipole's gain over an isotropic antenna, in dB: the double an entry of 2.15 reads
// as, so that an antenna of 2.15 dBi has an ERP of exactly its transmitter's power.
inline constexpr long double kDipoleGainDbi = 2.15;

// A power given in dBm, dBW, mW or W (a LevelUnit) in dBm; no power at all is −∞ dBm.
long double PowerInDbm(int powerUnit, long double value);
// The power of `dbm` in W; −∞ dBm is 0 W.
long double WattsOfDbm(long double dbm);

// EIRP [dBm] = power [dBm] − loss [dB] + gain [dBi].
long double Eirp(long double powerDbm, long double lossDb, long double gainDbi);

// The rows of an EIRP, the last three only at a distance in m; each rounded once to double,
// nothing where its computation fails.
using EirpRowValues = std::array<std::optional<double>, kEirpRowCount>;
EirpRowValues EirpRows(long double eirpDbm, std::optional<long double> distance);

}  // namespace ombrix
