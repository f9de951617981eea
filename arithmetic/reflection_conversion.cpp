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

// 1 − g², the part of the power that reaches the load.
long double TransmittedFraction(long double g) {
  return Sub(1, Mul(g, g));
}

// −10 · log10(1 − g²)
long double MismatchLossOf(long double g) {
  return Mul(-10, Log10(TransmittedFraction(g)));
}

// g = sqrt(1 − 10^(−M/10))
long double CoefficientOfMismatchLoss(long double m) {
  return Sqrt(Sub(1, PowerOfTen(Div(-m, 10))));
}

// g = sqrt(P / 100)
long double CoefficientOfReflectedPower(long double percent) {
  return Sqrt(Div(percent, 100));
}

// g = sqrt(1 − P / 100)
long double CoefficientOfTransmittedPower(long double percent) {
  return Sqrt(Sub(1, Div(percent, 100)));
}

// The row the input kind itself is: it shows the entry as it is.
int OwnRow(int inputKind) {
  switch (inputKind) {
    case kVswrInput:
      return kVswrRow;
    case kCoefficientInput:
      return kCoefficientRow;
    case kReturnLossInput:
      return kReturnLossRow;
    case kMismatchLossInput:
      return kMismatchRow;
    case kReflectedPowerInput:
      return kReflectedPowerRow;
    default:
      return kTransmittedPowerRow;
  }
}

// Every row but the input's own follows from the reflection coefficient, kept in extended
// precision.
long double RowValue(int inputKind, int row, long double value) {
  if (row == OwnRow(inputKind)) return value;
  return ReflectionRowOfCoefficient(row, CoefficientOfInput(inputKind, value));
}

}  // namespace

long double CoefficientOfInput(int inputKind, long double value) {
  switch (inputKind) {
    case kVswrInput:
      return Div(Sub(value, 1), Add(value, 1));
    case kCoefficientInput:
      return value;
    case kReturnLossInput:
      return PowerOfTen(Div(-value, 20));
    case kMismatchLossInput:
      return CoefficientOfMismatchLoss(value);
    case kReflectedPowerInput:
      return CoefficientOfReflectedPower(value);
    default:
      return CoefficientOfTransmittedPower(value);
  }
}

long double ReflectionRowOfCoefficient(int row, long double g) {
  switch (row) {
    case kVswrRow:
      return VswrOf(g);
    case kCoefficientRow:
      return g;
    case kReturnLossRow:
      return ReturnLossOf(g);
    case kMismatchRow:
      return MismatchLossOf(g);
    case kReflectedPowerRow:
      return Mul(100, Mul(g, g));
    default:
      return Mul(100, TransmittedFraction(g));
  }
}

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

std::string ReflectionRowText(int outputRow, const std::optional<double>& value,
                              const ResultFormat& format) {
  if (!value) return "INF";
  return format.Result(*value) + " " + ReflectionRowUnit(outputRow);
}

}  // namespace ombrix
