/*
 * Computes an antenna's four rows from either its gain or its factor. The missing one is
 * AntennaFactorPlusGain minus the given one, and AntennaRows then fills each row on its own. Each
 * row is guarded apart from the others, so a failure in one row leaves the rest; only a failing
 * factor or gain empties the whole array.
 */
#include "arithmetic/antenna_factor.h"

#include <cstddef>

#include "arithmetic/arc_tangent.h"
#include "arithmetic/float_model.h"
#include "arithmetic/physical_constants.h"
#include "arithmetic/power_of_ten.h"

namespace ombrix {
namespace {

constexpr long double kFourPi = 4 * kPi;

template <typename Row>
void Guarded(AntennaRowValues& rows, AntennaRow row, Row&& value) {
  // value() runs only inside ValueOrNothing, so a failure in it or in the rounding to double
  // leaves just this row empty.
  rows[static_cast<std::size_t>(row)] = ValueOrNothing([&] { return RoundToDouble(value()); });
}

AntennaRowValues AntennaRows(long double frequency, long double factor, long double gainDbi) {
  AntennaRowValues rows;
  Guarded(rows, kAntennaFactorRow, [&] { return factor; });
  Guarded(rows, kAntennaGainRow, [&] { return gainDbi; });
  Guarded(rows, kLinearGainRow, [&] { return PowerOfTen(Div(gainDbi, 10)); });
  Guarded(rows, kEffectiveApertureRow, [&] {
    const long double wavelength = Div(kSpeedOfLight, frequency);
    // At 100 MHz, λ ≈ 2.998 m, so λ²/4π ≈ 0.7152 m², which a linear gain of 1 (0 dBi) leaves as
    // the aperture.
    return Mul(Div(Mul(wavelength, wavelength), kFourPi), PowerOfTen(Div(gainDbi, 10)));
  });
  return rows;
}

}  // namespace

long double AntennaFactorPlusGain(long double frequency, long double impedance) {
  // 10·log10(4π·Z0 / Z) + 20·log10(f / c): apart, neither part leaves the range.
  const long double ofImpedance = Mul(10, Log10(Div(Mul(kFourPi, kFreeSpaceImpedance), impedance)));
  return Add(ofImpedance, Mul(20, Log10(Div(frequency, kSpeedOfLight))));
}

AntennaRowValues AntennaRowsOfGain(long double frequency, long double gainDbi,
                                   long double impedance) {
  const std::optional<long double> factor =
      ValueOrNothing([&] { return Sub(AntennaFactorPlusGain(frequency, impedance), gainDbi); });
  // A failed difference gives every row empty, since no row can be formed without both quantities.
  if (!factor) return {};
  return AntennaRows(frequency, *factor, gainDbi);
}

AntennaRowValues AntennaRowsOfFactor(long double frequency, long double factorDbPerMeter,
                                     long double impedance) {
  const std::optional<long double> gain = ValueOrNothing(
      [&] { return Sub(AntennaFactorPlusGain(frequency, impedance), factorDbPerMeter); });
  if (!gain) return {};
  return AntennaRows(frequency, factorDbPerMeter, *gain);
}

}  // namespace ombrix
