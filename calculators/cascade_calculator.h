// The cascade calculator's action: a chain of stages in signal order, each with its gain and
// noise figure in dB and its output intercept OIP3 in dBm, shown as the chain's gain, noise
// figure (Friis) and noise temperature, its input and output IP3 where every stage gives an
// OIP3, and each stage's share of the chain's excess noise F − 1.
//
//   "20":"3":"30", "-10":"10":"40", "30":"6":"40":  "40.0 dB", "3.8 dB", "401.2 K",
//       "-4.179E-1 dBm", "39.6 dBm", "71.9 %", "6.5 %", "21.5 %"
//   a stage's noise figure "":  status "Noise figure required", rows empty
#pragma once

#include <string>

#include "arithmetic/number_text.h"
#include "calculators/action_outcome.h"
#include "calculators/result_rows.h"
#include "entry/entry_field.h"

namespace ombrix {

enum CascadeRow : int {
  kCascadeGainRow,
  kCascadeNoiseFigureRow,
  kCascadeNoiseTemperatureRow,
  kCascadeInputInterceptRow,  // these two where every stage gives an OIP3
  kCascadeOutputInterceptRow,
};

// The rows of the chain as a whole; each stage's share follows them.
constexpr int FirstStageShareRow(bool hasIntercepts) {
  return hasIntercepts ? kCascadeOutputInterceptRow + 1 : kCascadeInputInterceptRow;
}
constexpr int CascadeRowCount(int stageCount, bool hasIntercepts) {
  return FirstStageShareRow(hasIntercepts) + stageCount;
}

class CascadePanel : public ResultPanel {
 public:
  virtual ~CascadePanel() = default;

  virtual int StageCount() const = 0;
  virtual TextField& GainEntry(int stage) = 0;         // dB
  virtual TextField& NoiseFigureEntry(int stage) = 0;  // dB; a blank one is refused
  virtual bool HasIntercepts() const = 0;              // every stage gives its OIP3
  virtual TextField& InterceptEntry(int stage) = 0;    // OIP3 in dBm, read where given
  virtual TextField& Status() = 0;                     // why the stages were refused
  virtual TextField& Result(int row) = 0;              // below CascadeRowCount
  virtual PlainMessageBox& MessageBox() = 0;
};

// {"total gain", "dB"}, {"noise figure", "dB"}, {"noise temperature", "K"},
// {"input IP3", "dBm"}, {"output IP3", "dBm"}: the rows before the stages' shares.
RowName CascadeRowName(int row);
// "stage 1 noise contribution" for the first stage; its unit is kStageShareUnit.
std::string StageShareQuantity(int stage);
inline constexpr std::string_view kStageShareUnit = "%";

ActionOutcome CalculateCascade(CascadePanel& panel);

}  // namespace ombrix
