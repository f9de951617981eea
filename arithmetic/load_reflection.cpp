#include "arithmetic/load_reflection.h"

#include "arithmetic/arc_tangent.h"
#include "arithmetic/float_model.h"
#include "arithmetic/reflection_conversion.h"

namespace ombrix {
namespace {

long double Square(long double x) {
  return Mul(x, x);
}

long double CoefficientMagnitude(long double r, long double x, long double z0) {
  const long double reactance = Square(x);
  return Sqrt(Div(Add(Square(Sub(r, z0)), reactance), Add(Square(Add(r, z0)), reactance)));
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
  const long double magnitude = CoefficientMagnitude(r, x, z0);
  if (row == kLoadCoefficientRow) return magnitude;
  return ReflectionRowOfCoefficient(ReflectionRowOf(row), magnitude);
}

std::optional<double> GuardedLoadValue(int row, long double r, long double x, long double z0) {
  return ValueOrNothing([&] { return RoundToDouble(LoadRowValue(row, r, x, z0)); });
}

}  // namespace ombrix
