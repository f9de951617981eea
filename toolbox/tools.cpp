#include "toolbox/tools.h"

#include <span>

#include "arithmetic/level_units.h"
#include "arithmetic/radiated_power.h"
#include "arithmetic/scaled_units.h"
#include "calculators/level_rows.h"

namespace ombrix::toolbox {

std::vector<ToolPage*> MakeTools() {
  InitLevelUnits();
  InitReflectionLists();
  return {MakeReflectionTool(), MakeLoadTool(),  MakeMismatchTool(), MakeLevelSumTool(),
          MakeLevelGainTool(),  MakeFieldTool(), MakeWaveTool(),     MakeAntennaTool(),
          MakeEirpTool(),       MakeLinkTool(),  MakeNoiseTool(),    MakeCascadeTool(),
          MakePadTool(),        MakeSparamTool()};
}

ResultName ToResultName(const RowName& row) {
  return {QString::fromUtf8(row.quantity.data(), static_cast<qsizetype>(row.quantity.size())),
          QString::fromUtf8(row.unit.data(), static_cast<qsizetype>(row.unit.size()))};
}

QStringList LevelUnitList() {
  QStringList units;
  for (int unit = 0; unit < kLevelUnitCount; ++unit)
    units << QString::fromStdString(LevelUnitNames.Name(unit));
  return units;
}

std::vector<ResultName> LevelResults() {
  std::vector<ResultName> rows;
  for (int unit = 0; unit < kLevelUnitCount; ++unit)
    rows.push_back(ToResultName(LevelRowName(unit)));
  return rows;
}

namespace {

QStringList UnitNames(std::span<const ScaledUnit> units) {
  QStringList names;
  for (const ScaledUnit& unit : units)
    names << QString::fromUtf8(unit.name.data(), static_cast<qsizetype>(unit.name.size()));
  return names;
}

}  // namespace

QStringList FrequencyUnitList() {
  return UnitNames(kFrequencyUnits);
}

QStringList LengthUnitList() {
  return UnitNames(kLengthUnits);
}

QStringList PowerUnitList() {
  QStringList units;
  for (const LevelUnit unit : kPowerUnits)
    units << QString::fromStdString(LevelUnitNames.Name(unit));
  return units;
}

int PowerUnitAt(int index) {
  return kPowerUnits.at(static_cast<std::size_t>(index));
}

}  // namespace ombrix::toolbox
