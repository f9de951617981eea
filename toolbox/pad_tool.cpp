// Resistive pads: the resistors of a Pi and a T attenuator, perhaps rounded to the E24 or E96
// series with the attenuation and match they then give, or the minimum-loss pad between two
// impedances. The rows follow the kind of pad and the series chosen.
#include "calculators/pad_calculator.h"
#include "toolbox/page_panel.h"
#include "toolbox/tools.h"

namespace ombrix::toolbox {
namespace {

const QString kKind = QStringLiteral("kind");
const QString kSeries = QStringLiteral("series");
const QString kAttenuation = QStringLiteral("attenuation");
const QString kLowerImpedance = QStringLiteral("lowerImpedance");

class PadTool : public ToolPage {
 public:
  PadTool()
      : ToolPage(QStringLiteral("pad"), ToolTitle(kPadTool),
                 tr("The resistors of a Pi and a T attenuator, or of a series of preferred "
                    "values with the attenuation and return loss these give; or the "
                    "minimum-loss pad from one impedance to a lower one.")) {
    // In the order of PadKind and of ResistorSeries.
    QComboBox& kind =
        AddChoice(kKind, tr("Pad"), {tr("Pi and T attenuator"), tr("Minimum-loss pad")}, 0);
    AddChoice(kSeries, tr("Resistors"),
              {tr("As computed"), QStringLiteral("E24"), QStringLiteral("E96")}, 0);
    AddEntry({kAttenuation, tr("Attenuation"), QStringLiteral("dB"), QStringLiteral("6")});
    AddEntry({QStringLiteral("impedance"), tr("Impedance Z"), QStringLiteral("Ω"),
              QStringLiteral("50")});
    AddEntry(
        {kLowerImpedance, tr("Lower impedance Z2"), QStringLiteral("Ω"), QStringLiteral("25")});
    SetResults(RowsOf(Kind(), Series()));

    const auto followKind = [this] {
      const bool isAttenuator = Kind() == PadKind::kAttenuator;
      Choice(kSeries)->setEnabled(isAttenuator);
      Entry(kAttenuation).SetEnabled(isAttenuator);
      Entry(kLowerImpedance).SetEnabled(!isAttenuator);
    };
    followKind();
    connect(&kind, &QComboBox::currentIndexChanged, this, followKind);
  }

 protected:
  ActionOutcome Calculate(PageFields& fields) override {
    Panel panel(*this, fields);
    return CalculatePad(panel);
  }

  void ArrangeResults() override {
    if (Results().RowCount() != PadRowCount(Kind(), Series())) SetResults(RowsOf(Kind(), Series()));
  }

 private:
  PadKind Kind() const { return static_cast<PadKind>(Choice(kKind)->currentIndex()); }
  // A minimum-loss pad's resistors are as computed, whatever the list shows.
  ResistorSeries Series() const {
    if (Kind() == PadKind::kMinimumLoss) return ResistorSeries::kExact;
    return static_cast<ResistorSeries>(Choice(kSeries)->currentIndex());
  }

  static std::vector<ResultName> RowsOf(PadKind kind, ResistorSeries series) {
    std::vector<ResultName> rows;
    for (int row = 0; row < PadRowCount(kind, series); ++row)
      rows.push_back(ToResultName(PadRowName(kind, row)));
    return rows;
  }

  class Panel : public PagePanel<PadPanel> {
   public:
    Panel(PadTool& tool, PageFields& fields)
        : PagePanel(fields), kind_(tool.Kind()), series_(tool.Series()) {}

    PadKind Kind() const override { return kind_; }
    ResistorSeries Series() const override { return series_; }
    TextField& AttenuationEntry() override { return fields_.Entry(kAttenuation); }
    TextField& ImpedanceEntry() override { return fields_.Entry(QStringLiteral("impedance")); }
    TextField& LowerImpedanceEntry() override { return fields_.Entry(kLowerImpedance); }
    TextField& Status() override { return fields_.Status(); }

   private:
    PadKind kind_;
    ResistorSeries series_;
  };
};

}  // namespace

ToolPage* MakePadTool() {
  return new PadTool;
}

}  // namespace ombrix::toolbox
