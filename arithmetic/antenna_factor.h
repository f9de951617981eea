// An antenna's factor and gain, related by the wavelength λ = c / f and the impedance Z of
// its load: AF = 20·log10(√(4π·Z0 / (Z·G)) / λ) with G the linear gain and Z0 376.730313668
// ohms, so AF [dB/m] + G [dBi] = 10·log10(4π·Z0 / (Z·λ²)) at every frequency. The effective
// aperture is λ²·G / 4π.
//
//   0 dBi at 100 MHz, 50 ohms:   AF 10.23 dB/m, G 1, aperture 0.7152 m2
//   AF 20 dB/m at 1 GHz, 50 ohms: 10.23 dBi, a linear gain of 10.53
#pragma once

#include <array>
#include <optional>

namespace ombrix {

enum AntennaRow : int {
  kAntennaFactorRow,
  kAntennaGainRow,
  kLinearGainRow,
  kEffectiveApertureRow,
};
inline constexpr int kAntennaRowCount = 4;

// AF [dB/m] + G [dBi] = 10·log10(4π·Z0 / (Z·λ²)) at `frequency` in Hz and `impedance` in ohms.
long double AntennaFactorPlusGain(long double frequency, long double impedance);

// Each row rounded once to double; nothing where its computation fails.
using AntennaRowValues = std::array<std::optional<double>, kAntennaRowCount>;
AntennaRowValues AntennaRowsOfGain(long double frequency, long double gainDbi,
                                   long double impedance);
AntennaRowValues AntennaRowsOfFactor(long double frequency, long double factorDbPerMeter,
                                     long double impedance);

}  // namespace ombrix
