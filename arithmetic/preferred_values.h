// The E24 and E96 series of preferred resistor values (IEC 60063:2015, "Preferred number
// series for resistors and capacitors", tables 1 and 2), and a resistance rounded to the
// nearest value of a series by ratio: of the neighbours a < R < b, a where R/a < b/R.
//
//   E24:  150.48 → 150,  37.35 → 36 (37.35/36 = 1.0375 < 39/37.35 = 1.0442),  9.6 → 10
//   E96:  150.48 → 150,  37.35 → 37.4
#pragma once

namespace ombrix {

enum class ResistorSeries { kExact, kE24, kE96 };

// The value of `series` nearest to `ohms` by ratio; kExact keeps ohms. A value halfway by
// ratio (R² = a·b) goes to the larger one. An ohms of 0 or less, infinite or NaN has no nearest
// value (EInvalidOp); otherwise raises the failure of the failing step.
long double NearestPreferredValue(ResistorSeries series, long double ohms);

}  // namespace ombrix
