/*
 * Computes the shown quantities of one network parameter and, for a reflection, the match of its
 * port, each in extended precision and rounded once to double. Each public entry either finds |S|
 * or takes it as written, and finds its level only once. It passes them to ValuesAtMagnitude for
 * magnitude, level and angle, and for a reflection also to MatchAtMagnitude, so the return loss
 * negates the same level. Each quantity runs under ValueOrNothing, so a failing step empties only
 * its own field.
 */
#include "arithmetic/parameter_quantities.h"

#include "arithmetic/float_model.h"

namespace ombrix {
namespace {

// The computation's value rounded once to double, or nothing where it fails.
template <typename Computation>
std::optional<double> Guarded(Computation&& computation) {
  // Any throw inside the lambda, from the computation or from its rounding, gives nothing for this
  // one value.
  return ValueOrNothing([&] { return RoundToDouble(computation()); });
}

// The values of a parameter of magnitude |S| and level 20·log10|S| (none where it failed), the
// angle asked for only where |S| is not 0.
template <typename Angle>
ParameterValues ValuesAtMagnitude(long double magnitude, const std::optional<long double>& decibels,
                                  Angle&& degrees) {
  // The angle comes as a callable, so for a zero magnitude AngleInDegrees is never called at all.
  return {Guarded([&] { return magnitude; }),
          decibels ? Guarded([&] { return *decibels; }) : std::nullopt,
          magnitude == 0 ? std::nullopt : degrees()};
}

// The level stays in extended precision so the return loss can negate it before rounding; a zero
// magnitude gives −∞ rather than failing.
std::optional<long double> LevelOfMagnitude(long double magnitude) {
  return ValueOrNothing([&] { return DecibelsOfMagnitude(magnitude); });
}

// The match of a port whose reflection s has the magnitude and level given.
ReflectionValues MatchAtMagnitude(const Complex& s, long double reference, long double magnitude,
                                  const std::optional<long double>& decibels) {
  ReflectionValues values;
  // Testing |S| < 1 here spares the exceptions: at |S| = 1 the VSWR would divide by 1 − 1 = 0, and
  // above 1 both formulas raise EInvalidOp.
  const bool passive = magnitude < 1;
  if (passive) {
    values.vswr = Guarded([&] { return VswrOfReflection(magnitude); });
    values.mismatchLoss = Guarded([&] { return MismatchLossOfReflection(magnitude); });
  }
  // With the level −6.990 dB the return loss is 6.990 dB; the −∞ level of |S| = 0 becomes +∞.
  if (decibels) values.returnLoss = Guarded([&] { return Sub(0, *decibels); });
  // S = 1 exactly makes 1 − S zero, so the impedance is skipped rather than caught, and resistance
  // and reactance stay empty.
  if (s != Complex{1, 0}) {
    const std::optional<Complex> impedance =
        ValueOrNothing([&] { return ImpedanceOfReflection(s, reference); });
    if (impedance) {
      // At |S| = 1 the impedance is a pure reactance, so R is set to 0 instead of the real part
      // left over from rounding 1 + S and 1 − S.
      values.resistance = magnitude == 1 ? 0 : Guarded([&] { return impedance->re; });
      values.reactance = Guarded([&] { return impedance->im; });
    }
  }
  return values;
}

ReflectionQuantities QuantitiesAtMagnitude(const Complex& s, long double reference,
                                           long double magnitude,
                                           const std::optional<long double>& decibels) {
  return {ValuesAtMagnitude(magnitude, decibels,
                            [&] { return Guarded([&] { return AngleInDegrees(s); }); }),
          MatchAtMagnitude(s, reference, magnitude, decibels)};
}

}  // namespace

long double DecibelsOfMagnitude(long double magnitude) {
  return Mul(20, Log10(magnitude, LogOfZero::kIsMinusInfinity));
}

long double VswrOfReflection(long double magnitude) {
  if (magnitude > 1) throw EInvalidOp();
  return Div(Add(1, magnitude), Sub(1, magnitude));
}

long double MismatchLossOfReflection(long double magnitude) {
  const long double square = Mul(magnitude, magnitude);
  // At |S| = 0.9 the square 0.81 takes the second form: (0.1)(1.9) = 0.19, and −10·log10(0.19) =
  // 7.212 dB.
  if (square <= 0.5L) return Mul(-10, Log10OnePlus(-square));
  return Mul(-10, Log10(Mul(Sub(1, magnitude), Add(1, magnitude))));
}

Complex ImpedanceOfReflection(const Complex& s, long double reference) {
  const Complex one{1, 0};
  return Scale(Div(Add(one, s), Sub(one, s)), reference);
}

ParameterValues ParameterValuesOf(const Complex& s) {
  const std::optional<long double> magnitude = ValueOrNothing([&] { return Magnitude(s); });
  // Where Magnitude fails, every field stays empty.
  if (!magnitude) return {};
  return ValuesAtMagnitude(*magnitude, LevelOfMagnitude(*magnitude),
                           [&] { return Guarded([&] { return AngleInDegrees(s); }); });
}

ParameterValues ParameterValuesOf(const Complex& s, const std::optional<long double>& degrees) {
  const std::optional<long double> magnitude = ValueOrNothing([&] { return Magnitude(s); });
  if (!magnitude) return {};
  // The given angle replaces AngleInDegrees(s), but it is still dropped where |S| is 0.
  return ValuesAtMagnitude(*magnitude, LevelOfMagnitude(*magnitude), [&] {
    return degrees ? Guarded([&] { return *degrees; }) : std::nullopt;
  });
}

ParameterValues ParameterValuesOf(const KnownMagnitude& known,
                                  const std::optional<long double>& degrees) {
  // A level given as written is kept; only where none is given is it found from the magnitude.
  return ValuesAtMagnitude(
      known.magnitude, known.decibels ? known.decibels : LevelOfMagnitude(known.magnitude),
      [&] { return degrees ? Guarded([&] { return *degrees; }) : std::nullopt; });
}

ReflectionValues ReflectionValuesOf(const Complex& s, long double reference) {
  // The parameter half is discarded, so this match uses the same level as ReflectionQuantitiesOf.
  return ReflectionQuantitiesOf(s, reference).match;
}

ReflectionQuantities ReflectionQuantitiesOf(const Complex& s, long double reference) {
  const std::optional<long double> magnitude = ValueOrNothing([&] { return Magnitude(s); });
  if (!magnitude) return {};
  return QuantitiesAtMagnitude(s, reference, *magnitude, LevelOfMagnitude(*magnitude));
}

ReflectionQuantities ReflectionQuantitiesOf(const Complex& s, const KnownMagnitude& known,
                                            long double reference) {
  return QuantitiesAtMagnitude(s, reference, known.magnitude,
                               known.decibels ? known.decibels : LevelOfMagnitude(known.magnitude));
}

}  // namespace ombrix
