// Reflection and power: one measure of a port's match, in any of the six kinds, shown in all
// six rows, with its VSWR circle on the Smith chart. The phase is not given, so the point of
// Γ is drawn on the real axis.
#include <complex>

#include "arithmetic/reflection_conversion.h"
#include "calculators/reflection_calculator.h"
#include "toolbox/page_panel.h"
#include "toolbox/tools.h"

namespace ombrix::toolbox {
namespace {

class ReflectionTool : public ToolPage {
 public:
  ReflectionTool()
      : ToolPage(QStringLiteral("reflection"), ToolTitle(kReflectionTool),
                 tr("A port's match, given as VSWR, reflection coefficient, return loss, "
                    "mismatch loss or the share of power reflected or transmitted, in all six "
                    "measures.")) {
    QStringList kinds;
    std::vector<ResultName> rows;
    for (int row = 0; row < kAllReflectionRowCount; ++row) {
      rows.push_back(ToResultName(ReflectionRowName(row)));
      kinds << Capitalised(rows.back().quantity);
    }
    QComboBox& given = AddChoice(QStringLiteral("given"), tr("Given as"), kinds, kVswrInput);
    EntryLine& value = AddEntry({QStringLiteral("value"), tr("Value"), {}, QStringLiteral("1.5")});
    SetResults(rows);
    AddChart();
    // The entry's unit is that of its kind: the kinds are the rows in the same order.
    const auto showUnit = [this, &value] {
      value.SetUnit(Results().Name(Choice(QStringLiteral("given"))->currentIndex()).unit);
    };
    showUnit();
    connect(&given, &QComboBox::currentIndexChanged, this, showUnit);
  }

 protected:
  ActionOutcome Calculate(PageFields& fields) override {
    Panel panel(*this, fields);
    return CalculateReflection(panel);
  }

  void ShowExtras() override {
    const std::optional<long double> coefficient = Results().Value(kCoefficientRow);
    if (coefficient)
      Chart()->SetReflection(std::complex<double>(static_cast<double>(*coefficient), 0),
                             *coefficient == 0);
    else
      Chart()->SetReflection(std::nullopt);
  }

 private:
  class Panel : public PagePanel<ReflectionPanel> {
   public:
    Panel(ReflectionTool& tool, PageFields& fields)
        : PagePanel(fields), kind_(tool.Choice(QStringLiteral("given"))->currentIndex()) {}

    int SelectedInputKind() const override { return kind_; }
    TextField& Entry() override { return fields_.Entry(QStringLiteral("value")); }
    TextField& Status() override { return fields_.Status(); }
    int RowCount() const override { return kAllReflectionRowCount; }

   private:
    int kind_;
  };
};

}  // namespace

ToolPage* MakeReflectionTool() {
  return new ReflectionTool;
}

}  // namespace ombrix::toolbox
