/*
 * Derives a wave's rows from one known quantity: each public function first finds the other
 * quantity as velocity divided by the given one, then WaveRows fills frequency, wavelength, half,
 * quarter and period.
 */
#include "arithmetic/wavelength.h"

#include <cstddef>

#include "arithmetic/float_model.h"
#include "arithmetic/physical_constants.h"

namespace ombrix {
namespace {

template <typename Row>
void Guarded(WaveRowValues& rows, WaveRow row, Row&& value) {
  // The row's index is its WaveRow value; a failure in value() or RoundToDouble empties only that
  // row.
  rows[static_cast<std::size_t>(row)] = ValueOrNothing([&] { return RoundToDouble(value()); });
}

// The rows of a wave whose frequency and wavelength are known.
WaveRowValues WaveRows(long double frequency, long double wavelength) {
  WaveRowValues rows;
  Guarded(rows, kWaveFrequencyRow, [&] { return frequency; });
  Guarded(rows, kWavelengthRow, [&] { return wavelength; });
  Guarded(rows, kHalfWavelengthRow, [&] { return Div(wavelength, 2); });
  Guarded(rows, kQuarterWavelengthRow, [&] { return Div(wavelength, 4); });
  // The period is 1/f: 2.4 GHz gives 416.7 ps.
  Guarded(rows, kPeriodRow, [&] { return Div(1, frequency); });
  return rows;
}

}  // namespace

long double VelocityOfFactor(long double factor) {
  return Mul(kSpeedOfLight, factor);
}

// With εr = 4 the speed halves to 149896229 m/s.
long double VelocityInMedium(long double permittivity) {
  return Div(kSpeedOfLight, Sqrt(permittivity));
}

WaveRowValues WaveRowsOfFrequency(long double frequency, long double velocity) {
  const std::optional<long double> wavelength =
      ValueOrNothing([&] { return Div(velocity, frequency); });
  // Without a wavelength no row can be computed, so all five rows are empty, frequency included.
  if (!wavelength) return {};
  return WaveRows(frequency, *wavelength);
}

WaveRowValues WaveRowsOfWavelength(long double wavelength, long double velocity) {
  const std::optional<long double> frequency =
      ValueOrNothing([&] { return Div(velocity, wavelength); });
  if (!frequency) return {};
  return WaveRows(*frequency, wavelength);
}

}  // namespace ombrix
