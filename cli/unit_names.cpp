/*
 * Finds the level unit that a command-line word names. It first looks for an exact match in
 * LevelUnitNames, then in a short alias table, after rewriting any Greek mu as the micro sign.
 * UnitDifferingInCase follows the same order but ignores the case of ASCII letters, which suggests
 * a unit for a wrongly cased word.
 */
#include "cli/unit_names.h"

#include <array>

#include "cli/word_spelling.h"

namespace ombrix::cli {
namespace {

constexpr std::array<UnitAlias, 6> kUnitAliases{{
    {"dBuV", kDbuV},
    {"dB\u00B5V", kDbuV},
    {"dB\u00B5A", kDbuA},
    {"dBmW", kDbm},
    {"\u00B5V", kMicrovolt},
    {"\u00B5A", kMicroampere},
}};

// The word with a Greek small mu written as the micro sign, which the aliases use.
std::string WithMicroSign(std::string_view word) {
  std::string written;
  for (std::size_t i = 0; i < word.size();) {
    // The mu is swapped as a whole byte sequence, and every other byte is copied as it is, so
    // other UTF-8 characters pass through unchanged.
    if (word.substr(i).starts_with(kGreekMu)) {
      written += kMicroSign;
      i += kGreekMu.size();
    } else {
      written += word[i++];
    }
  }
  return written;
}

}  // namespace

std::span<const UnitAlias> UnitAliases() {
  return kUnitAliases;
}

std::optional<LevelUnit> FindLevelUnit(std::string_view word) {
  // Program names are checked before aliases, so an exact name always wins.
  for (int unit = 0; unit < LevelUnitNames.Count(); ++unit) {
    if (LevelUnitNames.Name(unit) == word) return static_cast<LevelUnit>(unit);
  }
  const std::string spelled = WithMicroSign(word);
  for (const UnitAlias& alias : kUnitAliases) {
    if (alias.spelling == spelled) return alias.unit;
  }
  return std::nullopt;
}

std::optional<std::string> UnitDifferingInCase(std::string_view word) {
  for (int unit = 0; unit < LevelUnitNames.Count(); ++unit) {
    if (EqualIgnoringCase(LevelUnitNames.Name(unit), word)) return LevelUnitNames.Name(unit);
  }
  const std::string spelled = WithMicroSign(word);
  for (const UnitAlias& alias : kUnitAliases) {
    // The answer is the unit's own program name, not the alias that matched.
    if (EqualIgnoringCase(alias.spelling, spelled)) return LevelUnitNames.Name(alias.unit);
  }
  return std::nullopt;
}

}  // namespace ombrix::cli
