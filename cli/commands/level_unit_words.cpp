/*
 * Holds the pieces that the level commands share: reading a UNIT word into a LevelUnit or a usage
 * error, building the help's lines on unit names and their aliases, and the list of result
 * quantities for every level unit, built once.
 */
#include "cli/commands/level_unit_words.h"

#include <cstddef>
#include <optional>
#include <span>

#include "calculators/level_rows.h"
#include "cli/command_words.h"
#include "cli/panel_evaluation.h"
#include "cli/unit_names.h"

namespace ombrix::cli {
namespace {

std::string UnitList() {
  std::string units;
  for (int unit = 0; unit < LevelUnitNames.Count(); ++unit) {
    // The names are joined by single blanks, with none before the first.
    units += (unit == 0 ? "" : " ") + LevelUnitNames.Name(unit);
  }
  return units;
}

// "dBuV dBµV = dBuv, ...": the aliases of each unit in turn.
std::string AliasList() {
  std::string aliases;
  const std::span<const UnitAlias> all = UnitAliases();
  for (std::size_t i = 0; i < all.size(); ++i) {
    aliases += all[i].spelling;
    // Aliases of one unit are grouped only when UnitAliases lists them next to each other. Aliases
    // a and b of unit U followed by c of V give "a b = U, c = V".
    const bool lastOfUnit = i + 1 == all.size() || all[i + 1].unit != all[i].unit;
    if (lastOfUnit) aliases += " = " + LevelUnitNames.Name(all[i].unit);
    if (i + 1 < all.size()) aliases += lastOfUnit ? ", " : " ";
  }
  return aliases;
}

}  // namespace

std::variant<LevelUnit, UsageError> ReadLevelUnit(const std::string& context,
                                                  const std::string& word) {
  // An exact spelling wins. Only when there is none does a spelling that differs in case give a
  // suggestion.
  if (const std::optional<LevelUnit> unit = FindLevelUnit(word)) return *unit;
  if (const std::optional<std::string> meant = UnitDifferingInCase(word)) {
    return UsageError{context + Shown(word) + ": did you mean " + *meant + "?"};
  }
  return UsageError{context + Shown(word) + ": unknown unit"};
}

std::vector<std::string> LevelUnitLines() {
  return {"UNIT is one of: " + UnitList(), "written exactly so; also " + AliasList(),
          "(a \u00B5 may also be the Greek letter mu)."};
}

const std::vector<Quantity>& LevelRowQuantities() {
  // Built on the first call and shared by every caller afterwards.
  static const std::vector<Quantity> rows = Quantities(kLevelUnitCount, LevelRowName);
  return rows;
}

}  // namespace ombrix::cli
