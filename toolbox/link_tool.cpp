// Path loss: the free-space path loss between two antennas at a frequency and a distance, and
// the power received from a transmitter through the antennas' gains.
#include "arithmetic/path_loss.h"
#include "arithmetic/scaled_units.h"
#include "calculators/link_calculator.h"
#include "toolbox/page_panel.h"
#include "toolbox/tools.h"

namespace ombrix::toolbox {
namespace {

// These keys are shared by the constructor, which creates the entries, and by Panel, which looks
// them up.
const QString kFrequency = QStringLiteral("frequency");
const QString kDistance = QStringLiteral("distance");
const QString kPower = QStringLiteral("power");

class LinkTool : public ToolPage {
 public:
  LinkTool()
      : ToolPage(QStringLiteral("link"), ToolTitle(kLinkTool),
                 tr("The free-space path loss between two antennas, and the power received "
                    "from a transmitter through the gains of both.")) {
    const QString dBi = QStringLiteral("dBi");
    // The defaults are 2.4 GHz, 100 m, 20 in the power unit at index 0, and 2 dBi for each
    // antenna.
    AddEntry({kFrequency, tr("Frequency"), {}, QStringLiteral("2.4")}, FrequencyUnitList(),
             kGigahertz);
    AddEntry({kDistance, tr("Distance"), {}, QStringLiteral("100")}, LengthUnitList(), kMeter);
    AddEntry({kPower, tr("Transmitter power"), {}, QStringLiteral("20")}, PowerUnitList(), 0);
    AddEntry({QStringLiteral("transmitGain"), tr("Transmitting antenna gain"), dBi,
              QStringLiteral("2")});
    AddEntry(
        {QStringLiteral("receiveGain"), tr("Receiving antenna gain"), dBi, QStringLiteral("2")});
    std::vector<ResultName> rows;
    // One result row for each name LinkRowName gives, kLinkRowCount in all.
    for (int row = 0; row < kLinkRowCount; ++row)
      rows.push_back(ToResultName(LinkRowName(row)));
    SetResults(rows);
  }

 protected:
  ActionOutcome Calculate(PageFields& fields) override {
    Panel panel(*this, fields);
    return CalculateLink(panel);
  }

 private:
  class Panel : public PagePanel<LinkPanel> {
   public:
    // The unit indexes are read once, when the panel is built. Only the power index passes through
    // PowerUnitAt before the calculator sees it; the frequency and distance indexes are passed as
    // the combo boxes give them.
    Panel(LinkTool& tool, PageFields& fields)
        : PagePanel(fields),
          frequencyUnit_(tool.Entry(kFrequency).Units()->currentIndex()),
          distanceUnit_(tool.Entry(kDistance).Units()->currentIndex()),
          powerUnit_(PowerUnitAt(tool.Entry(kPower).Units()->currentIndex())) {}

    int FrequencyUnit() const override { return frequencyUnit_; }
    TextField& FrequencyEntry() override { return fields_.Entry(kFrequency); }
    int DistanceUnit() const override { return distanceUnit_; }
    TextField& DistanceEntry() override { return fields_.Entry(kDistance); }
    TextField& TransmitGainEntry() override {
      return fields_.Entry(QStringLiteral("transmitGain"));
    }
    TextField& ReceiveGainEntry() override { return fields_.Entry(QStringLiteral("receiveGain")); }
    // This page always shows a transmitter power entry, so it answers true.
    bool WithTransmitter() const override { return true; }
    int PowerUnit() const override { return powerUnit_; }
    TextField& PowerEntry() override { return fields_.Entry(kPower); }
    TextField& Status() override { return fields_.Status(); }

   private:
    // These are fixed for the panel's life, taken from the combo boxes at construction.
    int frequencyUnit_;
    int distanceUnit_;
    int powerUnit_;
  };
};

}  // namespace

ToolPage* MakeLinkTool() {
  return new LinkTool;
}

}  // namespace ombrix::toolbox
