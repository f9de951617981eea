/*
 * Builds the main window from a stored layout and finishes it when the window is created and
 * shown. The constructor runs the build steps, each creating controls at fixed pixel bounds inside
 * panels made by earlier steps, and then binds clicks and Enter presses to the handlers.
 * FormCreate runs on the Created event. It sets the final caption and font sizes, applies the
 * style, fills the two selector lists from the unit and reflection name lists, and adds one result
 * row per name, spaced by the height of Edit1. FormShow scales the finished window to the screen,
 * and the about command writes the notes into the about window.
 */
#include "window/unit1.h"

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include "arithmetic/level_units.h"
#include "arithmetic/reflection_conversion.h"
#include "toolkit/application.h"
#include "toolkit/screen.h"
#include "toolkit/style_manager.h"
#include "window/display_scaling.h"
#include "window/unit2.h"

namespace ombrix {

TForm1* Form1 = nullptr;
int UiFontSize = 0;

namespace {

using toolkit::Align;
using toolkit::Anchor;

constexpr char kFace[] = "Tahoma";
constexpr int kWindowFontHeight = 11;  // 8 points
constexpr int kLargerFontHeight = 13;  // 10 points
// Anchored left, top and right, a control keeps its left edge and widens or narrows with its
// parent.
constexpr toolkit::AnchorSet kStretched = {Anchor::Left, Anchor::Top, Anchor::Right};

// A control of the stored layout: its name and its place in its parent.
template <typename ControlType>
ControlType* Stored(ControlType* control, const char* name, QRect bounds) {
  control->SetName(name);
  control->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
  return control;
}

QStringList Texts(const NameList& names) {
  // Copies the names in index order, so item i of a list filled from this text matches name i; an
  // empty NameList gives an empty list.
  QStringList texts;
  for (int i = 0; i < names.Count(); ++i)
    texts.append(QString::fromStdString(names.Name(i)));
  return texts;
}

}  // namespace

TForm1::TForm1() {
  // The hold lives until the constructor returns, so every build step runs under it. The steps go
  // in this order because later ones place controls in panels made earlier: Panel1 and Panel3 sit
  // in Panel5 from BuildRightSide. BindEvents needs every control already made.
  const AlignmentHold loading(*this);
  BuildWindow();
  BuildLevelConverter();
  BuildBottomStrip();
  BuildRightSide();
  BuildGainCalculator();
  BuildReflectionCalculator();
  BuildMenu();
  BindEvents();
}

void TForm1::BuildWindow() {
  SetName("Form1");
  SetCaption("Harnwick Ombrix");
  SetClientSize(596, 456);
  SetMaximizeButton(false);
  SetFont(kFace, kWindowFontHeight);
  SetIcon(":/ombrix/icons/form1.png");
}

void TForm1::BuildLevelConverter() {
  // The left side spans x 0 to 329 and the 3-pixel splitter 329 to 332. Panel5 starts at 332 and,
  // 264 wide, reaches the client width 596. The upper part's 392 plus Panel4's 64 give the client
  // height 456.
  Splitter1 =
      Stored(new toolkit::Splitter(*this, *this, Align::Left), "Splitter1", {329, 0, 3, 392});
  Panel2 = Stored(new toolkit::Panel(*this, *this), "Panel2", {0, 0, 329, 392});
  Panel2->SetAlign(Align::Left);

  Label1 = Stored(new toolkit::Label(*this, *Panel2), "Label1", {16, 37, 30, 16});
  Label1->SetFont(kFace, kLargerFontHeight);
  Label1->SetText("From");
  Label2 = Stored(new toolkit::Label(*this, *Panel2), "Label2", {191, 19, 24, 13});
  Label2->SetText("dBuV");

  Button1 = Stored(new toolkit::Button(*this, *Panel2), "Button1", {242, 15, 75, 25});
  Button1->SetCaption("Calculate");
  Button1->SetAccessibleName("Calculate the level conversion");
  Button2 = Stored(new toolkit::Button(*this, *Panel2), "Button2", {79, 56, 45, 25});
  Button2->SetFont(kFace, kLargerFontHeight);
  Button2->SetCaption("Clear");
  Button2->SetAccessibleName("Clear the level converter");

  Edit1 = Stored(new toolkit::Edit(*this, *Panel2), "Edit1", {79, 15, 106, 21});
  Edit1->SetText("1");
  Edit1->SetAccessibleName("Level to convert");

  ListBox1 = Stored(new toolkit::ListBox(*this, *Panel2), "ListBox1", {8, 59, 65, 276});
  // Anchored to the bottom as well, the unit list grows in height with the window.
  ListBox1->SetAnchors(Anchor::Left | Anchor::Top | Anchor::Bottom);
  ListBox1->SetFont(kFace, kLargerFontHeight);
  ListBox1->SetAccessibleName("Unit of the level");
}

void TForm1::BuildBottomStrip() {
  Panel4 = Stored(new toolkit::Panel(*this, *this), "Panel4", {0, 392, 596, 64});
  Panel4->SetAlign(Align::Bottom);

  Label3 = Stored(new toolkit::Label(*this, *Panel4), "Label3", {8, 9, 39, 13});
  // Anchored left and bottom, the impedance label and its field stay on the bottom edge of the
  // strip.
  Label3->SetAnchors(Anchor::Left | Anchor::Bottom);
  Label3->SetText("Z [Ohm]");

  Edit2 = Stored(new toolkit::Edit(*this, *Panel4), "Edit2", {8, 28, 65, 21});
  Edit2->SetAnchors(Anchor::Left | Anchor::Bottom);
  Edit2->SetText("50");
  Edit2->SetAccessibleName("Z [Ohm]");

  cbStyles = Stored(new toolkit::ComboBox(*this, *Panel4), "cbStyles", {95, 6, 57, 21});
  // Hidden, yet FormCreate still fills it with the style names and applies its selection.
  cbStyles->SetVisible(false);
  cbStyles->SetAccessibleName("Visual style");
}

void TForm1::BuildRightSide() {
  Panel5 = Stored(new toolkit::Panel(*this, *this), "Panel5", {332, 0, 264, 392});
  Panel5->SetAlign(Align::Client);
  // Splitter2 sits at y 78 and is 2 pixels high, between Panel1 (y 1 to 78) and Panel3, which
  // starts at y 80 and is 311 high, ending within Panel5's 392.
  Splitter2 =
      Stored(new toolkit::Splitter(*this, *Panel5, Align::Bottom), "Splitter2", {1, 78, 262, 2});
}

void TForm1::BuildGainCalculator() {
  Panel1 = Stored(new toolkit::Panel(*this, *Panel5), "Panel1", {1, 1, 262, 77});
  Panel1->SetAlign(Align::Client);

  // Both helpers create their control inside Panel1, so the gain calculator's labels and fields
  // share its coordinates.
  auto caption = [this](const char* name, QRect bounds, const char* text) {
    auto* label = Stored(new toolkit::Label(*this, *Panel1), name, bounds);
    label->SetText(text);
    return label;
  };
  Label4 = caption("Label4", {8, 11, 28, 13}, "Vin[V]");
  Label5 = caption("Label5", {5, 32, 36, 13}, "Vout[V]");
  Label6 = caption("Label6", {8, 98, 49, 13}, "linear gain");
  Label7 = caption("Label7", {8, 123, 59, 13}, "voltage gain");
  Label8 = caption("Label8", {8, 150, 53, 13}, "power gain");

  Calculate = Stored(new toolkit::Button(*this, *Panel1), "Calculate", {82, 62, 75, 25});
  Calculate->SetCaption("Calculate");
  Calculate->SetAccessibleName("Calculate the gain");

  auto field = [this](const char* name, QRect bounds, const char* text, bool readOnly) {
    auto* edit = Stored(new toolkit::Edit(*this, *Panel1), name, bounds);
    edit->SetAnchors(kStretched);
    edit->SetText(text);
    edit->SetReadOnly(readOnly);
    return edit;
  };
  // Edit3 and Edit4 are the editable inputs. Edit5 to Edit7 are read-only result fields, the last
  // two starting with the unit text "dB".
  Edit3 = field("Edit3", {82, 8, 173, 21}, "1", false);
  Edit3->SetAccessibleName("Vin[V]");
  Edit4 = field("Edit4", {82, 35, 173, 21}, "1", false);
  Edit4->SetAccessibleName("Vout[V]");
  Edit5 = field("Edit5", {104, 93, 148, 21}, "", true);
  Edit5->SetAccessibleName("linear gain");
  Edit6 = field("Edit6", {104, 120, 149, 21}, "dB", true);
  Edit6->SetAccessibleName("voltage gain");
  Edit7 = field("Edit7", {104, 147, 149, 21}, "dB", true);
  Edit7->SetAccessibleName("power gain");
}

void TForm1::BuildReflectionCalculator() {
  Panel3 = Stored(new toolkit::Panel(*this, *Panel5), "Panel3", {1, 80, 262, 311});
  Panel3->SetAlign(Align::Bottom);

  Label9 = Stored(new toolkit::Label(*this, *Panel3), "Label9", {32, 16, 24, 13});
  Label9->SetText("From");
  Label10 = Stored(new toolkit::Label(*this, *Panel3), "Label10", {24, 271, 32, 13});
  Label10->SetAnchors(Anchor::Left | Anchor::Bottom);
  Label10->SetFont(kFace, kWindowFontHeight);
  // Red status line of the reflection calculator; its placeholder dashes are cleared in
  // FormCreate.
  Label10->SetFontColor(Qt::red);
  Label10->SetText("--------");

  Button3 = Stored(new toolkit::Button(*this, *Panel3), "Button3", {136, 41, 75, 25});
  Button3->SetCaption("Calculate");
  Button3->SetAccessibleName("Calculate the reflection");

  ListBox2 = Stored(new toolkit::ListBox(*this, *Panel3), "ListBox2", {5, 41, 125, 80});
  ListBox2->SetAccessibleName("Kind of reflection input");

  Edit8 = Stored(new toolkit::Edit(*this, *Panel3), "Edit8", {88, 14, 162, 21});
  Edit8->SetAnchors(kStretched);
  Edit8->SetText("2");
  Edit8->SetAccessibleName("Reflection input");
}

void TForm1::BuildMenu() {
  MainMenu1 = new toolkit::MainMenu(*this);
  MainMenu1->SetName("MainMenu1");
  about1 = new toolkit::MenuItem(*this, *MainMenu1);
  about1->SetName("about1");
  about1->SetCaption("about");
}

void TForm1::BindEvents() {
  toolkit::BindEvent(this, &Form::Created, this, &TForm1::FormCreate);
  toolkit::BindEvent(this, &Form::Showing, this, &TForm1::FormShow);
  toolkit::BindEvent(about1, &toolkit::MenuItem::Clicked, this, &TForm1::about1Click);
  toolkit::BindEvent(cbStyles, &toolkit::ComboBox::Changed, this, &TForm1::cbStylesChange);

  toolkit::BindEvent(Button1, &toolkit::Button::Clicked, this, &TForm1::Button1Click);
  toolkit::BindEvent(Button2, &toolkit::Button::Clicked, this, &TForm1::Button2Click);
  toolkit::BindEvent(ListBox1, &toolkit::ListBox::Clicked, this, &TForm1::ListBox1Click);
  toolkit::BindEvent(Calculate, &toolkit::Button::Clicked, this, &TForm1::CalculateClick);
  toolkit::BindEvent(Button3, &toolkit::Button::Clicked, this, &TForm1::Button3Click);
  toolkit::BindEvent(ListBox2, &toolkit::ListBox::Clicked, this, &TForm1::ListBox2Click);

  // Enter in the level entry or in the impedance field runs the level converter's Calculate
  // handler.
  for (toolkit::Edit* entry : {Edit1, Edit2}) {
    toolkit::BindEvent(entry, &toolkit::Edit::EnterPressed, this, &TForm1::Button1Click);
  }
  // Enter in either gain input runs the gain calculation.
  for (toolkit::Edit* entry : {Edit3, Edit4}) {
    toolkit::BindEvent(entry, &toolkit::Edit::EnterPressed, this, &TForm1::CalculateClick);
  }
  toolkit::BindEvent(Edit8, &toolkit::Edit::EnterPressed, this, &TForm1::Button3Click);
}

void TForm1::FormCreate() {
  SetCaption("Harnwick Ombrix V1.0");
  ListBox1->SetHorizontalExtent(100);
  Label10->SetText("");
  UiFontSize = 12;

  ListBox1->SetFontSize(UiFontSize);
  // Each row is the font size plus 8, so 20 pixels at size 12. ListBox1 then shows 15 rows in 300
  // pixels and ListBox2 4 rows in 80.
  ListBox1->SetItemHeight(UiFontSize + 8);
  ListBox1->SetHeight(ListBox1->ItemHeight() * 15);
  ListBox2->SetFontSize(UiFontSize);
  ListBox2->SetItemHeight(UiFontSize + 8);
  ListBox2->SetHeight(ListBox2->ItemHeight() * 4);

  // Taken while Edit1 still has the window's 8-point font: 800 pixels.
  SetOuterHeight(100 * Edit1->FontSize());

  // Sets every list, edit field, label and button the window owns so far to UiFontSize. The result
  // rows are created after this loop, so their create functions set the size themselves.
  for (toolkit::Component* component : Components()) {
    if (auto* list = dynamic_cast<toolkit::ListBox*>(component)) list->SetFontSize(UiFontSize);
    if (auto* edit = dynamic_cast<toolkit::Edit*>(component)) edit->SetFontSize(UiFontSize);
    if (auto* label = dynamic_cast<toolkit::Label*>(component)) label->SetFontSize(UiFontSize);
    if (auto* button = dynamic_cast<toolkit::Button*>(component)) button->SetFontSize(UiFontSize);
  }

  // Fills the hidden selector with the toolkit's style names, selects Auric and calls
  // cbStylesChange directly to apply it.
  cbStyles->SetItems(toolkit::StyleManager::StyleNames());
  cbStyles->SetItemIndex(cbStyles->IndexOf("Auric"));
  cbStylesChange();

  // Each name list is initialized before it is read. Both are filled before the result rows below,
  // whose loops run once per name.
  InitLevelUnits();
  ListBox1->SetItems(Texts(LevelUnitNames));
  ListBox1->SetItemIndex(0);
  InitReflectionLists();
  ListBox2->SetItems(Texts(ReflectionInputNames));
  ListBox2->SetItemIndex(0);

  // Read after the font loop, so rows are spaced by Edit1's height at its final font size.
  const int rowHeight = Edit1->Height();
  CreateLevelResults(rowHeight);
  CreateReflectionCaptions(rowHeight);
  CreateReflectionResults(rowHeight);
}

void TForm1::cbStylesChange() {
  // Applies the style whose name is at the combo box's selected index.
  toolkit::StyleManager::SetStyle(cbStyles->Items().at(cbStyles->ItemIndex()));
}

void TForm1::CreateLevelResults(int rowHeight) {
  // One read-only field per level unit, named Label1_0 onward, placed at x 200 and y
  // rowHeight*i+70. With a row height of 21, row 0 sits at 70 and row 7 at 217. Each field starts
  // with its entry from LevelResultNames as text.
  for (int i = 0; i < LevelUnitNames.Count(); ++i) {
    auto* field = new toolkit::Edit(*this);
    field->SetParent(*Panel2);
    field->SetName(RowControlName(kLevelResultPrefix, i));
    field->SetAnchors(kStretched);
    field->SetText(QString::fromStdString(LevelResultNames.Name(i)));
    field->SetReadOnly(true);
    field->SetFontSize(UiFontSize);
    field->SetLeft(200);
    field->SetTop(rowHeight * i + 70);
    field->SetVisible(true);
    field->SetAccessibleName("Result in " + QString::fromStdString(LevelUnitNames.Name(i)));
  }
}

void TForm1::CreateReflectionCaptions(int rowHeight) {
  // One caption per reflection output, named Label3_i, at x 30. Its y, rowHeight*i+200, equals
  // that of the row's result field, so each caption lines up with its field.
  for (int i = 0; i < ReflectionOutputNames.Count(); ++i) {
    auto* caption = new toolkit::Label(*this);
    caption->SetParent(*Panel3);
    caption->SetWidth(200);
    caption->SetName(RowControlName(kReflectionCaptionPrefix, i));
    caption->SetText(QString::fromStdString(ReflectionOutputNames.Name(i)));
    caption->SetFontSize(UiFontSize);
    caption->SetLeft(30);
    caption->SetTop(rowHeight * i + 200);
    caption->SetVisible(true);
  }
}

void TForm1::CreateReflectionResults(int rowHeight) {
  for (int i = 0; i < ReflectionOutputNames.Count(); ++i) {
    auto* field = new toolkit::Edit(*this);
    field->SetParent(*Panel3);
    field->SetLeft(140);
    field->SetTop(rowHeight * i + 200);
    // The width fills the panel to 10 pixels from its right edge: with Panel3 at its stored 262
    // pixels, 262 - 140 - 10 = 112.
    field->SetWidth(Panel3->Width() - field->Left() - 10);
    field->SetName(RowControlName(kReflectionResultPrefix, i));
    field->SetAnchors(kStretched);
    // Rows that IsDecibelRow picks start with "dB"; the others start empty.
    field->SetText(IsDecibelRow(i) ? "dB" : "");
    field->SetReadOnly(true);
    field->SetFontSize(UiFontSize);
    field->SetVisible(true);
    field->SetAccessibleName(QString::fromStdString(ReflectionOutputNames.Name(i)) + " result");
  }
}

void TForm1::FormShow() {
  const toolkit::ScreenMetrics screen = toolkit::Screen();
  const QSize room = screen.availableArea.size();
  // The fit test scales the frame by a candidate percentage and checks it against the screen's
  // free area; an empty free area counts as fitting any size. WindowScalePercentage picks the
  // percentage from the screen's pixel width and this test, and the window is scaled by it over
  // 100.
  auto fits = [&](int percentage) {
    const QSize frame = FrameSizeScaledBy(percentage, 100);
    return room.isEmpty() || (frame.width() <= room.width() && frame.height() <= room.height());
  };
  ScaleBy(WindowScalePercentage(screen.pixelWidth, fits), 100);
}

void TForm1::about1Click() {
  // Shows the about window beside this one. Its text is rewritten on each call, so the notes start
  // with the current window caption, the one FormCreate sets.
  Form2->ShowBeside(*this, 10);

  toolkit::Memo& memo = *Form2->Memo1;
  memo.SetText("");
  memo.AppendLine(Caption());
  memo.SetFontSize(UiFontSize);
  memo.AppendLine("");
  memo.AppendLine(
      "The Harnwick dB calculator is part of the Harnwick Calvaro suite and also fully "
      "accessible in Calvaro without license. Future updates and additional calculators will "
      "be added to Calvaro only. ");
  memo.AppendLine("Kindly note that all values are real mean square");
}

}  // namespace ombrix
