/*
 * Holds the unit and reflection name texts and the storage behind the exported read-only name
 * lists. The lists stay empty until InitLevelUnits and InitReflectionLists fill them. Impedance is
 * 0 until InitLevelUnits sets it to 50.
 */
#include "arithmetic/level_units.h"

#include <array>
#include <cmath>

#include "arithmetic/float_model.h"

namespace ombrix {
namespace {

// "u" stands for micro; the first name keeps its small "v".
constexpr std::array<const char*, kLevelUnitCount> kLevelUnitTexts = {
    "dBuv", "dBmV", "dBV", "dBuA", "dBmA", "dBA", "dBpW", "dBm", "dBW",
    "uV",   "mV",   "V",   "uA",   "mA",   "A",   "pW",   "mW",  "W"};

constexpr std::array<const char*, 3> kReflectionInputTexts = {"VSWR", "Refl.Coef",
                                                              "ReturnLoss [dB]"};

constexpr std::array<const char*, 4> kReflectionOutputTexts = {"VSWR", "Refl.Coef", "ReturnLoss",
                                                               "Mismatch"};

// These lists can be changed only inside this file; other code reads them through the const
// references below.
NameList levelUnitNames;
NameList levelResultNames;
NameList reflectionInputNames;
NameList reflectionOutputNames;

}  // namespace

double Impedance = 0;

const NameList& LevelUnitNames = levelUnitNames;
const NameList& LevelResultNames = levelResultNames;
const NameList& ReflectionInputNames = reflectionInputNames;
const NameList& ReflectionOutputNames = reflectionOutputNames;

double ReferenceImpedance(long double entered) {
  constexpr long double kDefaultImpedance = 50;
  // For example, an entered −75 gives 75 and an entered 0 gives 50.
  return RoundToDouble(entered == 0 ? kDefaultImpedance : std::fabs(entered));
}

void InitLevelUnits() {
  Impedance = 50;
  levelUnitNames.Assign(kLevelUnitTexts);
  // Both lists are filled from the same texts.
  levelResultNames.Assign(kLevelUnitTexts);
}

void InitReflectionLists() {
  reflectionInputNames.Assign(kReflectionInputTexts);
  reflectionOutputNames.Assign(kReflectionOutputTexts);
}

}  // namespace ombrix
