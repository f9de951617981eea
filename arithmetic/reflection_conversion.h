// Reflection conversion: the match of a port given as a VSWR, a reflection coefficient, a
// return loss or mismatch loss in dB, or the reflected or transmitted power in %, turned into
// the text of one of the reflection rows: the window's four, then the two power rows.
//
//   ConvertReflection(kVswrInput, kVswrRow, 2) == "2.0 "     (rows 0 and 1 end in the blank)
//   ConvertReflection(kVswrInput, kReturnLossRow, 2) == "9.5 dB"
//   ConvertReflection(kReturnLossInput, kVswrRow, 0) == "INF"  (g = 1: division by zero)
#pragma once

#include <optional>
#include <string>

#include "arithmetic/number_text.h"

namespace ombrix {

// The input kinds: the first three index ReflectionInputNames, the window's list.
enum ReflectionInput : int {
  kVswrInput,
  kCoefficientInput,
  kReturnLossInput,
  kMismatchLossInput,      // dB
  kReflectedPowerInput,    // %
  kTransmittedPowerInput,  // %
};
inline constexpr int kReflectionInputCount = 3;
inline constexpr int kAllReflectionInputCount = 6;

// The rows: the first four index ReflectionOutputNames, the window's rows.
enum ReflectionRow : int {
  kVswrRow,
  kCoefficientRow,
  kReturnLossRow,
  kMismatchRow,
  kReflectedPowerRow,
  kTransmittedPowerRow,
};
inline constexpr int kReflectionRowCount = 4;
inline constexpr int kAllReflectionRowCount = 6;

// Return loss and mismatch loss are shown in dB; VSWR and the coefficient have no unit.
constexpr bool IsDecibelRow(int row) {
  return row == kReturnLossRow || row == kMismatchRow;
}

constexpr bool IsPercentRow(int row) {
  return row == kReflectedPowerRow || row == kTransmittedPowerRow;
}

// The reflection coefficient g of an entry of the input kind: (V − 1) / (V + 1) for a VSWR,
// 10^(−R/20) for a return loss, sqrt(1 − 10^(−M/10)) for a mismatch loss, sqrt(P / 100) for
// the reflected and sqrt(1 − P / 100) for the transmitted power. Raises the failure of the
// failing step.
long double CoefficientOfInput(int inputKind, long double value);

// A row's value for the reflection coefficient g: (1 + g) / (1 − g), g, −20·log10(g),
// −10·log10(1 − g²), 100·g² and 100·(1 − g²). Raises the failure of the failing step.
long double ReflectionRowOfCoefficient(int row, long double g);

// The row's value, computed in extended precision and rounded once to double, or nothing when
// the computation fails; a kind and a row within their ranges (all six of each).
std::optional<double> GuardedReflectionValue(int inputKind, int outputRow, double value);

// The unit a row's number is shown with: "dB", "%" or none.
inline const char* ReflectionRowUnit(int row) {
  if (IsDecibelRow(row)) return "dB";
  return IsPercentRow(row) ? "%" : "";
}

// A row's text for its value: the number in `format`, a blank and the row's unit, or "INF"
// alone where the computation left no value.
std::string ReflectionRowText(int outputRow, const std::optional<double>& value,
                              const ResultFormat& format = {});

// FormatResult of the row's value (computed in extended precision, rounded once to double),
// a blank and the row's suffix: none for VSWR and coefficient, "dB" for return loss and
// mismatch loss. "INF" alone when the computation fails; "?" for a kind or row outside the
// window's lists.
std::string ConvertReflection(int inputKind, int outputRow, double value);

}  // namespace ombrix
