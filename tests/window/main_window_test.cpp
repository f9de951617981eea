/*
 * Checks the main window in two states, with a hidden third-party style toolkit underneath: as
 * stored, by building `TForm1` directly, and after its creation step, through the fixture that
 * creates it as the program does. A table of rows, one per stored control, pins each control's
 * parent, place, size, alignment, anchors and text. The tests after creation check the window's
 * height, fonts, list contents and the rows of result fields it adds. They also drive it as a user
 * would, through the style box, splitter drags, resizing, tab order and screen-reader names. Each
 * test leaves the shared application title and style as it found them.
 */
#include <QFontMetrics>
#include <QMouseEvent>
#include <QSet>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "arithmetic/level_units.h"
#include "arithmetic/reflection_conversion.h"
#include "tests/support/toolkit_testing.h"
#include "tests/window/main_window_fixture.h"
#include "toolkit/application.h"
#include "toolkit/fonts.h"
#include "toolkit/style_manager.h"
#include "window/unit1.h"
#include "window/unit2.h"

namespace ombrix {
namespace {

using toolkit::Align;
using toolkit::Anchor;
using toolkit::AnchorSet;
using toolkit::Control;

// A width or height the table does not pin, because the control sizes itself from its text or
// font; -1 can never be a stored size, so it cannot clash with a real row.
constexpr int kSized = -1;  // a size the control takes from its text or font
constexpr AnchorSet kTopLeft = {Anchor::Left, Anchor::Top};
// A control with these anchors keeps its distance to the parent's right edge, so it widens by
// exactly as much as its parent does.
constexpr AnchorSet kStretched = {Anchor::Left, Anchor::Top, Anchor::Right};
// Keeps the distance to the parent's bottom edge instead of the top, so the control moves but does
// not grow when the parent gets taller.
constexpr AnchorSet kBottomLeft = {Anchor::Left, Anchor::Bottom};

// Builds the font through the same helper the toolkit uses, so the expected heights follow the
// installed Tahoma metrics and are not fixed numbers.
int LineHeight(int pixelHeight) {
  return QFontMetrics(toolkit::MakeFont("Tahoma", pixelHeight)).height();
}

// Gives the shown text for the three kinds of control that have one; any other kind yields an
// empty string, which is what the table's "" rows expect for panels, splitters, lists and the
// style box.
QString TextOf(const toolkit::Component* component) {
  if (auto* label = dynamic_cast<const toolkit::Label*>(component)) return label->Text();
  if (auto* edit = dynamic_cast<const toolkit::Edit*>(component)) return edit->Text();
  if (auto* button = dynamic_cast<const toolkit::Button*>(component)) return button->Caption();
  return {};
}

// One expected control as stored; `parent` is a component name, looked up at test time.
struct StoredControl {
  const char* name;
  const char* parent;
  int left;
  int top;
  int width;
  int height;
  Align align;
  AnchorSet anchors;
  const char* text;

  friend void PrintTo(const StoredControl& c, std::ostream* os) { *os << c.name; }
};

// Not the main-window fixture: each row builds its own `TForm1`, so the application's title, font
// size and main form are not touched.
class StoredLayoutTest : public testing::TestWithParam<StoredControl> {};

// The window as stored, before its creation step runs.
TEST_P(StoredLayoutTest, ControlIsPlacedAsStored) {
  const StoredControl& stored = GetParam();
  TForm1 form;
  auto* control = form.Find<Control>(stored.name);
  // Stops this row if the name is missing, so the checks below never dereference null.
  ASSERT_NE(control, nullptr);
  // A parent name that resolves to no container, as with "Form1", means the control must sit
  // directly on the form.
  auto* parent = dynamic_cast<toolkit::Container*>(form.FindComponent(stored.parent));
  EXPECT_EQ(control->Parent(), parent != nullptr ? parent : &form);
  EXPECT_EQ(control->Left(), stored.left);
  EXPECT_EQ(control->Top(), stored.top);
  // Sized rows still pin their position, only the self-chosen dimension is skipped.
  if (stored.width != kSized) {
    EXPECT_EQ(control->Width(), stored.width);
  }
  if (stored.height != kSized) {
    EXPECT_EQ(control->Height(), stored.height);
  }
  EXPECT_EQ(control->Alignment(), stored.align);
  EXPECT_EQ(control->Anchors(), stored.anchors);
  EXPECT_EQ(TextOf(control), stored.text);
}

// The rows fit together: Panel5 starts at 332, which is Panel2's 329 plus Splitter1's 3; Panel4 at
// 392 is the client height 456 minus its 64; inside Panel5's 1-pixel bevel, Panel1 ends at 1 + 77
// = 78, where Splitter2 starts, and Panel3 starts at 80 and ends at 391, one pixel above Panel5's
// 392.
INSTANTIATE_TEST_SUITE_P(
    MainWindow, StoredLayoutTest,
    testing::Values(
        StoredControl{"Splitter1", "Form1", 329, 0, 3, 392, Align::Left, kTopLeft, ""},
        StoredControl{"Panel2", "Form1", 0, 0, 329, 392, Align::Left, kTopLeft, ""},
        StoredControl{"Label1", "Panel2", 16, 37, kSized, kSized, Align::None, kTopLeft, "From"},
        StoredControl{"Label2", "Panel2", 191, 19, kSized, kSized, Align::None, kTopLeft, "dBuV"},
        StoredControl{"Button1", "Panel2", 242, 15, 75, 25, Align::None, kTopLeft, "Calculate"},
        StoredControl{"Button2", "Panel2", 79, 56, 45, 25, Align::None, kTopLeft, "Clear"},
        StoredControl{"Edit1", "Panel2", 79, 15, 106, kSized, Align::None, kTopLeft, "1"},
        StoredControl{"ListBox1",
                      "Panel2",
                      8,
                      59,
                      65,
                      276,
                      Align::None,
                      {Anchor::Left, Anchor::Top, Anchor::Bottom},
                      ""},
        StoredControl{"Panel4", "Form1", 0, 392, 596, 64, Align::Bottom, kTopLeft, ""},
        StoredControl{"Label3", "Panel4", 8, 9, kSized, kSized, Align::None, kBottomLeft,
                      "Z [Ohm]"},
        StoredControl{"Edit2", "Panel4", 8, 28, 65, kSized, Align::None, kBottomLeft, "50"},
        StoredControl{"cbStyles", "Panel4", 95, 6, 57, 21, Align::None, kTopLeft, ""},
        StoredControl{"Panel5", "Form1", 332, 0, 264, 392, Align::Client, kTopLeft, ""},
        StoredControl{"Splitter2", "Panel5", 1, 78, 262, 2, Align::Bottom, kTopLeft, ""},
        StoredControl{"Panel1", "Panel5", 1, 1, 262, 77, Align::Client, kTopLeft, ""},
        StoredControl{"Label4", "Panel1", 8, 11, kSized, kSized, Align::None, kTopLeft, "Vin[V]"},
        StoredControl{"Label5", "Panel1", 5, 32, kSized, kSized, Align::None, kTopLeft, "Vout[V]"},
        StoredControl{"Label6", "Panel1", 8, 98, kSized, kSized, Align::None, kTopLeft,
                      "linear gain"},
        StoredControl{"Label7", "Panel1", 8, 123, kSized, kSized, Align::None, kTopLeft,
                      "voltage gain"},
        StoredControl{"Label8", "Panel1", 8, 150, kSized, kSized, Align::None, kTopLeft,
                      "power gain"},
        StoredControl{"Calculate", "Panel1", 82, 62, 75, 25, Align::None, kTopLeft, "Calculate"},
        StoredControl{"Edit3", "Panel1", 82, 8, 173, kSized, Align::None, kStretched, "1"},
        StoredControl{"Edit4", "Panel1", 82, 35, 173, kSized, Align::None, kStretched, "1"},
        StoredControl{"Edit5", "Panel1", 104, 93, 148, kSized, Align::None, kStretched, ""},
        StoredControl{"Edit6", "Panel1", 104, 120, 149, kSized, Align::None, kStretched, "dB"},
        StoredControl{"Edit7", "Panel1", 104, 147, 149, kSized, Align::None, kStretched, "dB"},
        StoredControl{"Panel3", "Panel5", 1, 80, 262, 311, Align::Bottom, kTopLeft, ""},
        StoredControl{"Label9", "Panel3", 32, 16, kSized, kSized, Align::None, kTopLeft, "From"},
        StoredControl{"Label10", "Panel3", 24, 271, kSized, kSized, Align::None, kBottomLeft,
                      "--------"},
        StoredControl{"Button3", "Panel3", 136, 41, 75, 25, Align::None, kTopLeft, "Calculate"},
        StoredControl{"ListBox2", "Panel3", 5, 41, 125, 80, Align::None, kTopLeft, ""},
        StoredControl{"Edit8", "Panel3", 88, 14, 162, kSized, Align::None, kStretched, "2"}),
    [](const testing::TestParamInfo<StoredControl>& row) { return row.param.name; });

// Before creation the caption has no version, the form's font is smaller than its controls' fonts,
// Label10 still shows its stored text in red, and none of the generated fields (such as
// "Label1_0") exists yet.
TEST(StoredWindowTest, HoldsItsOwnFontsCaptionAndEmptyListsBeforeCreation) {
  TForm1 form;
  EXPECT_EQ(form.Caption(), "Harnwick Ombrix");
  EXPECT_TRUE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(form.ClientWidth(), 596);
  EXPECT_EQ(form.ClientHeight(), 456);
  EXPECT_EQ(form.FontFace(), "Tahoma");
  EXPECT_EQ(form.FontHeight(), 11);
  EXPECT_EQ(form.Label1->FontHeight(), 13);
  EXPECT_EQ(form.Button2->FontHeight(), 13);
  EXPECT_EQ(form.ListBox1->FontHeight(), 13);
  EXPECT_EQ(form.Label10->FontHeight(), 11);
  EXPECT_EQ(form.Label10->palette().color(QPalette::WindowText), QColor(Qt::red));
  EXPECT_TRUE(form.Edit1->ParentFont());
  EXPECT_TRUE(form.Edit5->ReadOnly());
  EXPECT_FALSE(form.Edit8->ReadOnly());
  EXPECT_FALSE(form.cbStyles->Visible());
  EXPECT_EQ(form.ListBox1->count(), 0);
  EXPECT_EQ(form.FindComponent("Label1_0"), nullptr);
  EXPECT_EQ(form.about1->Caption(), "about");
}

// Through the fixture, every test here works on a window made by `CreateForm`, with the creation
// step already run.
class MainWindowTest : public MainWindowFixture {
 protected:
  // The height of a one-line field in the 16-pixel font, which is also the step between generated
  // rows; with a line height of, say, 19, rows are 27 apart.
  static int RowHeight() { return LineHeight(16) + 8; }
};

// The creation step grows the window to 800 pixels including its frame, adds a version to the
// caption, leaves the application title alone, and sets UiFontSize from the fixture's 0 to 12.
TEST_F(MainWindowTest, IsEightHundredPixelsHighWithItsCaption) {
  EXPECT_EQ(form_.OuterHeight(), 800);
  EXPECT_EQ(form_.ClientWidth(), 596);
  EXPECT_EQ(form_.Caption(), "Harnwick Ombrix V1.0");
  EXPECT_EQ(toolkit::Application::Instance().Title(), "Harnwick Ombrix");
  EXPECT_EQ(toolkit::Application::Instance().MainForm(), &form_);
  EXPECT_EQ(UiFontSize, 12);
}

TEST_F(MainWindowTest, ListsHoldTheNamesInItemsOfTwentyPixels) {
  // Panel2 grows with the taller window, and ListBox1, anchored to the bottom, takes the same
  // growth on top of 300 pixels.
  const int growth = form_.Panel2->Height() - 392;
  EXPECT_GT(growth, 0);
  EXPECT_EQ(form_.ListBox1->Height(), 300 + growth);
  // Room for all 18 items of 20 pixels, that is 360, so with a 300-pixel base the growth must be
  // at least 60.
  EXPECT_GE(form_.ListBox1->Height(), 18 * 20);
  EXPECT_EQ(form_.ListBox1->ItemHeight(), 20);
  EXPECT_EQ(form_.ListBox1->HorizontalExtent(), 100);
  EXPECT_EQ(form_.ListBox1->Items().size(), 18);
  EXPECT_EQ(form_.ListBox1->Items().front(), "dBuv");
  EXPECT_EQ(form_.ListBox1->Items().back(), "W");
  EXPECT_EQ(form_.ListBox1->ItemIndex(), 0);

  // ListBox2 is not bottom-anchored, so it keeps 80 pixels, enough for its three 20-pixel items.
  EXPECT_EQ(form_.ListBox2->Height(), 80);
  EXPECT_EQ(form_.ListBox2->ItemHeight(), 20);
  EXPECT_EQ(form_.ListBox2->Items(), QStringList({"VSWR", "Refl.Coef", "ReturnLoss [dB]"}));
  EXPECT_EQ(form_.ListBox2->ItemIndex(), 0);
}

TEST_F(MainWindowTest, GivesListsFieldsLabelsAndButtonsTwelvePoints) {
  for (toolkit::Component* component : form_.Components()) {
    auto* control = dynamic_cast<Control*>(component);
    if (control == nullptr) continue;
    SCOPED_TRACE(component->Name().toStdString());
    // The four control kinds given their own font get 12 points; panels, splitters and the style
    // box keep 8. All of them stay in Tahoma.
    const bool ownsFont =
        dynamic_cast<toolkit::ListBox*>(control) || dynamic_cast<toolkit::Edit*>(control) ||
        dynamic_cast<toolkit::Label*>(control) || dynamic_cast<toolkit::Button*>(control);
    EXPECT_EQ(control->FontSize(), ownsFont ? 12 : 8);
    EXPECT_EQ(control->FontFace(), "Tahoma");
  }
  // A 12-point field is exactly one row high, which ties this check to the spacing of the
  // generated rows.
  EXPECT_EQ(form_.Edit1->Height(), RowHeight());
  // The creation step clears Label10's stored dashes but keeps its red text colour.
  EXPECT_EQ(form_.Label10->Text(), "");
  EXPECT_EQ(form_.Label10->palette().color(QPalette::WindowText), QColor(Qt::red));
}

// Level fields are edits even though they are named Label1_i. Row i sits at RowHeight·i + 70, so
// row 2 is at 2·RowHeight + 70. Left 200 plus width 121 ends at 321, inside Panel2's 329.
TEST_F(MainWindowTest, CreatesEighteenLevelResultFields) {
  for (int i = 0; i < kLevelUnitCount; ++i) {
    SCOPED_TRACE(i);
    auto* field = form_.Find<toolkit::Edit>(QStringLiteral("Label1_%1").arg(i));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->Parent(), form_.Panel2);
    EXPECT_EQ(field->Left(), 200);
    EXPECT_EQ(field->Top(), RowHeight() * i + 70);
    EXPECT_EQ(field->Width(), 121);
    EXPECT_EQ(field->Anchors(), kStretched);
    EXPECT_EQ(field->Text(), QString::fromStdString(LevelResultNames.Name(i)));
    EXPECT_TRUE(field->ReadOnly());
    EXPECT_EQ(field->FontSize(), 12);
    EXPECT_TRUE(field->Visible());
  }
  // The name one past the last row must not exist, so no extra field is created.
  EXPECT_EQ(form_.FindComponent("Label1_18"), nullptr);
}

// Captions are Label3_i and results Label2_i, side by side at RowHeight·i + 200. A result is 262 −
// 140 − 10 = 112 wide: Panel3's width minus its left position and a 10-pixel margin. Each caption
// is exactly as wide as its text in the 16-pixel font.
TEST_F(MainWindowTest, CreatesFourReflectionCaptionsAndResultFields) {
  const QStringList captions{"VSWR", "Refl.Coef", "ReturnLoss", "Mismatch"};
  const QStringList results{"", "", "dB", "dB"};
  const QFontMetrics metrics(toolkit::MakeFont("Tahoma", 16));
  for (int i = 0; i < kReflectionRowCount; ++i) {
    SCOPED_TRACE(i);
    auto* caption = form_.Find<toolkit::Label>(QStringLiteral("Label3_%1").arg(i));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->Parent(), form_.Panel3);
    EXPECT_EQ(caption->Left(), 30);
    EXPECT_EQ(caption->Top(), RowHeight() * i + 200);
    EXPECT_EQ(caption->Width(), metrics.horizontalAdvance(captions[i]));
    EXPECT_EQ(caption->Text(), captions[i]);

    auto* field = form_.Find<toolkit::Edit>(QStringLiteral("Label2_%1").arg(i));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->Parent(), form_.Panel3);
    EXPECT_EQ(field->Left(), 140);
    EXPECT_EQ(field->Top(), RowHeight() * i + 200);
    EXPECT_EQ(field->Width(), 262 - 140 - 10);
    EXPECT_EQ(field->Text(), results[i]);
    EXPECT_TRUE(field->ReadOnly());
    EXPECT_TRUE(field->Visible());
  }
  EXPECT_EQ(form_.FindComponent("Label2_4"), nullptr);
}

TEST_F(MainWindowTest, SelectsAndAppliesTheStyleAuric) {
  EXPECT_EQ(form_.cbStyles->Items(), QStringList({toolkit::kPlainStyle, "Auric"}));
  EXPECT_EQ(form_.cbStyles->ItemIndex(), 1);
  EXPECT_EQ(toolkit::StyleManager::ActiveStyle(), "Auric");

  // Setting the index from code does not emit `activated` in Qt, so the test emits it itself, as a
  // user's choice would.
  form_.cbStyles->setCurrentIndex(0);
  emit form_.cbStyles->activated(0);
  EXPECT_EQ(toolkit::StyleManager::ActiveStyle(), toolkit::kPlainStyle);
  form_.cbStyles->setCurrentIndex(1);
  emit form_.cbStyles->activated(1);
  EXPECT_EQ(toolkit::StyleManager::ActiveStyle(), "Auric");
}

// Dragging right by 50 widens left-aligned Panel2 from 329 to 379 and its right-anchored level
// fields from 121 to 171. ListBox1, not right-anchored, keeps 65. The client-aligned side loses
// 50, so Panel3 goes from 262 to 212 and a reflection field from 112 to 62.
TEST_F(MainWindowTest, Splitter1WidensPanel2AndStretchesTheLevelResults) {
  DragSplitter(*form_.Splitter1, {50, 0});
  EXPECT_EQ(form_.Panel2->Width(), 379);
  EXPECT_EQ(form_.Find<toolkit::Edit>("Label1_0")->Width(), 171);
  EXPECT_EQ(form_.Find<toolkit::Edit>("Label1_17")->Width(), 171);
  EXPECT_EQ(form_.ListBox1->Width(), 65);
  EXPECT_EQ(form_.Panel3->Width(), 212);
  EXPECT_EQ(form_.Find<toolkit::Edit>("Label2_0")->Width(), 62);

  // Then 100 back to the left: Panel2 ends at 279, and the reflection fields gain 50 over their
  // first width, 112 + 50 = 162.
  DragSplitter(*form_.Splitter1, {-100, 0});
  EXPECT_EQ(form_.Panel2->Width(), 279);
  EXPECT_EQ(form_.Find<toolkit::Edit>("Label2_3")->Width(), 162);
}

TEST_F(MainWindowTest, AnchoredControlsFollowTheWindow) {
  const int edit2Top = form_.Edit2->Top();
  const int label10Top = form_.Label10->Top();
  const int listHeight = form_.ListBox1->Height();
  // Left-aligned Panel2 keeps its width, so all 100 extra pixels go to the client-aligned side,
  // and all 40 extra rows to the panels that stretch vertically.
  form_.SetClientSize(form_.ClientWidth() + 100, form_.ClientHeight() + 40);

  EXPECT_EQ(form_.Edit3->Width(), 173 + 100);
  EXPECT_EQ(form_.Edit7->Width(), 149 + 100);
  EXPECT_EQ(form_.Edit8->Width(), 162 + 100);
  EXPECT_EQ(form_.Find<toolkit::Edit>("Label2_1")->Width(), 112 + 100);
  // A level field in Panel2 keeps 121, because its panel did not widen.
  EXPECT_EQ(form_.Find<toolkit::Edit>("Label1_5")->Width(), 121);
  EXPECT_EQ(form_.ListBox1->Height(), listHeight + 40);
  EXPECT_EQ(form_.Edit2->Top(), edit2Top);  // the bottom strip keeps its height
  // Label10 is bottom-anchored inside Panel3, which is bottom-aligned and keeps its height, so its
  // top within Panel3 does not move.
  EXPECT_EQ(form_.Label10->Top(), label10Top);
  EXPECT_EQ(form_.Panel4->Top(), form_.ClientHeight() - 64);
}

TEST_F(MainWindowTest, TabVisitsEachPanelInItsStoredOrderThenItsResults) {
  // Shown first, so `isVisibleTo` reflects the real state and hidden widgets such as the style box
  // drop out.
  form_.show();
  std::vector<QString> names;
  // Qt's focus chain is a ring through the window, so the walk stops when it comes back to the
  // form. Only tab-focusable, visible widgets count.
  for (QWidget* w = form_.nextInFocusChain(); w != &form_; w = w->nextInFocusChain()) {
    if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&form_))
      names.push_back(w->objectName());
  }
  // Order: Panel2's stored controls, then its generated level fields, then Edit2 in the bottom
  // strip, then Panel1's controls, Panel3's stored controls, and finally the reflection results.
  std::vector<QString> expected{"Button1", "Button2", "Edit1", "ListBox1"};
  for (int i = 0; i < kLevelUnitCount; ++i)
    expected.push_back(QStringLiteral("Label1_%1").arg(i));
  for (const char* name : {"Edit2", "Calculate", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7",
                           "Button3", "ListBox2", "Edit8"})
    expected.push_back(name);
  for (int i = 0; i < kReflectionRowCount; ++i)
    expected.push_back(QStringLiteral("Label2_%1").arg(i));
  EXPECT_EQ(names, expected);
}

TEST_F(MainWindowTest, NamesEveryFieldListAndButtonForScreenReaders) {
  for (toolkit::Component* component : form_.Components()) {
    auto* control = dynamic_cast<Control*>(component);
    // A component that is no control gives null from the first cast, and so from every cast after
    // it, and is skipped.
    const bool named = dynamic_cast<toolkit::Edit*>(control) ||
                       dynamic_cast<toolkit::ListBox*>(control) ||
                       dynamic_cast<toolkit::Button*>(control);
    if (named) {
      EXPECT_FALSE(control->Widget().accessibleName().isEmpty()) << control->Name().toStdString();
    }
  }
  // Entry fields take their names from the labels beside them; generated fields are named "Result
  // in" plus the unit, or the caption plus " result".
  EXPECT_EQ(form_.Edit2->accessibleName(), "Z [Ohm]");
  EXPECT_EQ(form_.Edit3->accessibleName(), "Vin[V]");
  EXPECT_EQ(form_.Find<toolkit::Edit>("Label1_7")->accessibleName(), "Result in dBm");
  EXPECT_EQ(form_.Find<toolkit::Edit>("Label2_2")->accessibleName(), "ReturnLoss result");
  EXPECT_EQ(form_.Find<toolkit::Edit>("Label1_7")->Text(), "dBm");
  const QStringList calculators{form_.Button1->accessibleName(), form_.Calculate->accessibleName(),
                                form_.Button3->accessibleName()};
  // The three buttons share the caption "Calculate", so their accessible names must differ: the
  // set removes duplicates, and its size must equal the list's.
  EXPECT_EQ(calculators.size(), QSet<QString>(calculators.begin(), calculators.end()).size());
  EXPECT_EQ(form_.Calculate->Caption(), "Calculate");
}

TEST_F(MainWindowTest, AboutWindowIsCreatedHiddenWithItsTextArea) {
  // The fixture deletes only Form1, so this test creates and deletes Form2 itself, and resets the
  // global pointer for later tests.
  toolkit::Application::Instance().CreateForm(Form2);
  EXPECT_FALSE(Form2->isVisible());
  EXPECT_EQ(Form2->Caption(), "about");
  // Memo1 has 8-pixel margins: 313 − 2·8 = 297. After widening to 413 it is 397, and at a client
  // height of 334 it is 318 high.
  EXPECT_EQ(Form2->ClientWidth(), 313);
  EXPECT_EQ(Form2->ClientHeight(), 234);
  EXPECT_EQ(Form2->Memo1->Text(), "Memo1");
  EXPECT_EQ(Form2->Memo1->Left(), 8);
  EXPECT_EQ(Form2->Memo1->Width(), 297);
  Form2->SetClientSize(413, 334);
  EXPECT_EQ(Form2->Memo1->Width(), 397);
  EXPECT_EQ(Form2->Memo1->Height(), 318);
  // The main form stays the first window created, not the about window.
  EXPECT_NE(toolkit::Application::Instance().MainForm(), Form2);
  delete Form2;
  Form2 = nullptr;
}

}  // namespace
}  // namespace ombrix
