// The field unit a word of the command line names: the ten units of the field strength
// calculator as it writes them, a "u" also as "µ" and a "2" also as "²", matched exactly,
// and "dBuv/m", spelled as the level unit dBuv is.
//
//   FindFieldUnit("V/m") == kVoltPerMeter        FindFieldUnit("dBµV/m") == kDbuVPerMeter
//   FindFieldUnit("dBuv/m") == kDbuVPerMeter
//   FindFieldUnit("W/m²") == kWattPerSquareMeter  FieldUnitDifferingInCase("v/m") == "V/m"
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "arithmetic/field_strength.h"

namespace ombrix::cli {

struct FieldUnitAlias {
  std::string_view spelling;
  FieldUnit unit;
};

// The other spellings accepted for a field unit, besides those with "µ" and "²".
inline constexpr std::array<FieldUnitAlias, 1> kFieldUnitAliases{{{"dBuv/m", kDbuVPerMeter}}};

std::optional<FieldUnit> FindFieldUnit(std::string_view word);

// The name of the field unit that `word`, which names none, would name if its letters had
// another case.
std::optional<std::string> FieldUnitDifferingInCase(std::string_view word);

// The ten names in index order, between blanks.
std::string FieldUnitList();

}  // namespace ombrix::cli
