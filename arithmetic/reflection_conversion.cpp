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

// −10 · log10(1 − g²)
long double MismatchLossOf(long double g) {
  return Mul(-10, Log10(Sub(1, Mul(g, g))));
}

// One of the window's four rows for the reflection coefficient g: (1 + g) / (1 − g), g,
// −20·log10(g) and −10·log10(1 − g²), as the window has them.
long double WindowRowOfCoefficient(int row, long double g) {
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

long double Square(long double x) {
  return Mul(x, x);
}

// −10·log10(share) for a share of the power whose rest is `rest`. A share above one half is
// 1 / (1 + rest / share), so that its logarithm keeps every digit of a small rest.
long double DecibelsOfShare(long double share, long double rest) {
  if (share <= 0.5L) return Mul(-10, Log10(share));
  return Mul(10, Log10OnePlus(Div(rest, share)));
}

// The shares of an entry in %: P / 100 is the share it names, (100 − P) / 100 the rest.
PowerShares SharesOfPercent(long double percent) {
  return {Div(percent, 100), Div(Sub(100, percent), 100)};
}

PowerShares Swapped(const PowerShares& shares) {
  return {shares.transmitted, shares.reflected};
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

// Every row but the input's own follows from the reflection coefficient or from the power
// shares, kept in extended precision.
long double RowValue(int inputKind, int row, long double value) {
  if (row == OwnRow(inputKind)) return value;
  if (inputKind < kReflectionInputCount && row < kReflectionRowCount)
    return WindowRowOfCoefficient(row, CoefficientOfInput(inputKind, value));
  return ReflectionRowOfShares(row, PowerSharesOfInput(inputKind, value));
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
    default:
      return Sqrt(PowerSharesOfInput(inputKind, value).reflected);
  }
}

PowerShares PowerSharesOfInput(int inputKind, long double value) {
  switch (inputKind) {
    case kVswrInput:
      return {Square(CoefficientOfInput(kVswrInput, value)),
              Div(Mul(4, value), Square(Add(value, 1)))};
    case kCoefficientInput:
      return {Square(value), Mul(Sub(1, value), Add(1, value))};
    case kReturnLossInput: {
      const long double reflected = PowerOfTen(Div(-value, 10));
      return {reflected, Sub(1, reflected)};
    }
    case kMismatchLossInput: {
      const long double transmitted = PowerOfTen(Div(-value, 10));
      return {Sub(1, transmitted), transmitted};
    }
    case kReflectedPowerInput:
      return SharesOfPercent(value);
    default:
      return Swapped(SharesOfPercent(value));
  }
}

long double ReflectionRowOfShares(int row, const PowerShares& shares) {
  switch (row) {
    case kVswrRow:
      return Div(Square(Add(1, Sqrt(shares.reflected))), shares.transmitted);
    case kCoefficientRow:
      return Sqrt(shares.reflected);
    case kReturnLossRow:
      return DecibelsOfShare(shares.reflected, shares.transmitted);
    case kMismatchRow:
      return DecibelsOfShare(shares.transmitted, shares.reflected);
    case kReflectedPowerRow:
      return Mul(100, shares.reflected);
    default:
      return Mul(100, shares.transmitted);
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
