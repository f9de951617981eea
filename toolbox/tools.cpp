#include "toolbox/tools.h"

#include "arithmetic/level_units.h"
#include "calculators/level_rows.h"

namespace ombrix::toolbox {

std::vector<ToolPage*> MakeTools() {
  InitLevelUnits();
  InitReflectionLists();
  return {MakeReflectionTool(), MakeLoadTool(),      MakeMismatchTool(),
          MakeLevelSumTool(),   MakeLevelGainTool(), MakeFieldTool(),
          MakeNoiseTool(),      MakeCascadeTool(),   MakePadTool()};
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

}  // namespace ombrix::toolbox
