// Load impedance: the load R + jX on a line of Z0, its reflection in seven rows and its point
// on the Smith chart.
#include <complex>
#include <numbers>

#include "arithmetic/load_reflection.h"
#include "calculators/load_calculator.h"
#include "toolbox/page_panel.h"
#include "toolbox/tools.h"

namespace ombrix::toolbox {
namespace {

const QString kOhm = QStringLiteral("Ω");

class LoadTool : public ToolPage {
 public:
  LoadTool()
      : ToolPage(QStringLiteral("load"), ToolTitle(kLoadTool),
                 tr("The reflection of a load R + jX at the end of a line of impedance Z0.")) {
    AddEntry({QStringLiteral("resistance"), tr("Resistance R"), kOhm, QStringLiteral("50")});
    AddEntry({QStringLiteral("reactance"), tr("Reactance X"), kOhm, QStringLiteral("50")});
    AddEntry({QStringLiteral("line"), tr("Line impedance Z0"), kOhm, QStringLiteral("50")});
    std::vector<ResultName> rows;
    for (int row = 0; row < kLoadRowCount; ++row)
      rows.push_back(ToResultName(LoadRowName(row)));
    SetResults(rows);
    AddChart();
  }

 protected:
  ActionOutcome Calculate(PageFields& fields) override {
    Panel panel(fields);
    return CalculateLoad(panel);
  }

  // Γ from its magnitude and angle; a matched load has no angle and sits in the centre.
  void ShowExtras() override {
    const std::optional<long double> magnitude = Results().Value(kLoadCoefficientRow);
    const std::optional<long double> degrees = Results().Value(kLoadAngleRow);
    if (magnitude && *magnitude == 0) {
      Chart()->SetReflection(std::complex<double>(0, 0));
    } else if (magnitude && degrees) {
      Chart()->SetReflection(std::polar(static_cast<double>(*magnitude),
                                        static_cast<double>(*degrees) * std::numbers::pi / 180));
    } else {
      Chart()->SetReflection(std::nullopt);
    }
  }

 private:
  class Panel : public PagePanel<LoadPanel> {
   public:
    explicit Panel(PageFields& fields) : PagePanel(fields) {}

    TextField& Resistance() override { return fields_.Entry(QStringLiteral("resistance")); }
    TextField& Reactance() override { return fields_.Entry(QStringLiteral("reactance")); }
    TextField& LineImpedance() override { return fields_.Entry(QStringLiteral("line")); }
    TextField& Status() override { return fields_.Status(); }
  };
};

}  // namespace

ToolPage* MakeLoadTool() {
  return new LoadTool;
}

}  // namespace ombrix::toolbox
