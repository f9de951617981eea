// The main window: the level converter on the left, the gain calculator above the reflection
// calculator on the right, and a strip along the bottom with the reference impedance. The
// stored layout is built in steps; the creation step FormCreate then sets the fonts and
// sizes, fills the two selector lists and creates the result fields, which the calculators
// find by name:
//
//   Form1->Find<toolkit::Edit>("Label1_7")    the level result in "dBm", which shows "dBm"
//   Form1->Find<toolkit::Edit>("Label2_2")    the reflection result "ReturnLoss", "dB"
#pragma once

#include <QString>

#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/list_box.h"
#include "toolkit/menu.h"
#include "toolkit/splitter.h"

namespace ombrix {

// The controls FormCreate creates are named by a prefix and their row: "Label1_7".
inline constexpr char kLevelResultPrefix[] = "Label1_";
inline constexpr char kReflectionResultPrefix[] = "Label2_";
inline constexpr char kReflectionCaptionPrefix[] = "Label3_";

inline QString RowControlName(const char* prefix, int row) {
  return prefix + QString::number(row);
}

class TForm1 : public toolkit::Form {
 public:
  TForm1();

  void FormCreate();
  // Scales the whole window to the width of the screen, within the screen's free area (see
  // display_scaling.h).
  void FormShow();
  void cbStylesChange();
  // Shows the about window beside this one, with its notes written afresh.
  void about1Click();

  // The calculators' handlers; Enter in an entry field runs its calculator's Calculate.
  void Button1Click();
  void Button2Click();
  void ListBox1Click();
  void CalculateClick();
  void Button3Click();
  void ListBox2Click();

  // Level converter, left of Splitter1.
  toolkit::Splitter* Splitter1;
  toolkit::Panel* Panel2;
  toolkit::Label* Label1;
  toolkit::Label* Label2;
  toolkit::Button* Button1;
  toolkit::Button* Button2;
  toolkit::Edit* Edit1;
  toolkit::ListBox* ListBox1;

  // Strip along the bottom: the reference impedance and the hidden style selector.
  toolkit::Panel* Panel4;
  toolkit::Label* Label3;
  toolkit::Edit* Edit2;
  toolkit::ComboBox* cbStyles;

  // Right side, split by Splitter2.
  toolkit::Panel* Panel5;
  toolkit::Splitter* Splitter2;

  // Gain calculator.
  toolkit::Panel* Panel1;
  toolkit::Label* Label4;
  toolkit::Label* Label5;
  toolkit::Label* Label6;
  toolkit::Label* Label7;
  toolkit::Label* Label8;
  toolkit::Button* Calculate;
  toolkit::Edit* Edit3;
  toolkit::Edit* Edit4;
  toolkit::Edit* Edit5;
  toolkit::Edit* Edit6;
  toolkit::Edit* Edit7;

  // Reflection calculator.
  toolkit::Panel* Panel3;
  toolkit::Label* Label9;
  toolkit::Label* Label10;
  toolkit::Button* Button3;
  toolkit::ListBox* ListBox2;
  toolkit::Edit* Edit8;

  toolkit::MainMenu* MainMenu1;
  toolkit::MenuItem* about1;

 private:
  void BuildWindow();
  void BuildLevelConverter();
  void BuildBottomStrip();
  void BuildRightSide();
  void BuildGainCalculator();
  void BuildReflectionCalculator();
  void BuildMenu();
  void BindEvents();

  void CreateLevelResults(int rowHeight);
  void CreateReflectionCaptions(int rowHeight);
  void CreateReflectionResults(int rowHeight);
};

// The main window; set before its creation step runs.
extern TForm1* Form1;
// The font size in points of the lists, fields, labels, buttons and the about text: 12 once
// FormCreate has run.
extern int UiFontSize;

}  // namespace ombrix
