// Field strength: a plane wave's field given in one of the ten field units, or a receiver
// reading in one of the 18 level units with the antenna factor, the cable loss and the
// preamplifier gain, shown in the ten field units. The reading's entries take part only
// while a level unit is chosen.
#include "arithmetic/field_strength.h"
#include "arithmetic/level_units.h"
#include "calculators/field_calculator.h"
#include "toolbox/page_panel.h"
#include "toolbox/tools.h"

namespace ombrix::toolbox {
namespace {

const QString kValue = QStringLiteral("value");
// The list of units: the field units, a separator, then the level units of a reading.
constexpr int kFirstReadingUnit = kFieldUnitCount + 1;
const QStringList kReadingEntries{QStringLiteral("antennaFactor"), QStringLiteral("cableLoss"),
                                  QStringLiteral("preampGain"), QStringLiteral("impedance")};

class FieldTool : public ToolPage {
 public:
  FieldTool()
      : ToolPage(QStringLiteral("field"), ToolTitle(kFieldTool),
                 tr("A plane wave's field strength in ten units, from a field or from a "
                    "receiver's reading with the antenna factor, cable loss and preamplifier "
                    "gain.")) {
    std::vector<ResultName> rows;
    QStringList units;
    for (int unit = 0; unit < kFieldUnitCount; ++unit) {
      rows.push_back(ToResultName(FieldRowName(unit)));
      units << rows.back().unit;
    }
    units << QString() << LevelUnitList();
    const QString ohm = QStringLiteral("Ω");
    const QString dB = QStringLiteral("dB");
    EntryLine& value =
        AddEntry({kValue, tr("Field or reading"), {}, QStringLiteral("10")}, units, kVoltPerMeter);
    AddEntry({QStringLiteral("waveImpedance"), tr("Wave impedance Z0"), ohm,
              QStringLiteral("376.730313668")});
    AddEntry({QStringLiteral("antennaFactor"), tr("Antenna factor"), QStringLiteral("dB/m"),
              QStringLiteral("20")});
    AddEntry({QStringLiteral("cableLoss"), tr("Cable loss"), dB, QStringLiteral("2")});
    AddEntry({QStringLiteral("preampGain"), tr("Preamplifier gain"), dB, QStringLiteral("10")});
    AddEntry({QStringLiteral("impedance"), tr("Receiver impedance"), ohm, QStringLiteral("50")});
    SetResults(rows);

    const auto followSource = [this] {
      for (const QString& key : kReadingEntries)
        Entry(key).SetEnabled(IsReading());
    };
    followSource();
    connect(value.Units(), &QComboBox::currentIndexChanged, this, followSource);
  }

 protected:
  ActionOutcome Calculate(PageFields& fields) override {
    Panel panel(*this, fields);
    return CalculateField(panel);
  }

 private:
  bool IsReading() const { return Entry(kValue).Units()->currentIndex() >= kFirstReadingUnit; }

  class Panel : public PagePanel<FieldPanel> {
   public:
    Panel(FieldTool& tool, PageFields& fields)
        : PagePanel(fields),
          reading_(tool.IsReading()),
          unit_(tool.Entry(kValue).Units()->currentIndex() - (reading_ ? kFirstReadingUnit : 0)) {}

    FieldSource Source() const override {
      return reading_ ? FieldSource::kReceiverReading : FieldSource::kFieldUnit;
    }
    int SelectedUnit() const override { return unit_; }
    TextField& ValueEntry() override { return fields_.Entry(kValue); }
    TextField& WaveImpedanceEntry() override {
      return fields_.Entry(QStringLiteral("waveImpedance"));
    }
    TextField& AntennaFactorEntry() override {
      return fields_.Entry(QStringLiteral("antennaFactor"));
    }
    TextField& CableLossEntry() override { return fields_.Entry(QStringLiteral("cableLoss")); }
    TextField& PreampGainEntry() override { return fields_.Entry(QStringLiteral("preampGain")); }
    TextField& ImpedanceEntry() override { return fields_.Entry(QStringLiteral("impedance")); }
    TextField& Status() override { return fields_.Status(); }

   private:
    bool reading_;
    int unit_;
  };
};

}  // namespace

ToolPage* MakeFieldTool() {
  return new FieldTool;
}

}  // namespace ombrix::toolbox
