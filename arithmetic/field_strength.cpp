#include "arithmetic/field_strength.h"

#include <cstddef>

#include "arithmetic/float_model.h"
#include "arithmetic/power_of_ten.h"

namespace ombrix {
namespace {

enum class Quantity { kElectric, kMagnetic, kFluxDensity, kPowerDensity };

// A unit is its quantity in a linear unit (q = value · scale) or in decibels
// (q = 10^((value − offset) / perDecade)), q in V/m, A/m, T or W/m².
struct FieldUnitForm {
  Quantity quantity;
  bool decibel;
  long double perDecade;  // decibel units: 20 for amplitudes, 10 for powers
  long double offset;     // decibel units: the level of the base unit
  long double scale;      // linear units: the base units in one unit
};

constexpr std::array<FieldUnitForm, kFieldUnitCount> kForms = {{
    {Quantity::kElectric, true, 20, 120, 1},     // dBuV/m
    {Quantity::kElectric, false, 0, 0, 1},       // V/m
    {Quantity::kMagnetic, true, 20, 120, 1},     // dBuA/m
    {Quantity::kMagnetic, false, 0, 0, 1},       // A/m
    {Quantity::kFluxDensity, true, 20, 240, 1},  // dBpT
    {Quantity::kFluxDensity, false, 0, 0, 1},    // T
    {Quantity::kPowerDensity, true, 10, 0, 1},   // dBW/m2
    {Quantity::kPowerDensity, false, 0, 0, 1},   // W/m2
    {Quantity::kPowerDensity, true, 10, 30, 1},  // dBm/m2
    {Quantity::kPowerDensity, false, 0, 0, 10},  // mW/cm2: 1 mW/cm2 = 10 W/m2
}};

const FieldUnitForm& FormOf(int unit) {
  return kForms.at(static_cast<std::size_t>(unit));
}

long double InBaseUnit(const FieldUnitForm& form, long double value) {
  if (form.decibel) return PowerOfTen(Div(Sub(value, form.offset), form.perDecade));
  return form.scale == 1 ? value : Mul(value, form.scale);
}

long double FromBaseUnit(const FieldUnitForm& form, long double base) {
  if (form.decibel) {
    return Add(Mul(form.perDecade, Log10(base, LogOfZero::kIsMinusInfinity)), form.offset);
  }
  return form.scale == 1 ? base : Div(base, form.scale);
}

// E from the quantity q: E = H·Z0, E = B / µ0 · Z0, E = sqrt(S·Z0).
long double ElectricField(Quantity quantity, long double q, long double z0) {
  switch (quantity) {
    case Quantity::kElectric:
      return q;
    case Quantity::kMagnetic:
      return Mul(q, z0);
    case Quantity::kFluxDensity:
      return Mul(Div(q, kMagneticConstant), z0);
    case Quantity::kPowerDensity:
      return Sqrt(Mul(q, z0));
  }
  return q;
}

// The quantity from E: H = E / Z0, B = µ0 · E / Z0, S = E² / Z0.
long double QuantityOfField(Quantity quantity, long double e, long double z0) {
  switch (quantity) {
    case Quantity::kElectric:
      return e;
    case Quantity::kMagnetic:
      return Div(e, z0);
    case Quantity::kFluxDensity:
      return Mul(kMagneticConstant, Div(e, z0));
    case Quantity::kPowerDensity:
      return Div(Mul(e, e), z0);
  }
  return e;
}

}  // namespace

long double FieldValue(int fromUnit, int toUnit, long double value, long double waveImpedance) {
  if (fromUnit == toUnit) return value;
  const FieldUnitForm& from = FormOf(fromUnit);
  const FieldUnitForm& to = FormOf(toUnit);
  long double q = InBaseUnit(from, value);
  if (from.quantity != to.quantity) {
    q = QuantityOfField(to.quantity, ElectricField(from.quantity, q, waveImpedance), waveImpedance);
  }
  return FromBaseUnit(to, q);
}

FieldRowValues GuardedFieldRows(int fromUnit, long double value, long double waveImpedance) {
  FieldRowValues rows;
  for (int toUnit = 0; toUnit < kFieldUnitCount; ++toUnit) {
    rows[static_cast<std::size_t>(toUnit)] = ValueOrNothing(
        [&] { return RoundToDouble(FieldValue(fromUnit, toUnit, value, waveImpedance)); });
  }
  return rows;
}

long double FieldOfReading(long double readingDbuV, long double antennaFactor,
                           long double cableLoss, long double preampGain) {
  return Sub(Add(Add(readingDbuV, antennaFactor), cableLoss), preampGain);
}

}  // namespace ombrix
