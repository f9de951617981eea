/*
 * Maps each tool number to its group, its untranslated title and the function that builds its
 * page, through one table indexed by Tool. ToolTitle, GroupOf and MakeToolPage all read the same
 * entry. The rest turns the calculators' UTF-8 row and unit names into QStrings and QStringLists
 * for the pages, keeping the order of the source table so a list index is that table's index.
 */
#include "toolbox/tools.h"

#include <QObject>
#include <algorithm>
#include <array>
#include <span>

#include "arithmetic/level_units.h"
#include "arithmetic/radiated_power.h"
#include "arithmetic/scaled_units.h"
#include "calculators/level_rows.h"

namespace ombrix::toolbox {
namespace {

// One row of the table: the group the list shows the tool under, its title as a translation key,
// and the function that builds a new page the caller owns.
struct ToolEntry {
  ToolGroup group;
  const char* title;  // translated when shown
  ToolPage* (*make)();
};

// The table of tools, in the order of Tool.
constexpr auto kTools = std::to_array<ToolEntry>({
    {ToolGroup::kReflection, QT_TR_NOOP("Reflection and power"), MakeReflectionTool},
    {ToolGroup::kReflection, QT_TR_NOOP("Load impedance"), MakeLoadTool},
    {ToolGroup::kReflection, QT_TR_NOOP("Mismatch uncertainty"), MakeMismatchTool},
    {ToolGroup::kLevels, QT_TR_NOOP("Adding levels"), MakeLevelSumTool},
    {ToolGroup::kLevels, QT_TR_NOOP("Gain or loss"), MakeLevelGainTool},
    {ToolGroup::kFields, QT_TR_NOOP("Field strength"), MakeFieldTool},
    {ToolGroup::kFields, QT_TR_NOOP("Wavelength"), MakeWaveTool},
    {ToolGroup::kFields, QT_TR_NOOP("Antenna factor"), MakeAntennaTool},
    {ToolGroup::kFields, QT_TR_NOOP("EIRP and field"), MakeEirpTool},
    {ToolGroup::kFields, QT_TR_NOOP("Path loss"), MakeLinkTool},
    {ToolGroup::kLevels, QT_TR_NOOP("Noise and sensitivity"), MakeNoiseTool},
    {ToolGroup::kLevels, QT_TR_NOOP("Cascaded stages"), MakeCascadeTool},
    {ToolGroup::kLevels, QT_TR_NOOP("Attenuator pads"), MakePadTool},
    {ToolGroup::kFiles, QT_TR_NOOP("Scan against a limit"), MakeScanTool},
    {ToolGroup::kFiles, QT_TR_NOOP("S-parameter file"), MakeSparamTool},
});
// Stops the build if a Tool constant is added without its row, or a row without its constant.
static_assert(kTools.size() == kToolCount, "every tool has its entry in the table");

// at() throws std::out_of_range for a tool outside 0 to kToolCount - 1 instead of reading past the
// table.
const ToolEntry& EntryOf(int tool) {
  return kTools.at(static_cast<std::size_t>(tool));
}

}  // namespace

// Gives the heading shown above each group in the list.
QString GroupHeading(ToolGroup group) {
  switch (group) {
    case ToolGroup::kLevels:
      return QObject::tr("Levels and gain");
    case ToolGroup::kReflection:
      return QObject::tr("Reflection and match");
    case ToolGroup::kFields:
      return QObject::tr("Fields and EMC");
    case ToolGroup::kFiles:
      return QObject::tr("Files");
  }
  // Reached only for a value outside the four named groups; it gives an empty heading.
  return {};
}

// Called by the window's constructor before its first page is built.
void PrepareTools() {
  InitLevelUnits();
  InitReflectionLists();
}

QString ToolTitle(int tool) {
  // QT_TR_NOOP only marks the title for extraction; tr looks it up here, at run time, in the
  // current language.
  return QObject::tr(EntryOf(tool).title);
}

ToolGroup GroupOf(int tool) {
  return EntryOf(tool).group;
}

ToolPage* MakeToolPage(int tool) {
  return EntryOf(tool).make();
}

// Passing explicit sizes lets the names be converted without a terminating null.
ResultName ToResultName(const RowName& row) {
  return {QString::fromUtf8(row.quantity.data(), static_cast<qsizetype>(row.quantity.size())),
          QString::fromUtf8(row.unit.data(), static_cast<qsizetype>(row.unit.size()))};
}

// Item i names level unit i, so a list index is a level unit.
QStringList LevelUnitList() {
  QStringList units;
  for (int unit = 0; unit < kLevelUnitCount; ++unit)
    units << QString::fromStdString(LevelUnitNames.Name(unit));
  return units;
}

// One row per level unit, in the same order as LevelUnitList.
std::vector<ResultName> LevelResults() {
  std::vector<ResultName> rows;
  for (int unit = 0; unit < kLevelUnitCount; ++unit)
    rows.push_back(ToResultName(LevelRowName(unit)));
  return rows;
}

namespace {

// Keeps the table's order, so item i names units[i].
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

// Only the units in kPowerUnits: item i names kPowerUnits[i], which PowerUnitAt maps back to its
// LevelUnit.
QStringList PowerUnitList() {
  QStringList units;
  for (const LevelUnit unit : kPowerUnits)
    units << QString::fromStdString(LevelUnitNames.Name(unit));
  return units;
}

// at() throws std::out_of_range for an index outside the power list.
int PowerUnitAt(int index) {
  return kPowerUnits.at(static_cast<std::size_t>(index));
}

}  // namespace ombrix::toolbox
