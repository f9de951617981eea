// The level unit a word of the command line names. Units are matched exactly as the program
// spells them, since their case carries the SI prefix ("mW" is not "MW"), plus a few exact
// spellings engineers use for the same units.
//
//   FindLevelUnit("dBm") == kDbm         FindLevelUnit("dBµV") == kDbuV (an alias)
//   FindLevelUnit("MW") == nullopt       UnitDifferingInCase("MW") == "mW"
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "arithmetic/level_units.h"

namespace ombrix::cli {

struct UnitAlias {
  std::string_view spelling;
  LevelUnit unit;
};

// The other spellings accepted for a unit. A "µ" may be the micro sign or the Greek small mu.
std::span<const UnitAlias> UnitAliases();

// The unit named by `word`: one of LevelUnitNames, or an alias. Needs InitLevelUnits.
std::optional<LevelUnit> FindLevelUnit(std::string_view word);

// The name of the unit that `word`, which names none, would name if its letters had another
// case: the likely meaning of a unit typed in the wrong case.
std::optional<std::string> UnitDifferingInCase(std::string_view word);

}  // namespace ombrix::cli
