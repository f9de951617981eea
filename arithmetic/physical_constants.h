// The physical constants the RF formulas share, in extended precision. c and k are exact by
// the definition of the SI units (2019); µ0 and Z0 = µ0·c are the CODATA 2018 values.
#pragma once

namespace ombrix {

inline constexpr long double kSpeedOfLight = 299792458.0L;           // m/s, exact
inline constexpr long double kBoltzmannConstant = 1.380649e-23L;     // J/K, exact
inline constexpr long double kReferenceNoiseTemperature = 290.0L;    // K, T0
inline constexpr long double kMagneticConstant = 1.25663706212e-6L;  // H/m, µ0
inline constexpr long double kFreeSpaceImpedance = 376.730313668L;   // ohms, µ0·c

}  // namespace ombrix
