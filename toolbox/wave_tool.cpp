// Wavelength: a frequency or a wavelength, on a line of a velocity factor or in a medium of a
// relative permittivity, as frequency, wavelength, half and quarter wavelength and period.
#include "arithmetic/scaled_units.h"
#include "arithmetic/wavelength.h"
#include "calculators/wave_calculator.h"
#include "toolbox/page_panel.h"
#include "toolbox/tools.h"

namespace ombrix::toolbox {
namespace {

// Field keys shared by the constructor, which adds the fields, and by Panel, which reads them.
const QString kValue = QStringLiteral("value");
const QString kVelocityGiven = QStringLiteral("velocityGiven");
// The list of units: the frequency units, a separator, then the length units of a wavelength.
constexpr int kFirstLengthUnit = static_cast<int>(kFrequencyUnits.size()) + 1;

class WaveTool : public ToolPage {
 public:
  WaveTool()
      : ToolPage(QStringLiteral("wave"), ToolTitle(kWaveTool),
                 tr("A wave's wavelength, half and quarter wavelength and period from its "
                    "frequency, or its frequency from the wavelength, on a line or in a "
                    "medium.")) {
    // The empty item is the separator at index kFrequencyUnits.size(): with four frequency units,
    // items 0 to 3 are frequencies, 4 the separator, 5 to 8 lengths, and kFirstLengthUnit is 5.
    const QStringList units = FrequencyUnitList() << QString() << LengthUnitList();
    AddEntry({kValue, tr("Frequency or wavelength"), {}, QStringLiteral("2.4")}, units, kGigahertz);
    // Index 0 means velocity factor and 1 relative permittivity; Panel reads that index.
    AddChoice(kVelocityGiven, tr("Velocity given as"),
              {tr("Velocity factor"), tr("Relative permittivity εr")}, 0);
    AddEntry({QStringLiteral("velocity"), tr("Velocity factor or εr"), {}, QStringLiteral("1")});
    std::vector<ResultName> rows;
    // One result row per row the wave calculator names, in its order.
    for (int row = 0; row < kWaveRowCount; ++row)
      rows.push_back(ToResultName(WaveRowName(row)));
    SetResults(rows);
  }

 protected:
  ActionOutcome Calculate(PageFields& fields) override {
    // A new Panel for each calculation takes the unit and the choice as they stand at that moment.
    Panel panel(*this, fields);
    return CalculateWave(panel);
  }

 private:
  class Panel : public PagePanel<WavePanel> {
   public:
    Panel(WaveTool& tool, PageFields& fields) : PagePanel(fields) {
      const int unit = tool.Entry(kValue).Units()->currentIndex();
      // The unit's index picks what the value is: with kFirstLengthUnit 5, index 6 gives a
      // wavelength in length unit 1, and index 2 a frequency in frequency unit 2.
      given_ = unit >= kFirstLengthUnit ? WaveGiven::kWavelength : WaveGiven::kFrequency;
      unit_ = unit >= kFirstLengthUnit ? unit - kFirstLengthUnit : unit;
      // Any index other than 0 reads as relative permittivity.
      velocity_ = tool.Choice(kVelocityGiven)->currentIndex() == 0
                      ? VelocityGiven::kVelocityFactor
                      : VelocityGiven::kRelativePermittivity;
    }

    WaveGiven Given() const override { return given_; }
    int SelectedUnit() const override { return unit_; }
    VelocityGiven Velocity() const override { return velocity_; }
    TextField& ValueEntry() override { return fields_.Entry(kValue); }
    TextField& VelocityEntry() override { return fields_.Entry(QStringLiteral("velocity")); }
    TextField& Status() override { return fields_.Status(); }

   private:
    WaveGiven given_;
    int unit_;
    VelocityGiven velocity_;
  };
};

}  // namespace

ToolPage* MakeWaveTool() {
  return new WaveTool;
}

}  // namespace ombrix::toolbox
