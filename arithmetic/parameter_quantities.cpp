#include "arithmetic/parameter_quantities.h"

#include "arithmetic/float_model.h"

namespace ombrix {
namespace {

// The computation's value rounded once to double, or nothing where it fails.
template <typename Computation>
std::optional<double> Guarded(Computation&& computation) {
  return ValueOrNothing([&] { return RoundToDouble(computation()); });
}

}  // namespace

long double DecibelsOfMagnitude(long double magnitude) {
  return Mul(20, Log10(magnitude, LogOfZero::kIsMinusInfinity));
}

long double VswrOfReflection(long double magnitude) {
  if (magnitude > 1) throw EInvalidOp();
  return Div(Add(1, magnitude), Sub(1, magnitude));
}

long double ReturnLossOfReflection(long double magnitude) {
  return Mul(-20, Log10(magnitude, LogOfZero::kIsMinusInfinity));
}

long double MismatchLossOfReflection(long double magnitude) {
  const long double square = Mul(magnitude, magnitude);
  if (square <= 0.5L) return Mul(-10, Log10OnePlus(-square));
  return Mul(-10, Log10(Mul(Sub(1, magnitude), Add(1, magnitude))));
}

Complex ImpedanceOfReflection(const Complex& s, long double reference) {
  const Complex one{1, 0};
  return Scale(Div(Add(one, s), Sub(one, s)), reference);
}

ParameterValues ParameterValuesOf(const Complex& s) {
  const std::optional<long double> magnitude = ValueOrNothing([&] { return Magnitude(s); });
  if (!magnitude) return {};
  return {Guarded([&] { return *magnitude; }),
          Guarded([&] { return DecibelsOfMagnitude(*magnitude); }),
          *magnitude == 0 ? std::nullopt : Guarded([&] { return AngleInDegrees(s); })};
}

ReflectionValues ReflectionValuesOf(const Complex& s, long double reference) {
  ReflectionValues values;
  const std::optional<long double> magnitude = ValueOrNothing([&] { return Magnitude(s); });
  if (!magnitude) return values;
  const bool passive = *magnitude < 1;
  if (passive) {
    values.vswr = Guarded([&] { return VswrOfReflection(*magnitude); });
    values.mismatchLoss = Guarded([&] { return MismatchLossOfReflection(*magnitude); });
  }
  values.returnLoss = Guarded([&] { return ReturnLossOfReflection(*magnitude); });
  if (s != Complex{1, 0}) {
    const std::optional<Complex> impedance =
        ValueOrNothing([&] { return ImpedanceOfReflection(s, reference); });
    if (impedance) {
      values.resistance = Guarded([&] { return impedance->re; });
      values.reactance = Guarded([&] { return impedance->im; });
    }
  }
  return values;
}

}  // namespace ombrix
