// The three calculators wired into the real window: text typed into the fields, buttons
// clicked and list items selected as a user does, then the fields and message boxes read back.
// Each handler is run once here; the calculators' rules are tested on their own panels.
#include <QListWidgetItem>
#include <QTest>
#include <vector>

#include <gtest/gtest.h>

#include "arithmetic/level_units.h"
#include "arithmetic/reflection_conversion.h"
#include "tests/support/toolkit_testing.h"
#include "tests/window/main_window_fixture.h"

namespace ombrix {
namespace {

using toolkit::Message;

// Expected error box: the "Harnwick Ombrix" title, the error kind and an Ok button.
Message ErrorBox(const char* text) {
  return {"Harnwick Ombrix", text, Message::Kind::Error, Message::Button::Ok};
}

Message PlainBox(const char* text) {
  return {"Harnwick Ombrix", text, Message::Kind::Plain, Message::Button::Ok};
}

class CalculatorTest : public MainWindowFixture {
 protected:
  // Clearing first makes the key clicks replace the field's text instead of adding to it, typed
  // character by character as a user would.
  static void Type(toolkit::Edit* field, const QString& text) {
    field->clear();
    QTest::keyClicks(field, text);
  }
  static void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
  // Clicks the centre of the row's rectangle on the viewport, so the list's own click handling
  // runs.
  static void Select(toolkit::ListBox* list, int row) {
    const QRect item = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
  }

  // Each unit's result field is found by the name RowControlName builds from the prefix and the
  // unit's index.
  QString LevelResult(int unit) const {
    return form_.Find<toolkit::Edit>(RowControlName(kLevelResultPrefix, unit))->Text();
  }
  std::vector<QString> ReflectionRows() const {
    std::vector<QString> rows;
    for (int row = 0; row < kReflectionRowCount; ++row) {
      rows.push_back(
          form_.Find<toolkit::Edit>(RowControlName(kReflectionResultPrefix, row))->Text());
    }
    return rows;
  }
  // The character at the left edge of the field, as the field is painted now.
  static QString FirstVisibleCharacter(toolkit::Edit* field) {
    // Rendering brings the field's scroll position up to date. The cursor position at x 0, halfway
    // down, is the index of the leftmost visible character.
    field->grab();
    return field->Text().mid(field->cursorPositionAt({0, field->height() / 2}), 1);
  }
  // After a reset, each result field holds only its unit's name from LevelResultNames.
  void ExpectUnitNamesOnly() const {
    for (int unit = 0; unit < kLevelUnitCount; ++unit) {
      EXPECT_EQ(LevelResult(unit), QString::fromStdString(LevelResultNames.Name(unit)));
    }
  }

  // Records every message box during a test; most tests expect it to stay empty.
  toolkit::MessageRecorder boxes_;
};

TEST_F(CalculatorTest, Button1ConvertsTheEnteredLevel) {
  // With dBm selected, the impedance −75 and the level 0, the handler rewrites the impedance as 75
  // and stores it in Impedance.
  Select(form_.ListBox1, kDbm);
  Type(form_.Edit2, "-75");
  Type(form_.Edit1, "0");
  Click(form_.Button1);
  EXPECT_EQ(form_.Edit2->Text(), "75");
  EXPECT_EQ(Impedance, 75);
  EXPECT_EQ(LevelResult(kDbuV), "108.8 dBuv");
  EXPECT_EQ(LevelResult(kDbm), "0 dBm");
  EXPECT_TRUE(boxes_.Shown().empty());
}

TEST_F(CalculatorTest, ClearAndSelectingAUnitResetTheLevelResults) {
  Type(form_.Edit2, "75");
  Type(form_.Edit1, "3");
  // Selecting a unit changes Label2 to the unit.
  Select(form_.ListBox1, kMillivolt);
  EXPECT_EQ(form_.Label2->Text(), "mV");
  Click(form_.Button1);
  ASSERT_EQ(LevelResult(kMillivolt), "3.0 mV");

  // Choosing another unit keeps the entered level but puts the results back to bare unit names.
  Select(form_.ListBox1, kVolt);
  EXPECT_EQ(form_.Label2->Text(), "V");
  EXPECT_EQ(form_.Edit1->Text(), "3");
  ExpectUnitNamesOnly();

  Click(form_.Button1);
  // Button2 resets the entries to 1 and 50 but leaves Label2 and Impedance as they were.
  Click(form_.Button2);
  EXPECT_EQ(form_.Edit1->Text(), "1");
  EXPECT_EQ(form_.Edit2->Text(), "50");
  EXPECT_EQ(form_.Label2->Text(), "V");
  EXPECT_EQ(Impedance, 75);  // until the next Calculate
  ExpectUnitNamesOnly();
}

TEST_F(CalculatorTest, CalculateShowsTheGains) {
  // With entries 1 and 10, the result is 10, 20.0 dB and 10.0 dB, which are 20 · log10 10 and 10 ·
  // log10 10.
  Type(form_.Edit3, "1");
  Type(form_.Edit4, "10");
  Click(form_.Calculate);
  EXPECT_EQ((std::vector{form_.Edit5->Text(), form_.Edit6->Text(), form_.Edit7->Text()}),
            (std::vector<QString>{"10", "20.0 dB", "10.0 dB"}));
  EXPECT_TRUE(boxes_.Shown().empty());
}

TEST_F(CalculatorTest, Button3ChecksTheEntryAndShowsTheRows) {
  Select(form_.ListBox2, kCoefficientInput);
  // The comma in "0,5" is rewritten as a point in the field. The results 3.0, 6.0 dB and 1.2 dB
  // equal (1 + 0.5) / (1 − 0.5), −20 · log10 0.5 and −10 · log10(1 − 0.5²) when rounded.
  Type(form_.Edit8, "0,5");
  Click(form_.Button3);
  EXPECT_EQ(form_.Edit8->Text(), "0.5");
  EXPECT_EQ(ReflectionRows(), (std::vector<QString>{"3.0 ", "5.000E-1 ", "6.0 dB", "1.2 dB"}));

  Type(form_.Edit8, "1");
  Click(form_.Button3);
  // An entry of 1 is outside the open range, so the message goes to Label10 and no box is shown.
  EXPECT_EQ(form_.Label10->Text(), "Input >0 and <1 requiered");
  EXPECT_TRUE(boxes_.Shown().empty());
}

TEST_F(CalculatorTest, SelectingAReflectionInputResetsOnlyTheRows) {
  Type(form_.Edit8, "2");
  Click(form_.Button3);
  // Choosing another input kind empties the rows, leaving only their units, but keeps the entry.
  Select(form_.ListBox2, kReturnLossInput);
  EXPECT_EQ(ReflectionRows(), (std::vector<QString>{"", "", "dB", "dB"}));
  EXPECT_EQ(form_.Edit8->Text(), "2");
}

// Each text here is wider than its field.
TEST_F(CalculatorTest, FieldsShowTheTextsTheProgramWritesFromTheirFirstCharacter) {
  // Shown so the fields have their real widths and scroll as on screen.
  form_.show();
  Type(form_.Edit1, "-1.23457E19");
  Click(form_.Button1);
  // The program's results are scrolled to their start, so the leading "−" is visible; linear units
  // are skipped.
  ASSERT_EQ(LevelResult(kDbmV), "-1.23457E19 dBmV");
  for (int unit = 0; unit < kLevelUnitCount; ++unit) {
    if (IsLinearUnit(unit)) continue;
    SCOPED_TRACE(unit);
    EXPECT_EQ(
        FirstVisibleCharacter(form_.Find<toolkit::Edit>(RowControlName(kLevelResultPrefix, unit))),
        "-");
  }

  Type(form_.Edit1, "12345678901234567890");
  // Typing leaves the caret at the end, so the start is scrolled out of view. Once Button1
  // rewrites the text, it shows from its first character.
  EXPECT_NE(FirstVisibleCharacter(form_.Edit1), "1");  // the caret stays after what was typed
  Click(form_.Button1);
  // The 20-digit entry is rewritten with 15 significant digits and an exponent.
  ASSERT_EQ(form_.Edit1->Text(), "1.23456789012346E19");
  EXPECT_EQ(FirstVisibleCharacter(form_.Edit1), "1");

  Type(form_.Edit3, "3");
  // The result, 1e-4000 / 3, lies far below the smallest double.
  Type(form_.Edit4, "1e-4000");
  Click(form_.Calculate);
  ASSERT_EQ(form_.Edit5->Text(), "3.33333333333333E-4001");
  EXPECT_EQ(FirstVisibleCharacter(form_.Edit5), "3");
}

TEST_F(CalculatorTest, AClickOnTheSelectedItemRunsTheListsHandler) {
  Click(form_.Button1);
  ASSERT_NE(LevelResult(kMillivolt), "mV");
  // Clicking the already selected item still runs the list's handler, which resets the results.
  Select(form_.ListBox1, form_.ListBox1->ItemIndex());
  ExpectUnitNamesOnly();

  Click(form_.Button3);
  ASSERT_EQ(ReflectionRows()[0], "2.0 ");
  Select(form_.ListBox2, form_.ListBox2->ItemIndex());
  EXPECT_EQ(ReflectionRows(), (std::vector<QString>{"", "", "dB", "dB"}));
}

TEST_F(CalculatorTest, EnterInAnEntryFieldRunsItsCalculator) {
  Type(form_.Edit2, "-75");
  // Return in Edit2 and Edit8, and keypad Enter in Edit4, each run that field's calculator.
  QTest::keyClick(form_.Edit2, Qt::Key_Return);
  EXPECT_EQ(form_.Edit2->Text(), "75");
  EXPECT_EQ(LevelResult(kDbuV), "1.0 dBuv");

  Type(form_.Edit4, "10");
  QTest::keyClick(form_.Edit4, Qt::Key_Enter);
  EXPECT_EQ(form_.Edit5->Text(), "10");

  Type(form_.Edit8, "2");
  QTest::keyClick(form_.Edit8, Qt::Key_Return);
  EXPECT_EQ(ReflectionRows()[kVswrRow], "2.0 ");
  EXPECT_TRUE(boxes_.Shown().empty());
}

TEST_F(CalculatorTest, AnOutOfRangeEntryIsReportedInAPlainMessageBox) {
  // 1e5000 cannot be converted, so a plain box reports it. The outputs keep their unfilled texts.
  Type(form_.Edit3, "1e5000");
  Type(form_.Edit4, "1");
  Click(form_.Calculate);
  EXPECT_EQ(boxes_.Shown(), std::vector{PlainBox("Out of range: 1e5000")});
  EXPECT_EQ((std::vector{form_.Edit5->Text(), form_.Edit6->Text(), form_.Edit7->Text()}),
            (std::vector<QString>{"[1]", "dB", "dB"}));
}

TEST_F(CalculatorTest, AFloatingPointFailureIsReportedInTheErrorBox) {
  Select(form_.ListBox1, kVolt);
  Type(form_.Edit2, "50");
  // The entry is rewritten as "1E400" before the overflow. The overflow shows an error box and the
  // results return to bare unit names.
  Type(form_.Edit1, "-1e400");
  Click(form_.Button1);
  EXPECT_EQ(boxes_.Shown(), std::vector{ErrorBox("Floating point overflow.")});
  EXPECT_EQ(form_.Edit1->Text(), "1E400");  // echoed before the failure
  ExpectUnitNamesOnly();
}

}  // namespace
}  // namespace ombrix
