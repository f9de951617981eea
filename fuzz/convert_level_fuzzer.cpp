// Fuzzes ConvertLevel with any unit indexes, any double as the level and any double as the
// impedance.
//
// Input: the from-unit and the to-unit as 32-bit little-endian integers, then the level and
// the impedance as the 8 bytes of a double each.
//
// Indexes outside 0 to 17 give "?"; every other call gives "INF" exactly when the cell's
// arithmetic fails, and otherwise a text that, read back here without the formatter, is the
// cell's value rounded to its last significant digit. That value must agree with the physical
// relation of the two units (U = I·Z, P = U²/Z = I²·Z and the decibel definitions, worked out
// here in the decibel domain through dBW) whenever the inputs are a positive impedance and a
// level the units allow, and it must then not fail unless the result lies near the ends of
// the double range.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "arithmetic/float_model.h"
#include "arithmetic/level_conversion.h"
#include "arithmetic/level_units.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/number_text_grammar.h"

namespace ombrix::fuzz {
namespace {

enum class Quantity { kVoltage, kCurrent, kPower };

struct UnitMeaning {
  Quantity quantity;
  bool decibel;
  int offset;  // the level of the unit's reference in dB over 1 V, 1 A or 1 W
};

// Each block of nine holds the voltage, current and power units from small to large.
UnitMeaning MeaningOf(int unit) {
  constexpr int kUnitsPerForm = 9;
  constexpr int kUnitsPerQuantity = 3;
  constexpr std::array<int, kUnitsPerQuantity> kAmplitudeOffsets = {-120, -60, 0};  // µ, m, 1
  constexpr std::array<int, kUnitsPerQuantity> kPowerOffsets = {-120, -30, 0};      // p, m, 1
  const auto quantity = static_cast<Quantity>(unit % kUnitsPerForm / kUnitsPerQuantity);
  const auto scale = static_cast<std::size_t>(unit % kUnitsPerQuantity);
  return {quantity, unit < kUnitsPerForm,
          quantity == Quantity::kPower ? kPowerOffsets[scale] : kAmplitudeOffsets[scale]};
}

long double DecibelFactor(Quantity quantity) {
  return quantity == Quantity::kPower ? 10 : 20;
}

struct Expected {
  long double decibels;  // the result as a decibel level of the to-unit's reference
  long double size;      // how large the numbers of the computation grow, for the tolerance
};

// The result in the decibel domain: the level in dB over its reference, then in dBW through
// P = U²/Z or P = I²·Z, then back to the to-unit's quantity and reference.
Expected PhysicalResult(int fromUnit, int toUnit, long double level, long double impedance) {
  const UnitMeaning from = MeaningOf(fromUnit);
  const UnitMeaning to = MeaningOf(toUnit);
  const long double tenLogZ = 10 * std::log10(impedance);
  const long double fromDecibels =
      from.decibel ? level : DecibelFactor(from.quantity) * std::log10(level);
  long double dbw = fromDecibels + from.offset;
  if (from.quantity == Quantity::kVoltage) dbw -= tenLogZ;
  if (from.quantity == Quantity::kCurrent) dbw += tenLogZ;
  long double result = dbw - to.offset;
  if (to.quantity == Quantity::kVoltage) result += tenLogZ;
  if (to.quantity == Quantity::kCurrent) result -= tenLogZ;
  return {result, std::fabs(fromDecibels) + 2 * std::fabs(tenLogZ) + 200};
}

std::string Describe(int fromUnit, int toUnit, double level, double impedance) {
  return "ConvertLevel(" + std::to_string(fromUnit) + ", " + std::to_string(toUnit) + ", " +
         std::to_string(level) + ") at impedance " + std::to_string(impedance);
}

// Whether `text`, read back as a number, is `value` rounded to its last significant digit.
// The formatter rounds to 18 digits before it cuts, which adds far less than a shown digit.
bool ShowsValue(const std::string& text, double value) {
  if (std::isnan(value)) return text == "NAN";
  const long double shown = std::strtold(text.c_str(), nullptr);  // "INF" reads as infinity
  if (std::isinf(value)) return shown == value;
  constexpr long double kRelativeFormatError = 1e-16L;
  return std::fabs(shown - value) <=
         HalfUnitInLastResultDigit(text) + kRelativeFormatError * std::fabs(value);
}

// The cell's value, or nothing when its arithmetic fails.
std::optional<double> CellValue(int fromUnit, int toUnit, double level, double impedance) {
  return ValueOrNothing([&] { return LevelCellValue(fromUnit, toUnit, level, impedance); });
}

void CheckPhysics(int fromUnit, int toUnit, double level, double impedance,
                  const std::optional<double>& value) {
  const auto call = [&] { return Describe(fromUnit, toUnit, level, impedance); };
  const UnitMeaning to = MeaningOf(toUnit);
  if (!MeaningOf(fromUnit).decibel && level == 0) {  // no decibel level, and 0 in every unit
    if (to.decibel ? value.has_value() : value != 0.0) Fail(call() + ": wrong result for 0");
    return;
  }
  const Expected expected = PhysicalResult(fromUnit, toUnit, level, impedance);
  // Linear results of a comfortable size: their computation stays far inside the range.
  constexpr long double kComfortableExponent = 300;
  const bool comfortable =
      to.decibel ||
      std::fabs(expected.decibels / DecibelFactor(to.quantity)) <= kComfortableExponent;
  if (!value) {
    if (comfortable) Fail(call() + " failed");
    return;
  }
  if (!to.decibel && !(*value >= std::numeric_limits<double>::min())) {
    if (comfortable) Fail(call() + ": a linear result that is not a positive normal number");
    return;
  }
  const long double decibels =
      to.decibel ? *value
                 : DecibelFactor(to.quantity) * std::log10(static_cast<long double>(*value));
  constexpr long double kRelativeTolerance = 1e-14L;
  if (std::fabs(decibels - expected.decibels) > kRelativeTolerance * expected.size) {
    Fail(call() + " is " + std::to_string(*value) + ", off the physical relation by " +
         std::to_string(static_cast<double>(decibels - expected.decibels)) + " dB");
  }
}

void TestOneInput(InputReader& input) {
  const int fromUnit = input.Take<std::int32_t>();
  const int toUnit = input.Take<std::int32_t>();
  const double level = input.Take<double>();
  const double impedance = input.Take<double>();
  const auto call = [&] { return Describe(fromUnit, toUnit, level, impedance); };

  Impedance = impedance;
  const std::string text = ConvertLevel(fromUnit, toUnit, level);
  if (!IsLevelUnit(fromUnit) || !IsLevelUnit(toUnit)) {
    if (text != "?") Fail(call() + " gave \"" + text + "\" for a unit outside the matrix");
    return;
  }
  if (text != "INF" && !IsResultText(text)) Fail(call() + " gave \"" + text + "\"");

  const std::optional<double> value = CellValue(fromUnit, toUnit, level, impedance);
  if (value ? !ShowsValue(text, *value) : text != "INF") {
    Fail(call() + " gave \"" + text + "\", not the value of its cell");
  }
  if (fromUnit == toUnit &&
      !(value && (*value == level || (std::isnan(level) && std::isnan(*value))))) {
    Fail(call() + ": the diagonal changed the level");
  }
  const bool allowedLevel = MeaningOf(fromUnit).decibel || level >= 0;
  if (std::isfinite(level) && allowedLevel && impedance >= std::numeric_limits<double>::min() &&
      std::isfinite(impedance)) {
    CheckPhysics(fromUnit, toUnit, level, impedance, value);
  }
}

}  // namespace
}  // namespace ombrix::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ombrix::fuzz::InitializeFuzzer();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ombrix::fuzz::InputReader input(data, size);
  ombrix::fuzz::TestOneInput(input);
  return 0;
}
