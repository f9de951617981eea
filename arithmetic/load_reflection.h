// The reflection of a load R + jX ohms at the end of a line of real impedance Z0,
// Γ = (Z − Z0) / (Z + Z0), and the match it gives, in the rows of the load calculator.
//
//   50 + j50 at 50:  |Γ| = sqrt(0.2) = 0.4472, angle 63.43 deg, VSWR 2.618, return loss 6.990 dB
//   0 + j0 (short):  |Γ| = 1, angle 180 deg;  a matched load has no angle (EInvalidOp)
#pragma once

#include <optional>

namespace ombrix {

enum LoadRow : int {
  kLoadCoefficientRow,  // |Γ|
  kLoadAngleRow,        // the angle of Γ in degrees, from −180 up to 180 inclusive
  kLoadVswrRow,
  kLoadReturnLossRow,        // dB
  kLoadMismatchRow,          // dB
  kLoadReflectedPowerRow,    // %
  kLoadTransmittedPowerRow,  // %
};
inline constexpr int kLoadRowCount = 7;

// The row's value for the load r + jx ohms against z0 ohms, in extended precision:
// |Γ| = sqrt(((r − z0)² + x²) / ((r + z0)² + x²)), the angle atan2(2·x·z0, r² + x² − z0²),
// the other rows from the power shares |Γ|² and 1 − |Γ|² = 4·r·z0 / ((r + z0)² + x²) as the
// reflection rows have them (ReflectionRowOfShares). Raises the failure of the failing step.
long double LoadRowValue(int row, long double r, long double x, long double z0);

// The row's value rounded once to double, or nothing where its computation fails.
std::optional<double> GuardedLoadValue(int row, long double r, long double x, long double z0);

}  // namespace ombrix
