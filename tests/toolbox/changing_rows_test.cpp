// The tools whose rows change: the cascade's follow its stages as they are added and removed,
// the pad's follow the kind of pad and the series chosen; both come back in the next run.
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include "calculators/cascade_calculator.h"
#include "calculators/pad_calculator.h"
#include "tests/toolbox/toolbox_fixture.h"
#include "toolbox/tools.h"

namespace ombrix::toolbox {
namespace {

using ChangingRowsTest = ToolboxFixture;

// The button of the list shown, once the list it replaced has gone.
QToolButton* RemoveButton(ToolPage& page, int stage) {
  QTest::qWait(0);
  for (QToolButton* button : page.findChildren<QToolButton*>()) {
    if (button->isVisible() &&
        button->accessibleName() == QStringLiteral("Remove stage %1").arg(stage))
      return button;
  }
  return nullptr;
}

TEST_F(ChangingRowsTest, TheCascadeHasARowForEachStage) {
  ToolPage& cascade = ChooseTool(kCascadeTool);
  ASSERT_EQ(cascade.Results().RowCount(), CascadeRowCount(3, true));
  QTest::mouseClick(cascade.findChild<QPushButton*>("addStage"), Qt::LeftButton);
  ASSERT_EQ(cascade.Results().RowCount(), CascadeRowCount(4, true));
  EXPECT_EQ(cascade.Results().Name(FirstStageShareRow(true) + 3).quantity,
            "stage 4 noise contribution");
  // A fourth stage of 10 dB, NF 3 dB after 40 dB adds 0.99526/10^4 to F − 1.
  EXPECT_EQ(cascade.Results().Number(kCascadeGainRow), "50.00");

  // Without the first stage: −10 dB, NF 10 dB; 30 dB, NF 6 dB; 10 dB, NF 3 dB.
  // F = 10 + 2.98107/0.1 + 0.99526/100 = 39.8207, 16.00 dB.
  QToolButton* remove = RemoveButton(cascade, 1);
  ASSERT_NE(remove, nullptr);
  QTest::mouseClick(remove, Qt::LeftButton);
  ASSERT_EQ(cascade.Results().RowCount(), CascadeRowCount(3, true));
  EXPECT_EQ(cascade.Entry("gain1").Text(), "-10");
  EXPECT_EQ(cascade.Results().Number(kCascadeNoiseFigureRow), "16.00");
  window_->close();

  Open();
  const ToolPage& restored = window_->Page(kCascadeTool);
  EXPECT_EQ(restored.Results().RowCount(), CascadeRowCount(3, true));
  EXPECT_EQ(restored.Entry("gain3").Text(), "10");
}

TEST_F(ChangingRowsTest, ThePadShowsTheRowsOfItsKindAndSeries) {
  ToolPage& pad = ChooseTool(kPadTool);
  EXPECT_EQ(pad.Results().RowCount(), PadRowCount(PadKind::kAttenuator, ResistorSeries::kExact));
  Choose(pad.Choice("series"), 2);
  EXPECT_EQ(pad.Results().RowCount(), kAllAttenuatorRowCount);
  EXPECT_EQ(pad.Results().Name(kTReturnLossRow).quantity, "T return loss");
  EXPECT_EQ(pad.Results().Number(kPiSeriesRow), "37.40");  // 37.35 in E96

  Choose(pad.Choice("kind"), 1);
  EXPECT_EQ(pad.Results().RowCount(), kMinimumLossRowCount);
  EXPECT_FALSE(pad.Entry("attenuation").Field()->isEnabled());
  EXPECT_FALSE(pad.Choice("series")->isEnabled());
  EXPECT_TRUE(pad.Entry("lowerImpedance").Field()->isEnabled());
  // From 50 to 25 ohms: 20·log10(√2 + 1) = 7.656 dB.
  EXPECT_EQ(pad.Results().Number(kMinimumLossRow), "7.656");
  Type(pad, "lowerImpedance", "50");
  EXPECT_EQ(pad.Status()->text(), "Z2 >0 and <Z required");
  EXPECT_EQ(pad.Results().Number(kMinimumLossRow), "");
  window_->close();

  Open();
  EXPECT_EQ(window_->Page(kPadTool).Results().RowCount(), kMinimumLossRowCount);
}

}  // namespace
}  // namespace ombrix::toolbox
