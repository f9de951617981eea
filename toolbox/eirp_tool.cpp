// EIRP and field: a transmitter's power through a loss to an antenna of a gain, as EIRP and
// ERP, and the electric field and power density it makes at a distance.
#include "arithmetic/radiated_power.h"
#include "arithmetic/scaled_units.h"
#include "calculators/eirp_calculator.h"
#include "toolbox/page_panel.h"
#include "toolbox/tools.h"

namespace ombrix::toolbox {
namespace {

// Keys shared by the constructor and the panel, which looks the entries up by the same text; the
// loss and gain keys are spelled out in both places.
const QString kPower = QStringLiteral("power");
const QString kDistance = QStringLiteral("distance");

class EirpTool : public ToolPage {
 public:
  EirpTool()
      : ToolPage(QStringLiteral("eirp"), ToolTitle(kEirpTool),
                 tr("The EIRP and ERP of a transmitter's power through a loss to an antenna, "
                    "and the electric field and power density at a distance in the far "
                    "field.")) {
    // Power starts at 30 in the list's first unit, the distance at 3 in kMeter's place in its
    // list.
    AddEntry({kPower, tr("Transmitter power"), {}, QStringLiteral("30")}, PowerUnitList(), 0);
    AddEntry({QStringLiteral("loss"), tr("Loss to the antenna"), QStringLiteral("dB"),
              QStringLiteral("0")});
    AddEntry(
        {QStringLiteral("gain"), tr("Antenna gain"), QStringLiteral("dBi"), QStringLiteral("0")});
    AddEntry({kDistance, tr("Distance"), {}, QStringLiteral("3")}, LengthUnitList(), kMeter);
    std::vector<ResultName> rows;
    // One result row for each of the calculator's kEirpRowCount row names, in its order.
    for (int row = 0; row < kEirpRowCount; ++row)
      rows.push_back(ToResultName(EirpRowName(row)));
    SetResults(rows);
  }

 protected:
  ActionOutcome Calculate(PageFields& fields) override {
    // A fresh panel for each calculation, reading the fields passed in.
    Panel panel(*this, fields);
    return CalculateEirp(panel);
  }

 private:
  class Panel : public PagePanel<EirpPanel> {
   public:
    // The unit choices are read from the lists when the calculation starts: the power's index goes
    // through PowerUnitAt, while the distance's index is passed as it stands.
    Panel(EirpTool& tool, PageFields& fields)
        : PagePanel(fields),
          powerUnit_(PowerUnitAt(tool.Entry(kPower).Units()->currentIndex())),
          distanceUnit_(tool.Entry(kDistance).Units()->currentIndex()) {}

    int PowerUnit() const override { return powerUnit_; }
    TextField& PowerEntry() override { return fields_.Entry(kPower); }
    TextField& GainEntry() override { return fields_.Entry(QStringLiteral("gain")); }
    TextField& LossEntry() override { return fields_.Entry(QStringLiteral("loss")); }
    // This page always has a distance entry.
    bool AtDistance() const override { return true; }
    int DistanceUnit() const override { return distanceUnit_; }
    TextField& DistanceEntry() override { return fields_.Entry(kDistance); }
    TextField& Status() override { return fields_.Status(); }

   private:
    int powerUnit_;
    int distanceUnit_;
  };
};

}  // namespace

ToolPage* MakeEirpTool() {
  return new EirpTool;
}

}  // namespace ombrix::toolbox
