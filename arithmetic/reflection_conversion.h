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
// 10^(−R/20) for a return loss, and for the other kinds the root of their reflected share
// (PowerSharesOfInput). Raises the failure of the failing step.
long double CoefficientOfInput(int inputKind, long double value);

// A match as the shares of the incident power that are reflected, g², and transmitted,
// 1 − g². Each is formed from the entry without taking it from the other where the two
// would nearly cancel, so a share of 1e-30 keeps its digits beside the other's 1.
struct PowerShares {
  long double reflected;
  long double transmitted;
};

// The shares, reflected and transmitted, of an entry of the input kind: for a VSWR g² and
// 4·V / (V + 1)², for a coefficient g² and (1 − g)·(1 + g), for a return loss 10^(−R/10) and
// 1 less it, for a mismatch loss 1 less 10^(−M/10) and 10^(−M/10), for a power in % P / 100
// as its own share and (100 − P) / 100 as the other. (A loss within a few 1e-19 dB of 0 has no
// digits left in its 1 less the power.) Raises the failure of the failing step.
PowerShares PowerSharesOfInput(int inputKind, long double value);

// A row's value for the shares: VSWR (1 + g)² / (1 − g²), g, return loss −10·log10(g²),
// mismatch loss −10·log10(1 − g²), 100·g² and 100·(1 − g²), each without a step that
// subtracts nearly equal numbers. Raises the failure of the failing step.
long double ReflectionRowOfShares(int row, const PowerShares& shares);

// The row's value, computed in extended precision and rounded once to double, or nothing when
// the computation fails; a kind and a row within their ranges (all six of each). The window's
// rows of the window's kinds come from g by the window's formulas; every other row from the
// power shares.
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
