// The tools of the toolbox, in the order of its list: Reflection and power, Load impedance,
// Mismatch uncertainty, Adding levels, Gain or loss, Field strength, Wavelength, Antenna
// factor, EIRP and field, Path loss, Noise and sensitivity, Cascaded stages and Attenuator
// pads; each a page over one calculator of calculators/, through an adapter of its panel
// interface. Then S-parameter file, which shows what sweeps/ evaluates of Touchstone files.
#pragma once

#include <QStringList>
#include <vector>

#include "calculators/result_rows.h"
#include "toolbox/result_table.h"
#include "toolbox/tool_page.h"

namespace ombrix::toolbox {

// The tools' places in the list; the first nine have the shortcuts Ctrl+1 to Ctrl+9.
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
  kSparamTool,
};
inline constexpr int kToolCount = 14;

// Fills the name lists the calculators show and builds the pages; the window owns them.
std::vector<ToolPage*> MakeTools();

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
