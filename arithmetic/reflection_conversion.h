// Reflection conversion: the match of a port given as a VSWR, a reflection coefficient or a
// return loss in dB, turned into the text of one of the reflection calculator's four rows.
//
//   ConvertReflection(kVswrInput, kVswrRow, 2) == "2.0 "     (rows 0 and 1 end in the blank)
//   ConvertReflection(kVswrInput, kReturnLossRow, 2) == "9.5 dB"
//   ConvertReflection(kReturnLossInput, kVswrRow, 0) == "INF"  (g = 1: division by zero)
#pragma once

#include <optional>
#include <string>

namespace ombrix {

// Indexes into ReflectionInputNames.
enum ReflectionInput : int { kVswrInput, kCoefficientInput, kReturnLossInput };
inline constexpr int kReflectionInputCount = 3;

// Indexes into ReflectionOutputNames.
enum ReflectionRow : int { kVswrRow, kCoefficientRow, kReturnLossRow, kMismatchRow };
inline constexpr int kReflectionRowCount = 4;

// Return loss and mismatch loss are shown in dB; VSWR and the coefficient have no unit.
constexpr bool IsDecibelRow(int row) {
  return row == kReturnLossRow || row == kMismatchRow;
}

// The row's value, computed in extended precision and rounded once to double, or nothing when
// the computation fails; a kind and a row within their ranges.
std::optional<double> GuardedReflectionValue(int inputKind, int outputRow, double value);

// The unit a row's number is shown with: "dB" or none.
inline const char* ReflectionRowUnit(int row) {
  return IsDecibelRow(row) ? "dB" : "";
}

// A row's text for its value: FormatResult, a blank and the row's unit, or "INF" alone where
// the computation left no value.
std::string ReflectionRowText(int outputRow, const std::optional<double>& value);

// FormatResult of the row's value (computed in extended precision, rounded once to double),
// a blank and the row's suffix: none for VSWR and coefficient, "dB" for return loss and
// mismatch loss. "INF" alone when the computation fails; "?" for any other kind or row.
std::string ConvertReflection(int inputKind, int outputRow, double value);

}  // namespace ombrix
