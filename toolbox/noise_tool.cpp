// Noise: the thermal noise of a bandwidth at a temperature, and with the receiver's noise
// figure (in dB, as a noise factor or as a noise temperature) and the signal-to-noise ratio it
// needs, its noise floor and sensitivity.
#include "arithmetic/scaled_units.h"
#include "calculators/noise_calculator.h"
#include "toolbox/page_panel.h"
#include "toolbox/tools.h"

namespace ombrix::toolbox {
namespace {

const QString kBandwidth = QStringLiteral("bandwidth");
const QString kFigure = QStringLiteral("figure");

class NoiseTool : public ToolPage {
 public:
  NoiseTool()
      : ToolPage(QStringLiteral("noise"), ToolTitle(kNoiseTool),
                 tr("The thermal noise k·T·B of a bandwidth, and with a receiver's noise "
                    "figure and the signal-to-noise ratio it needs, its noise floor and "
                    "sensitivity.")) {
    AddEntry({kBandwidth, tr("Bandwidth"), {}, QStringLiteral("1")}, FrequencyUnitList(),
             kMegahertz);
    AddEntry({QStringLiteral("temperature"), tr("Source temperature"), QStringLiteral("K"),
              QStringLiteral("290")});
    // The forms of the figure, in the order of NoiseFigureForm after kNone.
    AddEntry({kFigure, tr("Noise figure"), {}, QStringLiteral("3")},
             {QStringLiteral("dB"), tr("factor"), QStringLiteral("K")}, 0);
    AddEntry({QStringLiteral("snr"), tr("Signal-to-noise ratio"), QStringLiteral("dB"),
              QStringLiteral("10")});
    std::vector<ResultName> rows;
    for (int row = 0; row < kAllNoiseRowCount; ++row)
      rows.push_back(ToResultName(NoiseRowName(row)));
    SetResults(rows);
  }

 protected:
  ActionOutcome Calculate(PageFields& fields) override {
    Panel panel(*this, fields);
    return CalculateNoise(panel);
  }

 private:
  class Panel : public PagePanel<NoisePanel> {
   public:
    Panel(NoiseTool& tool, PageFields& fields)
        : PagePanel(fields),
          bandwidthUnit_(tool.Entry(kBandwidth).Units()->currentIndex()),
          form_(static_cast<NoiseFigureForm>(tool.Entry(kFigure).Units()->currentIndex() + 1)) {}

    int BandwidthUnit() const override { return bandwidthUnit_; }
    TextField& BandwidthEntry() override { return fields_.Entry(kBandwidth); }
    TextField& TemperatureEntry() override { return fields_.Entry(QStringLiteral("temperature")); }
    NoiseFigureForm FigureForm() const override { return form_; }
    TextField& FigureEntry() override { return fields_.Entry(kFigure); }
    bool HasSignalToNoise() const override { return true; }
    TextField& SignalToNoiseEntry() override { return fields_.Entry(QStringLiteral("snr")); }
    TextField& Status() override { return fields_.Status(); }

   private:
    int bandwidthUnit_;
    NoiseFigureForm form_;
  };
};

}  // namespace

ToolPage* MakeNoiseTool() {
  return new NoiseTool;
}

}  // namespace ombrix::toolbox
