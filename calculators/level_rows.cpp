#include "calculators/level_rows.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "arithmetic/level_units.h"

namespace ombrix {
namespace {

// The units come in groups of three: voltage, current and power, in decibels and then linear.
constexpr int kUnitsPerQuantity = 3;
constexpr std::array<std::string_view, kLevelUnitCount / kUnitsPerQuantity> kQuantities = {
    "voltage level", "current level", "power level", "voltage", "current", "power"};

}  // namespace

RowName LevelRowName(int unit) {
  return {kQuantities.at(static_cast<std::size_t>(unit / kUnitsPerQuantity)),
          LevelResultNames.Name(unit)};
}

void ResetLevelRows(LevelRowsPanel& panel) {
  for (int unit = 0; unit < kLevelUnitCount; ++unit)
    panel.Result(unit).SetText(LevelResultNames.Name(unit));
}

void ShowLevelRows(LevelRowsPanel& panel, const LevelRowValues& values) {
  const ResultFormat format = panel.Format();
  for (int unit = 0; unit < kLevelUnitCount; ++unit) {
    const std::optional<double>& value = values[static_cast<std::size_t>(unit)];
    std::string text = format.ResultOrInf(value);  // one string: a short one is copied by each +
    text += ' ';
    text += LevelResultNames.Name(unit);
    panel.Result(unit).SetText(std::move(text));
    panel.ResultValue(unit, value);
  }
}

}  // namespace ombrix
