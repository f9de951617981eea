// Gain or loss: a level in any of the 18 units after a stage of a gain in dB (a loss as a
// negative gain), in all 18 units at the reference impedance.
#include "arithmetic/level_units.h"
#include "calculators/level_gain_calculator.h"
#include "toolbox/page_panel.h"
#include "toolbox/tools.h"

namespace ombrix::toolbox {
namespace {

class LevelGainTool : public ToolPage {
 public:
  LevelGainTool()
      : ToolPage(QStringLiteral("gain"), ToolTitle(kLevelGainTool),
                 tr("A level after a stage of a gain in dB, a loss as a negative gain, in all 18 "
                    "units at the reference impedance.")) {
    AddEntry({QStringLiteral("level"), tr("Level"), {}, QStringLiteral("-70")}, LevelUnitList(),
             kDbm);
    AddEntry({QStringLiteral("gain"), tr("Gain"), QStringLiteral("dB"), QStringLiteral("30")});
    AddEntry({QStringLiteral("impedance"), tr("Reference impedance"), QStringLiteral("Ω"),
              QStringLiteral("75")});
    SetResults(LevelResults(), kLevelResultColumns);
  }

 protected:
  ActionOutcome Calculate(PageFields& fields) override {
    Panel panel(*this, fields);
    return CalculateLevelAfterGain(panel);
  }

 private:
  class Panel : public PagePanel<LevelGainPanel> {
   public:
    Panel(LevelGainTool& tool, PageFields& fields)
        : PagePanel(fields), unit_(tool.Entry(QStringLiteral("level")).Units()->currentIndex()) {}

    int SelectedUnit() const override { return unit_; }
    TextField& ValueEntry() override { return fields_.Entry(QStringLiteral("level")); }
    TextField& GainEntry() override { return fields_.Entry(QStringLiteral("gain")); }
    TextField& ImpedanceEntry() override { return fields_.Entry(QStringLiteral("impedance")); }

   private:
    int unit_;
  };
};

}  // namespace

ToolPage* MakeLevelGainTool() {
  return new LevelGainTool;
}

}  // namespace ombrix::toolbox
