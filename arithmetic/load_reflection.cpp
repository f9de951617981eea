#include "arithmetic/load_reflection.h"

#include "arithmetic/arc_tangent.h"
#include "arithmetic/float_model.h"
#include "arithmetic/reflection_conversion.h"

namespace ombrix {
namespace {

long double Square(long double x) {
  return Mul(x, x);
}

// |Γ|² = |Z − Z0|² / |Z + Z0|² and 1 − |Γ|² = 4·r·z0 / |Z + Z0|², the second without taking
// the first from 1.
PowerShares SharesOfLoad(long double r, long double x, long double z0) {
  const long double reactance = Square(x);
  const long double sum = Add(Square(Add(r, z0)), reactance);
  return {Div(Add(Square(Sub(r, z0)), reactance), sum), Div(Mul(Mul(4, r), z0), sum)};
}

// Γ·|Z + Z0|² = (r² + x² − z0²) + j·2·x·z0; a reactance of −0 counts as +0, so a short reads
// 180 degrees rather than −180.
long double AngleInDegrees(long double r, long double x, long double z0) {
  const long double real = Sub(Add(Square(r), Square(x)), Square(z0));
  const long double imaginary = Add(Mul(Mul(2, x), z0), 0.0L);
  return Div(Mul(ArcTan2(imaginary, real), 180), kPi);
}

// The reflection row that shows the same quantity as a load row.
int ReflectionRowOf(int row) {
  switch (row) {
    case kLoadCoefficientRow:
      return kCoefficientRow;
    case kLoadVswrRow:
      return kVswrRow;
    case kLoadReturnLossRow:
      return kReturnLossRow;
    case kLoadMismatchRow:
      return kMismatchRow;
    case kLoadReflectedPowerRow:
      return kReflectedPowerRow;
    default:
      return kTransmittedPowerRow;
  }
}

}  // namespace

long double LoadRowValue(int row, long double r, long double x, long double z0) {
  if (row == kLoadAngleRow) return AngleInDegrees(r, x, z0);
  return ReflectionRowOfShares(ReflectionRowOf(row), SharesOfLoad(r, x, z0));
}

std::optional<double> GuardedLoadValue(int row, long double r, long double x, long double z0) {
  return ValueOrNothing([&] { return RoundToDouble(LoadRowValue(row, r, x, z0)); });
}

}  // namespace ombrix
