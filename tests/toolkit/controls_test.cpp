/*
 * Tests the toolkit's controls on a Tahoma form of 300 by 240 with one panel filling it. It checks
 * how edits and labels size themselves to their font, how a size in points relates to pixel
 * heights, and how list boxes, combo boxes and memos behave under keys, clicks and painting.
 */
#include "toolkit/controls.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/support/toolkit_testing.h"
#include "toolkit/fonts.h"
#include "toolkit/form.h"
#include "toolkit/list_box.h"

namespace ombrix::toolkit {
namespace {

// Height of a line of Tahoma text at the given pixel height, the measure the size checks compare
// against.
int LineHeight(int pixelHeight) {
  return QFontMetrics(MakeFont("Tahoma", pixelHeight)).height();
}

class ControlsTest : public testing::Test {
 protected:
  ControlsTest() {
    form_.SetFont("Tahoma", 11);
    form_.SetClientSize(300, 240);
    panel_ = new Panel(form_, form_);
    panel_->SetBounds(0, 0, 300, 240);
  }

  Form form_;
  Panel* panel_;
};

// An edit's height is fixed at its font's line height plus 8, so SetHeight(50) changes nothing.
// SetFontSize takes points, so 12 pt at 96 px per inch is 16 px, and the edit stops following its
// parent's font.
TEST_F(ControlsTest, NewEditIs121WideAndAsHighAsItsFontsLinePlusEight) {
  auto* edit = new Edit(form_, *panel_);
  EXPECT_EQ(edit->Width(), 121);
  EXPECT_EQ(edit->Height(), LineHeight(11) + 8);
  edit->SetHeight(50);
  EXPECT_EQ(edit->Height(), LineHeight(11) + 8);

  edit->SetFontSize(12);
  EXPECT_FALSE(edit->ParentFont());
  EXPECT_EQ(edit->FontHeight(), 16);
  EXPECT_EQ(edit->Height(), LineHeight(16) + 8);
}

// Created without a parent and then placed on the panel, the edit takes the form's font; a 22 px
// form font is 16.5 pt, reported as 17.
TEST_F(ControlsTest, EditFollowsTheFontItInherits) {
  auto* edit = new Edit(form_);
  edit->SetParent(*panel_);
  EXPECT_EQ(edit->Height(), LineHeight(11) + 8);
  form_.SetFont("Tahoma", 22);
  EXPECT_TRUE(edit->ParentFont());
  EXPECT_EQ(edit->FontSize(), 17);
  EXPECT_EQ(edit->Height(), LineHeight(22) + 8);
}

// Read-only keeps tab focus, so the text can still be reached, selected with Ctrl+A and copied
// with Ctrl+C, while typing and Backspace leave it unchanged.
TEST_F(ControlsTest, ReadOnlyEditLetsItsTextBeSelectedAndCopiedNotChanged) {
  auto* edit = new Edit(form_, *panel_);
  edit->SetText("7.071E-2 V");
  edit->SetReadOnly(true);
  EXPECT_TRUE(edit->focusPolicy() & Qt::TabFocus);

  QTest::keyClick(edit, Qt::Key_X);
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_EQ(edit->Text(), "7.071E-2 V");
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(edit->selectedText(), "7.071E-2 V");
  QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "7.071E-2 V");
}

// The label's width and height follow its text and font, while the left and top of its bounds stay
// put. Empty text is as wide as one space.
TEST_F(ControlsTest, LabelSizesItselfToItsTextAndFont) {
  auto* label = new Label(form_, *panel_);
  label->SetBounds(30, 200, 200, 40);
  label->SetText("ReturnLoss");
  const QFontMetrics small(MakeFont("Tahoma", 11));
  EXPECT_EQ(label->Width(), small.horizontalAdvance("ReturnLoss"));
  EXPECT_EQ(label->Height(), small.height());

  label->SetFontSize(12);
  const QFontMetrics large(MakeFont("Tahoma", 16));
  EXPECT_EQ(label->Width(), large.horizontalAdvance("ReturnLoss"));
  EXPECT_EQ(label->Height(), large.height());
  EXPECT_EQ(label->Left(), 30);
  EXPECT_EQ(label->Top(), 200);

  label->SetText("");
  EXPECT_EQ(label->Width(), large.horizontalAdvance(' '));
  EXPECT_EQ(label->Height(), large.height());
}

class ListBoxTest : public ControlsTest {
 protected:
  // A shown list of three 20 px rows with the first selected; processEvents lets showing and
  // layout finish before geometry and pixels are read.
  ListBoxTest() {
    list_ = new ListBox(form_, *panel_);
    list_->SetBounds(8, 59, 65, 120);
    list_->SetItemHeight(20);
    list_->SetItems({"dBuv", "dBmV", "dBV"});
    list_->SetItemIndex(0);
    form_.show();
    QApplication::processEvents();
  }

  ListBox* list_;
};

TEST_F(ListBoxTest, ItemHeightDoesNotFollowTheFont) {
  // A 30 pt font leaves the rows at 20 px, so the third item starts at 2 × 20 = 40.
  list_->SetFontSize(30);
  QApplication::processEvents();
  EXPECT_EQ(list_->visualItemRect(list_->item(1)).height(), 20);
  EXPECT_EQ(list_->visualItemRect(list_->item(2)).top(), 40);
}

TEST_F(ListBoxTest, HorizontalExtentLetsTheListScrollSideways) {
  EXPECT_EQ(list_->horizontalScrollBar()->maximum(), 0);
  list_->SetHorizontalExtent(100);
  QApplication::processEvents();
  // The scroll range is the extent minus the visible width.
  EXPECT_EQ(list_->horizontalScrollBar()->maximum(), 100 - list_->viewport()->width());
}

// Row 0 (y 0 to 19) is selected and filled with the highlight colour even at x = 1, and row 1 with
// the base colour. In row 1 the first non-base pixel, the text, must fall at x 2 to 5.
TEST_F(ListBoxTest, DrawsItemsFilledAndTwoPixelsInFromTheLeft) {
  const QImage image = list_->viewport()->grab().toImage();
  const QPalette colours = list_->palette();
  EXPECT_EQ(image.pixelColor(1, 10), colours.color(QPalette::Highlight));
  EXPECT_EQ(image.pixelColor(1, 30), colours.color(QPalette::Base));
  int firstInk = image.width();
  for (int y = 20; y < 40; ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) != colours.color(QPalette::Base)) firstInk = std::min(firstInk, x);
    }
  }
  EXPECT_GE(firstInk, 2);
  EXPECT_LT(firstInk, 6);
}

// Setting the index or the items in code emits nothing. A key that moves the selection emits once,
// and each mouse click on an item emits, even on the item already selected.
TEST_F(ListBoxTest, ClickedIsEmittedForTheUsersSelectionAndEveryClickOnAnItem) {
  QSignalSpy clicked(list_, &ListBox::Clicked);
  list_->SetItemIndex(1);
  list_->SetItems({"VSWR", "Refl.Coef", "ReturnLoss [dB]"});
  EXPECT_EQ(clicked.count(), 0);

  list_->SetItemIndex(0);
  QTest::keyClick(list_, Qt::Key_Down);
  EXPECT_EQ(list_->ItemIndex(), 1);
  EXPECT_EQ(clicked.count(), 1);
  QTest::mouseClick(list_->viewport(), Qt::LeftButton, {},
                    list_->visualItemRect(list_->item(2)).center());
  EXPECT_EQ(list_->ItemIndex(), 2);
  EXPECT_EQ(clicked.count(), 2);
  QTest::mouseClick(list_->viewport(), Qt::LeftButton, {},
                    list_->visualItemRect(list_->item(2)).center());
  EXPECT_EQ(list_->ItemIndex(), 2);
  EXPECT_EQ(clicked.count(), 3);
}

// SetItems leaves the index at −1 instead of taking the first item.
TEST_F(ControlsTest, FillingAComboBoxSelectsNothing) {
  auto* combo = new ComboBox(form_, *panel_);
  combo->SetItems({"Plain", "Auric"});
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_EQ(combo->Items(), QStringList({"Plain", "Auric"}));
}

// Each AppendLine ends its line with a newline, so an empty one gives a blank line; typed keys
// leave the text alone.
TEST_F(ControlsTest, MemoAppendsLinesAndCannotBeEdited) {
  auto* memo = new Memo(form_, *panel_);
  memo->SetText("");
  memo->AppendLine("Harnwick");
  memo->AppendLine("");
  memo->AppendLine("note");
  EXPECT_EQ(memo->Text(), "Harnwick\n\nnote\n");
  QTest::keyClick(memo, Qt::Key_X);
  EXPECT_EQ(memo->Text(), "Harnwick\n\nnote\n");
}

}  // namespace
}  // namespace ombrix::toolkit
