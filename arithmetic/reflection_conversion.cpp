#include "arithmetic/reflection_conversion.h"

#include "arithmetic/float_model.h"
#include "arithmetic/number_text.h"
#include "arithmetic/power_of_ten.h"

namespace ombrix {
namespace {

// (1 + g) / (1 − g)
long double VswrOf(long double g) {
  return Div(Add(1, g), Sub(1, g));
}

// −20 · log10(g)
long double ReturnLossOf(long double g) {
  return Mul(-20, Log10(g));
}

// −10 · log10(1 − g·g)
long double MismatchLossOf(long double g) {
  return Mul(-10, Log10(Sub(1, Mul(g, g))));
}

// Every row but the input's own follows from the reflection coefficient g.
long double FromCoefficient(int row, long double g) {
  switch (row) {
    case kVswrRow:
      return VswrOf(g);
    case kCoefficientRow:
      return g;
    case kReturnLossRow:
      return ReturnLossOf(g);
    default:
      return MismatchLossOf(g);
  }
}

// g = (V − 1) / (V + 1), kept in extended precision.
long double FromVswr(int row, long double v) {
  if (row == kVswrRow) return v;
  return FromCoefficient(row, Div(Sub(v, 1), Add(v, 1)));
}

// g = 10^(−R/20), kept in extended precision.
long double FromReturnLoss(int row, long double r) {
  if (row == kReturnLossRow) return r;
  return FromCoefficient(row, PowerOfTen(Div(-r, 20)));
}

long double RowValue(int inputKind, int row, long double value) {
  switch (inputKind) {
    case kVswrInput:
      return FromVswr(row, value);
    case kCoefficientInput:
      return FromCoefficient(row, value);
    default:
      return FromReturnLoss(row, value);
  }
}

}  // namespace

std::optional<double> GuardedReflectionValue(int inputKind, int outputRow, double value) {
  return ValueOrNothing([&] { return RoundToDouble(RowValue(inputKind, outputRow, value)); });
}

std::string ConvertReflection(int inputKind, int outputRow, double value) {
  if (inputKind < 0 || inputKind >= kReflectionInputCount || outputRow < 0 ||
      outputRow >= kReflectionRowCount) {
    return "?";
  }
  return ReflectionRowText(outputRow, GuardedReflectionValue(inputKind, outputRow, value));
}

std::string ReflectionRowText(int outputRow, const std::optional<double>& value) {
  if (!value) return "INF";
  return FormatResult(*value) + " " + ReflectionRowUnit(outputRow);
}

}  // namespace ombrix
