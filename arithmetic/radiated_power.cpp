/*
 * Converts a transmitter's power to dBm and fills the rows of an EIRP: dBm, dBW, W, the ERP, and
 * at a distance the field and the power density. Guarded computes each row in extended precision
 * and rounds it once, so a failing row stays empty without stopping the others. The distance rows
 * also need the watts to exist.
 */
#include "arithmetic/radiated_power.h"

#include <cmath>
#include <cstddef>

#include "arithmetic/arc_tangent.h"
#include "arithmetic/field_strength.h"
#include "arithmetic/float_model.h"
#include "arithmetic/level_units.h"
#include "arithmetic/power_of_ten.h"

namespace ombrix {
namespace {

template <typename Row>
void Guarded(EirpRowValues& rows, EirpRow row, Row&& value) {
  rows[static_cast<std::size_t>(row)] = ValueOrNothing([&] { return RoundToDouble(value()); });
}

long double DbmOfWatts(long double watts) {
  return Add(Mul(10, Log10(watts, LogOfZero::kIsMinusInfinity)), 30);
}

}  // namespace

long double PowerInDbm(int powerUnit, long double value) {
  switch (powerUnit) {
    case kDbW:
      // 1 W is 1000 mW, so dBW becomes dBm by adding 30.
      return Add(value, 30);
    case kMilliwatt:
      // 0 mW gives −∞ dBm instead of failing.
      return Mul(10, Log10(value, LogOfZero::kIsMinusInfinity));
    case kWatt:
      return DbmOfWatts(value);
    default:
      return value;  // dBm
  }
}

long double WattsOfDbm(long double dbm) {
  // −∞ dBm is caught first, because the exponent (−∞ − 30)/10 would be infinite, and PowerOfTen
  // raises EInvalidOp for that.
  if (std::isinf(dbm) && dbm < 0) return 0;
  return PowerOfTen(Div(Sub(dbm, 30), 10));
}

long double Eirp(long double powerDbm, long double lossDb, long double gainDbi) {
  return Add(Sub(powerDbm, lossDb), gainDbi);
}

EirpRowValues EirpRows(long double eirpDbm, std::optional<long double> distance) {
  EirpRowValues rows;
  Guarded(rows, kEirpDbmRow, [&] { return eirpDbm; });
  Guarded(rows, kEirpDbwRow, [&] { return Sub(eirpDbm, 30); });
  const std::optional<long double> watts = ValueOrNothing([&] { return WattsOfDbm(eirpDbm); });
  if (watts) Guarded(rows, kEirpWattRow, [&] { return *watts; });
  Guarded(rows, kErpDbmRow, [&] { return Sub(eirpDbm, kDipoleGainDbi); });
  Guarded(rows, kErpWattRow, [&] { return WattsOfDbm(Sub(eirpDbm, kDipoleGainDbi)); });
  if (!distance || !watts) return rows;
  const std::optional<long double> field =
      ValueOrNothing([&] { return Div(Sqrt(Mul(30, *watts)), *distance); });
  if (field) {
    Guarded(rows, kElectricFieldRow, [&] { return *field; });
    Guarded(rows, kElectricFieldDbRow,
            [&] { return FieldValue(kVoltPerMeter, kDbuVPerMeter, *field, kFreeSpaceImpedance); });
  }
  // The power density needs only the watts, so it is filled even where the field failed.
  Guarded(rows, kPowerDensityRow,
          [&] { return Div(*watts, Mul(Mul(4 * kPi, *distance), *distance)); });
  return rows;
}

}  // namespace ombrix
