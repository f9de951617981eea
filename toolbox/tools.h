// The tools of the toolbox and the groups its list shows them under. Each tool is a page over
// one calculator of calculators/, through an adapter of its panel interface, built by its
// entry in the table of tools (tools.cpp) when it is first shown. A new tool adds its constant
// to Tool and its entry to that table:
//
//   {ToolGroup::kFields, QT_TR_NOOP("Field strength"), MakeFieldTool}
#pragma once

#include <QStringList>
#include <vector>

#include "calculators/result_rows.h"
#include "toolbox/result_table.h"
#include "toolbox/tool_page.h"

namespace ombrix::toolbox {

// The groups, in the order of the list; a group without tools is not shown.
enum class ToolGroup : int { kLevels, kReflection, kFields, kFiles };
inline constexpr int kToolGroupCount = 4;
QString GroupHeading(ToolGroup group);  // "Levels and gain"

// The tools, in the order of the table of tools: within a group the list shows them in this
// order, and the first nine have the shortcuts Ctrl+1 to Ctrl+9. The settings file names a
// tool by its number.
enum Tool : int {
  kReflectionTool,
  kLoadTool,
  kMismatchTool,
  kLevelSumTool,
  kLevelGainTool,
  kFieldTool,
  kWaveTool,
  kAntennaTool,
  kEirpTool,
  kLinkTool,
  kNoiseTool,
  kCascadeTool,
  kPadTool,
  kScanTool,
  kSparamTool,
};
inline constexpr int kToolCount = 15;

// Fills the name lists the calculators show; before the first page is built.
void PrepareTools();
QString ToolTitle(int tool);  // "Field strength"
ToolGroup GroupOf(int tool);
// Builds the page of `tool`; the caller owns it.
ToolPage* MakeToolPage(int tool);

ToolPage* MakeReflectionTool();
ToolPage* MakeLoadTool();
ToolPage* MakeMismatchTool();
ToolPage* MakeLevelSumTool();
ToolPage* MakeLevelGainTool();
ToolPage* MakeFieldTool();
ToolPage* MakeWaveTool();
ToolPage* MakeAntennaTool();
ToolPage* MakeEirpTool();
ToolPage* MakeLinkTool();
ToolPage* MakeNoiseTool();
ToolPage* MakeCascadeTool();
ToolPage* MakePadTool();
ToolPage* MakeScanTool();
ToolPage* MakeSparamTool();

// Helpers the tools share.
ResultName ToResultName(const RowName& row);
QStringList LevelUnitList();                   // the 18 level units, for a list to choose from
std::vector<ResultName> LevelResults();        // the 18 level rows
inline constexpr int kLevelResultColumns = 2;  // the decibel units beside the linear ones
QStringList FrequencyUnitList();               // Hz, kHz, MHz and GHz
QStringList LengthUnitList();                  // mm, cm, m and km
QStringList PowerUnitList();                   // dBm, dBW, mW and W
int PowerUnitAt(int index);  // the LevelUnit of the power unit list's item `index`

}  // namespace ombrix::toolbox
