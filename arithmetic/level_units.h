// The vocabulary of the level arithmetic: the 18 level units, the reference impedance that
// relates them (U = I·Z, P = U²/Z = I²·Z) and the name lists the calculators show.
//
//   after InitLevelUnits():       Impedance == 50, LevelUnitNames.Count() == 18,
//                                 LevelUnitNames.Name(kDbuV) == "dBuv" (a small "v"),
//                                 LevelResultNames.Name(kWatt) == "W"
//   after InitReflectionLists():  ReflectionInputNames.Name(2) == "ReturnLoss [dB]",
//                                 ReflectionOutputNames.Name(2) == "ReturnLoss"
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace ombrix {

// A level unit by index: the unit selector's entry, the result row, and the row (from-unit)
// and column (to-unit) of the conversion matrix. 0 to 8 are decibel units, 9 to 17 linear.
enum LevelUnit : int {
  kDbuV,
  kDbmV,
  kDbV,
  kDbuA,
  kDbmA,
  kDbA,
  kDbpW,
  kDbm,
  kDbW,
  kMicrovolt,
  kMillivolt,
  kVolt,
  kMicroampere,
  kMilliampere,
  kAmpere,
  kPicowatt,
  kMilliwatt,
  kWatt,
};

inline constexpr int kLevelUnitCount = 18;

constexpr bool IsLevelUnit(int index) {
  return index >= 0 && index < kLevelUnitCount;
}

constexpr bool IsLinearUnit(int unit) {
  return unit > kDbW;
}

// pW, mW and W: linear units of power rather than of voltage or current.
constexpr bool IsLinearPowerUnit(int unit) {
  return unit >= kPicowatt && IsLevelUnit(unit);
}

// The reference impedance in ohms. InitLevelUnits sets it to 50; afterwards only the level
// converter's calculate action stores the impedance the user entered.
extern double Impedance;

// The reference impedance an entered impedance stands for: its magnitude, rounded to double,
// where 0 stands for the default 50 ohms. A magnitude beyond the double range fails.
double ReferenceImpedance(long double entered);

// An ordered list of names: empty until its initialiser fills it, read-only for everyone else.
class NameList {
 public:
  int Count() const { return static_cast<int>(names.size()); }
  const std::string& Name(int index) const { return names.at(static_cast<std::size_t>(index)); }

  void Assign(std::span<const char* const> texts) { names.assign(texts.begin(), texts.end()); }

 private:
  std::vector<std::string> names;
};

// The 18 unit names in index order, for the unit selector and the unit label.
extern const NameList& LevelUnitNames;
// The same 18 names, for the result rows.
extern const NameList& LevelResultNames;
// "VSWR", "Refl.Coef", "ReturnLoss [dB]": the reflection input kinds 0 to 2.
extern const NameList& ReflectionInputNames;
// "VSWR", "Refl.Coef", "ReturnLoss", "Mismatch": the reflection result rows 0 to 3.
extern const NameList& ReflectionOutputNames;

// Sets Impedance to 50, then fills LevelUnitNames and then LevelResultNames.
void InitLevelUnits();

// Fills ReflectionInputNames, then ReflectionOutputNames.
void InitReflectionLists();

}  // namespace ombrix
