// Mismatch uncertainty: a source and a load, both as VSWR or both as reflection
// coefficients, and the largest and smallest level change their mismatch can cause.
#include "arithmetic/mismatch_uncertainty.h"
#include "arithmetic/reflection_conversion.h"
#include "calculators/mismatch_calculator.h"
#include "calculators/reflection_calculator.h"
#include "toolbox/page_panel.h"
#include "toolbox/tools.h"

namespace ombrix::toolbox {
namespace {

class MismatchTool : public ToolPage {
 public:
  MismatchTool()
      : ToolPage(QStringLiteral("mismatch"), ToolTitle(kMismatchTool),
                 tr("The largest and the smallest change of a level that the mismatch of a "
                    "source and a load can cause.")) {
    // The two kinds a match can be given as, named as the reflection rows name them.
    const QStringList kinds{Capitalised(ToResultName(ReflectionRowName(kVswrRow)).quantity),
                            Capitalised(ToResultName(ReflectionRowName(kCoefficientRow)).quantity)};
    AddChoice(QStringLiteral("given"), tr("Given as"), kinds, kVswrInput);
    AddEntry({QStringLiteral("source"), tr("Source"), {}, QStringLiteral("1.5")});
    AddEntry({QStringLiteral("load"), tr("Load"), {}, QStringLiteral("2")});
    SetResults({ToResultName(MismatchRowName(kUpperMismatchLimit)),
                ToResultName(MismatchRowName(kLowerMismatchLimit))});
  }

 protected:
  ActionOutcome Calculate(PageFields& fields) override {
    Panel panel(*this, fields);
    return CalculateMismatch(panel);
  }

 private:
  class Panel : public PagePanel<MismatchPanel> {
   public:
    Panel(MismatchTool& tool, PageFields& fields)
        : PagePanel(fields),
          kind_(tool.Choice(QStringLiteral("given"))->currentIndex() == 0 ? kVswrInput
                                                                          : kCoefficientInput) {}

    int SelectedInputKind() const override { return kind_; }
    TextField& SourceEntry() override { return fields_.Entry(QStringLiteral("source")); }
    TextField& LoadEntry() override { return fields_.Entry(QStringLiteral("load")); }
    TextField& Status() override { return fields_.Status(); }

   private:
    int kind_;
  };
};

}  // namespace

ToolPage* MakeMismatchTool() {
  return new MismatchTool;
}

}  // namespace ombrix::toolbox
