// A wave's frequency, wavelength and period where it travels at v = c·VF on a line or
// v = c / √εr in a medium, c = 299792458 m/s; a wavelength λ stands for the frequency v / λ.
//
//   2.4 GHz in free space:  λ = 124.9 mm, λ/2 = 62.46 mm, λ/4 = 31.23 mm, T = 416.7 ps
//   100 MHz at VF 0.66:     λ = 1.979 m          3 m in free space: 99.93 MHz
#pragma once

#include <array>
#include <optional>

namespace ombrix {

enum WaveRow : int {
  kWaveFrequencyRow,
  kWavelengthRow,
  kHalfWavelengthRow,
  kQuarterWavelengthRow,
  kPeriodRow,
};
inline constexpr int kWaveRowCount = 5;

// The velocity in m/s of a wave on a line of velocity factor `factor`, and in a medium of
// relative permittivity `permittivity`.
long double VelocityOfFactor(long double factor);
long double VelocityInMedium(long double permittivity);

// Each row rounded once to double; nothing where its computation fails.
using WaveRowValues = std::array<std::optional<double>, kWaveRowCount>;
WaveRowValues WaveRowsOfFrequency(long double frequency, long double velocity);
WaveRowValues WaveRowsOfWavelength(long double wavelength, long double velocity);

}  // namespace ombrix
