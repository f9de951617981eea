// Alignment, anchors, splitters and proportional scaling, on a window laid out like a
// three-panel tool window: a left panel and a bottom strip, a right side split in two.
#include <QApplication>
#include <QMouseEvent>
#include <QRect>

#include <gtest/gtest.h>

#include "tests/support/toolkit_testing.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/list_box.h"
#include "toolkit/splitter.h"

namespace ombrix::toolkit {
namespace {

// Builds the rectangle from the control's own Left/Top/Width/Height, so the tests compare the
// toolkit's coordinates.
QRect BoundsOf(const Control& control) {
  return {control.Left(), control.Top(), control.Width(), control.Height()};
}

class LayoutTest : public testing::Test {
 protected:
  // Builds a 596 × 456 client area. A 329-pixel left panel is followed by a 3-pixel splitter at x
  // 329, and a 64-pixel strip runs along the bottom from y 392. A client panel 264 wide starts at
  // x 332 and holds an upper panel, a 2-pixel bottom-aligned splitter and a bottom-aligned lower
  // panel.
  LayoutTest() {
    // While the hold exists, alignment is deferred, so each control keeps the bounds it is given
    // here. Alignment runs when the hold ends with the constructor.
    const Form::AlignmentHold hold(form_);
    form_.SetFont("Tahoma", 11);
    form_.SetClientSize(596, 456);
    // The splitter's stored left, 329, is the right edge of the left panel, 0 + 329.
    leftSplitter_ = new Splitter(form_, form_, Align::Left);
    leftSplitter_->SetBounds(329, 0, 3, 392);
    left_ = Aligned(form_, Align::Left, {0, 0, 329, 392});
    field_ = new Edit(form_, *left_);
    field_->SetBounds(200, 70, 121, 21);
    // The field is anchored left, top and right, so it widens and narrows with the left panel; it
    // is unchanged when only the window grows, since a left-aligned panel keeps its width.
    field_->SetAnchors(Anchor::Left | Anchor::Top | Anchor::Right);
    list_ = new ListBox(form_, *left_);
    list_->SetBounds(8, 59, 65, 276);
    // The list is anchored top and bottom, so its 276-pixel height follows the left panel's
    // height.
    list_->SetAnchors(Anchor::Left | Anchor::Top | Anchor::Bottom);
    bottom_ = Aligned(form_, Align::Bottom, {0, 392, 596, 64});
    note_ = new Label(form_, *bottom_);
    note_->SetBounds(8, 9, 39, 13);
    // The note is anchored to the bottom, so it keeps its distance from the strip's lower edge
    // when the strip's height changes.
    note_->SetAnchors(Anchor::Left | Anchor::Bottom);
    right_ = Aligned(form_, Align::Client, {332, 0, 264, 392});
    lowerSplitter_ = new Splitter(form_, *right_, Align::Bottom);
    // Within the right panel's 1-pixel bevel, y 78 to 79 lies between the upper panel (rows 1 to
    // 77) and the lower panel (from row 80).
    lowerSplitter_->SetBounds(1, 78, 262, 2);
    upper_ = Aligned(*right_, Align::Client, {1, 1, 262, 77});
    lower_ = Aligned(*right_, Align::Bottom, {1, 80, 262, 311});
    result_ = new Edit(form_, *lower_);
    // Anchored left, top and right, the result field's width follows the right panel's width.
    result_->SetBounds(140, 200, 112, 21);
    result_->SetAnchors(Anchor::Left | Anchor::Top | Anchor::Right);
  }

  // The panel is owned by the form but placed in `parent`. The bounds are set before the
  // alignment, so they are the stored bounds that alignment starts from.
  Panel* Aligned(Container& parent, Align align, QRect bounds) {
    auto* panel = new Panel(form_, parent);
    panel->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    panel->SetAlign(align);
    return panel;
  }

  // Presses the left button on `splitter`, moves the mouse by `offset` and, unless told
  // otherwise, releases it there.
  void Drag(Splitter& splitter, QPoint offset, bool release = true) {
    // Press, move and release are all relative to (1, 1) in the splitter's own coordinates, so
    // `offset` is the distance dragged.
    const QPoint start(1, 1);
    Send(splitter, QEvent::MouseButtonPress, start, Qt::LeftButton);
    Send(splitter, QEvent::MouseMove, start + offset, Qt::NoButton);
    if (release) Send(splitter, QEvent::MouseButtonRelease, start + offset, Qt::LeftButton);
  }

  // Whether a widget that is not one of the window's controls is shown at `bounds`.
  bool ShowsDragLine(QRect bounds) {
    // A drag line is any direct child of the client widget that is not a Control, is not hidden
    // and has exactly the given geometry.
    for (QWidget* child : form_.ClientWidget().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (dynamic_cast<Control*>(child) == nullptr && !child->isHidden() &&
          child->geometry() == bounds)
        return true;
    }
    return false;
  }

  static void Send(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button) {
    // Press and move events report the left button as held; the release reports no button held.
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    // The global position is mapped from the same local point, so both positions the splitter
    // reads agree.
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
  }

  // The form owns every control below, and the raw pointers are destroyed with it.
  Form form_;
  Splitter* leftSplitter_;
  Panel* left_;
  Edit* field_;
  ListBox* list_;
  Panel* bottom_;
  Label* note_;
  Panel* right_;
  Splitter* lowerSplitter_;
  Panel* upper_;
  Panel* lower_;
  Edit* result_;
};

TEST_F(LayoutTest, AlignedControlsShareTheClientAreaAsStored) {
  EXPECT_EQ(BoundsOf(*bottom_), QRect(0, 392, 596, 64));
  EXPECT_EQ(BoundsOf(*left_), QRect(0, 0, 329, 392));
  EXPECT_EQ(BoundsOf(*leftSplitter_), QRect(329, 0, 3, 392));
  EXPECT_EQ(BoundsOf(*right_), QRect(332, 0, 264, 392));
  // Inside a panel the aligned controls share the area within its 1-pixel bevel.
  EXPECT_EQ(BoundsOf(*lower_), QRect(1, 80, 262, 311));
  EXPECT_EQ(BoundsOf(*lowerSplitter_), QRect(1, 78, 262, 2));
  EXPECT_EQ(BoundsOf(*upper_), QRect(1, 1, 262, 77));
}

TEST_F(LayoutTest, GrowingTheWindowStretchesAlignedAndAnchoredControls) {
  // The client area grows by 50 × 100. The strip moves down to 492 and the left panel keeps its
  // width but grows to 492 high. The right panel widens to 314, the lower panel keeps its 311
  // height at y 180, and the upper panel takes the extra height: 77 + 100 = 177.
  form_.SetClientSize(646, 556);
  EXPECT_EQ(BoundsOf(*bottom_), QRect(0, 492, 646, 64));
  EXPECT_EQ(BoundsOf(*left_), QRect(0, 0, 329, 492));
  EXPECT_EQ(BoundsOf(*right_), QRect(332, 0, 314, 492));
  EXPECT_EQ(BoundsOf(*lower_), QRect(1, 180, 312, 311));
  EXPECT_EQ(BoundsOf(*upper_), QRect(1, 1, 312, 177));
  // The list grows by the same 100 pixels: 276 + 100 = 376.
  EXPECT_EQ(BoundsOf(*list_), QRect(8, 59, 65, 376));
  // The result field widens with the right panel, 112 + 50 = 162. The field in the unchanged left
  // panel stays at 121.
  EXPECT_EQ(result_->Width(), 162);
  EXPECT_EQ(field_->Width(), 121);
}

TEST_F(LayoutTest, AnchorsKeepTheDistancesOfTheLastSetBounds) {
  // The strip grows from 64 to 100 pixels, and the bottom-anchored note moves down by the 36-pixel
  // difference.
  bottom_->SetHeight(100);
  EXPECT_EQ(note_->Top(), 9 + 36);
  EXPECT_EQ(note_->Left(), 8);

  // Widening the left panel by 50 widens the field from 121 to 171.
  left_->SetWidth(379);
  EXPECT_EQ(field_->Width(), 171);
  // After SetWidth, the field's right edge is at 200 + 100 = 300 in a 379-pixel panel, 79 from its
  // right edge; the anchor now keeps this distance.
  field_->SetWidth(100);  // now 79 pixels from the right edge
  left_->SetWidth(329);
  // QRect's right() is inclusive, hence the +1: the field now ends at 329 − 79 = 250.
  EXPECT_EQ(BoundsOf(*field_).right() + 1, 329 - 79);
  // The list is anchored only on its left horizontally, so its width does not change.
  EXPECT_EQ(list_->Width(), 65);
}

TEST_F(LayoutTest, HoldingAlignmentDefersItUntilTheLastHoldEnds) {
  {
    // With nested holds, ending the inner one does not align; the strip moves from 392 to 492 only
    // when the outer hold ends.
    const Form::AlignmentHold outer(form_);
    {
      const Form::AlignmentHold inner(form_);
      form_.SetClientSize(596, 556);
    }
    EXPECT_EQ(bottom_->Top(), 392);
  }
  EXPECT_EQ(bottom_->Top(), 492);
  EXPECT_EQ(lower_->Top(), 180);
}

TEST_F(LayoutTest, SplitterResizesItsPanelOnlyWhenReleased) {
  // Before the release, the panel is untouched and only a drag line is shown, at 329 + 50 = 379.
  Drag(*leftSplitter_, {50, 0}, false);
  EXPECT_EQ(left_->Width(), 329);
  EXPECT_TRUE(ShowsDragLine(QRect(379, 0, 3, 392)));

  // Released 50 pixels from the press: the panel becomes 379 wide, the splitter sits at 379, and
  // the right panel narrows to 264 − 50 = 214 from x 382.
  Send(*leftSplitter_, QEvent::MouseButtonRelease, {51, 1}, Qt::LeftButton);
  EXPECT_EQ(BoundsOf(*left_), QRect(0, 0, 379, 392));
  EXPECT_EQ(BoundsOf(*leftSplitter_), QRect(379, 0, 3, 392));
  EXPECT_EQ(BoundsOf(*right_), QRect(382, 0, 214, 392));
  EXPECT_EQ(field_->Width(), 171);
  // Both anchored fields follow their panels: 121 + 50 = 171 and 112 − 50 = 62.
  EXPECT_EQ(result_->Width(), 62);
  EXPECT_EQ(list_->Width(), 65);
  // The drag line is gone once the button is released.
  EXPECT_FALSE(ShowsDragLine(QRect(379, 0, 3, 392)));
}

TEST_F(LayoutTest, SplitterLeavesThirtyPixelsToTheClientControl) {
  // Dragging 400 to the right would leave the right panel a negative width, so the drag stops
  // where 30 pixels remain: 329 + 264 − 30 = 563.
  Drag(*leftSplitter_, {400, 0});
  EXPECT_EQ(left_->Width(), 329 + 264 - 30);
  EXPECT_EQ(right_->Width(), 30);
}

TEST_F(LayoutTest, PanelDraggedToThirtyPixelsOrLessSnapsClosed) {
  // A drag of −298 gives 329 − 298 = 31 pixels, which stays open. One pixel more reaches 30, and
  // the panel closes to 0 with the splitter at x 0.
  Drag(*leftSplitter_, {-298, 0});
  EXPECT_EQ(left_->Width(), 31);
  Drag(*leftSplitter_, {-1, 0});
  EXPECT_EQ(left_->Width(), 0);
  EXPECT_EQ(leftSplitter_->Left(), 0);

  // The closed panel stays before its splitter and opens again.
  form_.SetClientSize(646, 456);
  // After the window widens, the closed panel still keeps the splitter at 0.
  EXPECT_EQ(leftSplitter_->Left(), 0);
  // Dragging the splitter 100 pixels from x 0 opens the panel to 100 pixels.
  Drag(*leftSplitter_, {100, 0});
  EXPECT_EQ(left_->Width(), 100);
  EXPECT_EQ(leftSplitter_->Left(), 100);
}

TEST_F(LayoutTest, BottomSplitterDraggedUpGrowsThePanelBelowIt) {
  // Dragging up 40 pixels moves the lower panel's top from 80 to 40, so its height grows from 311
  // to 351. The splitter moves to 38, and the upper panel shrinks from 77 to 37.
  Drag(*lowerSplitter_, {0, -40});
  EXPECT_EQ(BoundsOf(*lower_), QRect(1, 40, 262, 351));
  EXPECT_EQ(BoundsOf(*lowerSplitter_), QRect(1, 38, 262, 2));
  EXPECT_EQ(upper_->Height(), 37);

  // Another 40 pixels would leave the upper panel −3 high; as the client control, it keeps 30.
  Drag(*lowerSplitter_, {0, -40});
  EXPECT_EQ(upper_->Height(), 30);
}

TEST_F(LayoutTest, ScalingMultipliesPlacesSizesAndFonts) {
  // The note gets a font of its own, so it no longer takes the form's font.
  note_->SetFont("Tahoma", 13);
  form_.move(40, 30);
  // Scaling by 150/100 leaves the position unchanged and makes the client area 596 × 1.5 = 894 by
  // 456 × 1.5 = 684. The fonts go from 11 to 16.5 and from 13 to 19.5.
  form_.ScaleBy(150, 100);

  EXPECT_EQ(form_.pos(), QPoint(40, 30));
  EXPECT_EQ(form_.ClientWidth(), 894);
  EXPECT_EQ(form_.ClientHeight(), 684);
  EXPECT_EQ(form_.FontHeight(), 17);   // 16.5 rounds away from zero
  EXPECT_EQ(note_->FontHeight(), 20);  // 19.5
  // The field still takes its parent's font, so it gets the form's scaled 17.
  EXPECT_TRUE(field_->ParentFont());
  EXPECT_EQ(field_->FontHeight(), 17);
  EXPECT_EQ(list_->ItemHeight(), 24);
  // Edges scale and the sizes are their differences: 59 * 1.5 = 88.5 -> 89.
  EXPECT_EQ(list_->Left(), 12);
  EXPECT_EQ(list_->Top(), 89);
  // 329 × 1.5 = 493.5 rounds to 494 wide. The height is what remains above the strip, whose height
  // 64 × 1.5 = 96.
  EXPECT_EQ(BoundsOf(*left_), QRect(0, 0, 494, 684 - 96));
  EXPECT_EQ(bottom_->Height(), 96);
  // A field's height follows its scaled font.
  EXPECT_EQ(field_->Height(), QFontMetrics(field_->font()).height() + 8);
  // 200 × 1.5 = 300.
  EXPECT_EQ(field_->Left(), 300);

  // Anchors hold relative to the scaled sizes.
  const int fieldWidth = field_->Width();
  // The anchor distances were scaled too, so widening the panel by 10 widens the field by exactly
  // 10.
  left_->SetWidth(left_->Width() + 10);
  EXPECT_EQ(field_->Width(), fieldWidth + 10);
}

}  // namespace
}  // namespace ombrix::toolkit
