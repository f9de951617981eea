// Antenna factor: an antenna's gain or its antenna factor at a frequency, for a load of an
// impedance, as antenna factor, gain in dBi and linear, and effective aperture.
#include "arithmetic/antenna_factor.h"
#include "arithmetic/scaled_units.h"
#include "calculators/antenna_calculator.h"
#include "toolbox/page_panel.h"
#include "toolbox/tools.h"

namespace ombrix::toolbox {
namespace {

const QString kFrequency = QStringLiteral("frequency");
const QString kGain = QStringLiteral("gain");

class AntennaTool : public ToolPage {
 public:
  AntennaTool()
      : ToolPage(QStringLiteral("antenna"), ToolTitle(kAntennaTool),
                 tr("An antenna's factor from its gain, or its gain from the antenna factor, at "
                    "a frequency and for the impedance of its load, with its effective "
                    "aperture.")) {
    AddEntry({kFrequency, tr("Frequency"), {}, QStringLiteral("100")}, FrequencyUnitList(),
             kMegahertz);
    // Given as the gain in dBi or the antenna factor in dB/m, as the rows name their units.
    const QStringList kinds{ToResultName(AntennaRowName(kAntennaGainRow)).unit,
                            ToResultName(AntennaRowName(kAntennaFactorRow)).unit};
    AddEntry({kGain, tr("Gain or antenna factor"), {}, QStringLiteral("0")}, kinds, 0);
    AddEntry({QStringLiteral("impedance"), tr("Load impedance Z"), QStringLiteral("Ω"),
              QStringLiteral("50")});
    std::vector<ResultName> rows;
    for (int row = 0; row < kAntennaRowCount; ++row)
      rows.push_back(ToResultName(AntennaRowName(row)));
    SetResults(rows);
  }

 protected:
  ActionOutcome Calculate(PageFields& fields) override {
    Panel panel(*this, fields);
    return CalculateAntenna(panel);
  }

 private:
  class Panel : public PagePanel<AntennaPanel> {
   public:
    Panel(AntennaTool& tool, PageFields& fields)
        : PagePanel(fields),
          frequencyUnit_(tool.Entry(kFrequency).Units()->currentIndex()),
          given_(tool.Entry(kGain).Units()->currentIndex() == 0 ? AntennaGiven::kGain
                                                                : AntennaGiven::kAntennaFactor) {}

    int FrequencyUnit() const override { return frequencyUnit_; }
    AntennaGiven Given() const override { return given_; }
    TextField& FrequencyEntry() override { return fields_.Entry(kFrequency); }
    TextField& GainEntry() override { return fields_.Entry(kGain); }
    TextField& ImpedanceEntry() override { return fields_.Entry(QStringLiteral("impedance")); }
    TextField& Status() override { return fields_.Status(); }

   private:
    int frequencyUnit_;
    AntennaGiven given_;
  };
};

}  // namespace

ToolPage* MakeAntennaTool() {
  return new AntennaTool;
}

}  // namespace ombrix::toolbox
