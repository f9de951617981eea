/*
 * Splits frequency and distance words into number and unit through SplitFrequency and SplitLength,
 * supplying hertz or metres where no unit follows. A power unit is accepted only when
 * FindLevelUnit knows it and it is in kPowerUnits.
 */
#include "cli/commands/radio_words.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>

#include "arithmetic/radiated_power.h"
#include "arithmetic/scaled_units.h"
#include "cli/command_words.h"
#include "entry/number_words.h"
#include "cli/unit_names.h"

namespace ombrix::cli {
namespace {

bool IsPowerUnit(LevelUnit unit) {
  return std::ranges::find(kPowerUnits, unit) != kPowerUnits.end();
}

std::string UnitList(std::span<const ScaledUnit> units) {
  std::string list;
  for (std::size_t unit = 0; unit < units.size(); ++unit) {
    // Commas go between names, with or before the last: three units give a, b or c, and one unit
    // gives just its name.
    if (unit > 0) list += unit + 1 == units.size() ? " or " : ", ";
    list += units[unit].name;
  }
  return list;
}

EntryInUnit InUnit(const NumberAndUnit& split, int noUnit) {
  return {std::string(split.number), split.unit.value_or(noUnit)};
}

}  // namespace

EntryInUnit FrequencyEntry(std::string_view word) {
  return InUnit(SplitFrequency(word), kHertz);
}

EntryInUnit DistanceEntry(std::string_view word) {
  return InUnit(SplitLength(word), kMeter);
}

std::string FrequencyUnitList() {
  return UnitList(kFrequencyUnits);
}

std::string LengthUnitList() {
  return UnitList(kLengthUnits);
}

std::variant<LevelUnit, UsageError> ReadPowerUnit(const std::string& context,
                                                  const std::string& word) {
  const std::optional<LevelUnit> unit = FindLevelUnit(word);
  if (unit && IsPowerUnit(*unit)) return *unit;
  // A case slip is suggested only when the unit it means is a power unit; otherwise the plain
  // refusal follows.
  if (const std::optional<std::string> meant = UnitDifferingInCase(word)) {
    if (IsPowerUnit(*FindLevelUnit(*meant))) {
      return UsageError{context + Shown(word) + ": did you mean " + *meant + "?"};
    }
  }
  return UsageError{context + Shown(word) + ": not a unit of power, expected dBm, dBW, mW or W"};
}

}  // namespace ombrix::cli
