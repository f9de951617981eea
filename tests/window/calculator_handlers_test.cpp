// The three calculators in the real window: text typed into the fields, buttons clicked and
// list items selected as a user does, then the fields and message boxes read back.
#include <QListWidgetItem>
#include <QTest>
#include <cmath>
#include <limits>
#include <ostream>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "arithmetic/level_units.h"
#include "tests/support/toolkit_testing.h"
#include "tests/window/main_window_fixture.h"

namespace ombrix {
namespace {

using toolkit::Message;

Message ErrorBox(const char* text) {
  return {"Harnwick Ombrix", text, Message::Kind::Error, Message::Button::Ok};
}

Message PlainBox(const char* text) {
  return {"Harnwick Ombrix", text, Message::Kind::Plain, Message::Button::Ok};
}

class CalculatorTest : public MainWindowFixture {
 protected:
  static void Type(toolkit::Edit* field, const QString& text) {
    field->clear();
    QTest::keyClicks(field, text);
  }
  static void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
  static void Select(toolkit::ListBox* list, int row) {
    const QRect item = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
  }

  QString LevelResult(int unit) const {
    return form_.Find<toolkit::Edit>(QString("Label1_%1").arg(unit))->Text();
  }
  std::vector<QString> ReflectionRows() const {
    std::vector<QString> rows;
    for (int row = 0; row < 4; ++row) {
      rows.push_back(form_.Find<toolkit::Edit>(QString("Label2_%1").arg(row))->Text());
    }
    return rows;
  }
  // The character at the left edge of the field, as the field is painted now.
  static QString FirstVisibleCharacter(toolkit::Edit* field) {
    field->grab();
    return field->Text().mid(field->cursorPositionAt({0, field->height() / 2}), 1);
  }
  void ExpectUnitNamesOnly() const {
    for (int unit = 0; unit < 18; ++unit) {
      EXPECT_EQ(LevelResult(unit), QString::fromStdString(LevelResultNames.Name(unit)));
    }
  }

  toolkit::MessageRecorder boxes_;
};

struct LevelCase {
  const char* name;
  int unit;
  const char* impedance;
  const char* value;
  const char* impedanceAfter;
  const char* valueAfter;
  double storedImpedance;
  std::vector<std::pair<int, const char*>> results;  // none: every field shows its unit name
  std::vector<Message> boxes = {};

  friend void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }
};

class LevelConverterTest : public CalculatorTest, public testing::WithParamInterface<LevelCase> {};

TEST_P(LevelConverterTest, CalculateShowsTheLevelInEveryUnit) {
  const LevelCase& c = GetParam();
  Select(form_.ListBox1, c.unit);
  Type(form_.Edit2, c.impedance);
  Type(form_.Edit1, c.value);
  Click(form_.Button1);

  EXPECT_EQ(form_.Edit2->Text(), c.impedanceAfter);
  EXPECT_EQ(form_.Edit1->Text(), c.valueAfter);
  EXPECT_EQ(Impedance, c.storedImpedance);
  if (c.results.empty()) ExpectUnitNamesOnly();
  for (const auto& [unit, text] : c.results)
    EXPECT_EQ(LevelResult(unit), text) << unit;
  EXPECT_EQ(boxes_.Shown(), c.boxes);
}

constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Entries, LevelConverterTest,
    testing::Values(
        LevelCase{"impedance_0_means_50", kDbm, "0", "0", "50", "0", 50, {{kDbuV, "107.0 dBuv"}}},
        LevelCase{
            "impedance_minus_0_means_50", kDbm, "-0", "0", "50", "0", 50, {{kDbuV, "107.0 dBuv"}}},
        LevelCase{
            "impedance_sign_dropped", kDbm, "-75", "0", "75", "0", 75, {{kDbuV, "108.8 dBuv"}}},
        LevelCase{"impedance_decimal_comma",
                  kVolt,
                  "1,5",
                  "1",
                  "1.5",
                  "1",
                  1.5,
                  {{kAmpere, "6.667E-1 A"}}},
        LevelCase{"impedance_below_double_range",
                  kDbm,
                  "1e-400",
                  "0",
                  "0",
                  "0",
                  0,
                  {{kDbuV, "INF dBuv"}, {kDbW, "-30.0 dBW"}}},
        LevelCase{"impedance_beyond_double_range",
                  kDbm,
                  "1e400",
                  "1,5",
                  "1e400",
                  "1,5",
                  50,
                  {},
                  {ErrorBox("Floating point overflow.")}},
        LevelCase{"impedance_infinite",
                  kDbm,
                  "1e6000",
                  "0",
                  "INF",
                  "0",
                  kInf,
                  {{kDbuV, "INF dBuv"}, {kDbm, "0 dBm"}}},
        LevelCase{"impedance_not_a_number", kDbm, "abc", "10", "abc", "10", 50, {}},
        LevelCase{"negative_linear_value",
                  kMillivolt,
                  "50",
                  "-3",
                  "50",
                  "3",
                  50,
                  {{kDbuV, "69.5 dBuv"}, {kMillivolt, "3.0 mV"}}},
        LevelCase{"negative_decibels",
                  kDbm,
                  "50",
                  "-3",
                  "50",
                  "-3",
                  50,
                  {{kDbuV, "104.0 dBuv"}, {kDbm, "-3.0 dBm"}}},
        LevelCase{"value_not_a_number", kDbm, "60", "x", "60", "x", 60, {}},
        LevelCase{"value_out_of_range",
                  kDbm,
                  "1e1",
                  "1,0e5000",
                  "10",
                  "1.0e5000",
                  10,
                  {},
                  {PlainBox("Out of range: 1.0e5000")}},
        LevelCase{"value_beyond_double_range",
                  kVolt,
                  "50",
                  "-1e400",
                  "50",
                  "1E400",
                  50,
                  {},
                  {ErrorBox("Floating point overflow.")}}),
    [](const testing::TestParamInfo<LevelCase>& row) { return row.param.name; });

TEST_F(CalculatorTest, ClearAndSelectingAUnitResetTheLevelResults) {
  Type(form_.Edit2, "75");
  Type(form_.Edit1, "3");
  Select(form_.ListBox1, kMillivolt);
  EXPECT_EQ(form_.Label2->Text(), "mV");
  Click(form_.Button1);
  ASSERT_EQ(LevelResult(kMillivolt), "3.0 mV");

  Select(form_.ListBox1, kVolt);
  EXPECT_EQ(form_.Label2->Text(), "V");
  EXPECT_EQ(form_.Edit1->Text(), "3");
  ExpectUnitNamesOnly();

  Click(form_.Button1);
  Click(form_.Button2);
  EXPECT_EQ(form_.Edit1->Text(), "1");
  EXPECT_EQ(form_.Edit2->Text(), "50");
  EXPECT_EQ(form_.Label2->Text(), "V");
  EXPECT_EQ(Impedance, 75);  // until the next Calculate
  ExpectUnitNamesOnly();
}

struct GainCase {
  const char* name;
  const char* vin;
  const char* vout;
  std::vector<QString> results;  // linear, voltage and power gain
  std::vector<Message> boxes = {};

  friend void PrintTo(const GainCase& c, std::ostream* os) { *os << c.name; }
};

class GainTest : public CalculatorTest, public testing::WithParamInterface<GainCase> {};

TEST_P(GainTest, CalculateShowsTheGains) {
  Type(form_.Edit3, GetParam().vin);
  Type(form_.Edit4, GetParam().vout);
  Click(form_.Calculate);
  EXPECT_EQ((std::vector{form_.Edit5->Text(), form_.Edit6->Text(), form_.Edit7->Text()}),
            GetParam().results);
  EXPECT_EQ(boxes_.Shown(), GetParam().boxes);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, GainTest,
    testing::Values(
        GainCase{"start_values", "1", "1", {"1", "0 dB", "0 dB"}},
        GainCase{"ten", "1", "10", {"10", "20.0 dB", "10.0 dB"}},
        GainCase{"half", "2", "1", {"0.5", "-6.0 dB", "-3.0 dB"}},
        GainCase{"sign_dropped", "-1", "2", {"2", "6.0 dB", "3.0 dB"}},
        GainCase{"beyond_double_range", "1e-300", "1e300", {"1E600", "12000.0 dB", "6000.0 dB"}},
        GainCase{"zero_input", "0", "1", {"[1]", "dB", "dB"}},
        GainCase{"not_a_number", "x", "1", {"[1]", "dB", "dB"}},
        GainCase{"zero_output",
                 "1",
                 "0",
                 {"0", "dB", "dB"},
                 {ErrorBox("Floating point division by zero.")}},
        GainCase{"infinite_output", "1", "1e6000", {"INF", "INF dB", "INF dB"}},
        GainCase{"infinite_input",
                 "1e6000",
                 "1",
                 {"0", "dB", "dB"},
                 {ErrorBox("Floating point division by zero.")}},
        GainCase{"both_infinite",
                 "1e6000",
                 "1e6000",
                 {"[1]", "dB", "dB"},
                 {ErrorBox("Invalid floating point operation.")}},
        GainCase{"out_of_range",
                 "1e5000",
                 "1",
                 {"[1]", "dB", "dB"},
                 {PlainBox("Out of range: 1e5000")}}),
    [](const testing::TestParamInfo<GainCase>& row) { return row.param.name; });

TEST_F(CalculatorTest, GainEntriesAreNormalisedButNotEchoed) {
  Type(form_.Edit3, "0,5");
  Type(form_.Edit4, "1,0");
  Click(form_.Calculate);
  EXPECT_EQ(form_.Edit3->Text(), "0.5");
  EXPECT_EQ(form_.Edit4->Text(), "1.0");
  EXPECT_EQ(form_.Edit5->Text(), "2");
}

struct ReflectionCase {
  const char* name;
  int inputKind;
  const char* entry;
  const char* entryAfter;
  const char* status;
  std::vector<QString> rows;
  std::vector<Message> boxes = {};

  friend void PrintTo(const ReflectionCase& c, std::ostream* os) { *os << c.name; }
};

class ReflectionTest : public CalculatorTest, public testing::WithParamInterface<ReflectionCase> {};

TEST_P(ReflectionTest, CalculateChecksTheEntryAndShowsTheRows) {
  const ReflectionCase& c = GetParam();
  Select(form_.ListBox2, c.inputKind);
  Type(form_.Edit8, c.entry);
  Click(form_.Button3);
  EXPECT_EQ(form_.Edit8->Text(), c.entryAfter);
  EXPECT_EQ(form_.Label10->Text(), c.status);
  EXPECT_EQ(ReflectionRows(), c.rows);
  EXPECT_EQ(boxes_.Shown(), c.boxes);
}

const std::vector<QString> kEmptyRows(4, "");

INSTANTIATE_TEST_SUITE_P(
    Entries, ReflectionTest,
    testing::Values(
        ReflectionCase{"vswr_2", 0, "2", "2", "", {"2.0 ", "3.333E-1 ", "9.5 dB", "5.115E-1 dB"}},
        ReflectionCase{"vswr_1_refused", 0, "1", "1", "Input >1 requiered", kEmptyRows},
        ReflectionCase{
            "vswr_barely_above_1", 0, "1.0000000000000001", "1", "", {"1.0 ", "0 ", "INF", "0 dB"}},
        ReflectionCase{"vswr_beyond_double_range",
                       0,
                       "1e400",
                       "1E400",
                       "",
                       kEmptyRows,
                       {ErrorBox("Floating point overflow.")}},
        ReflectionCase{"vswr_infinite", 0, "1e6000", "INF", "", {"INF ", "INF", "INF", "INF"}},
        ReflectionCase{"coefficient_0_refused", 1, "0", "0", "Input >0 and <1 requiered",
                       kEmptyRows},
        ReflectionCase{"coefficient_1_refused", 1, "1", "1", "Input >0 and <1 requiered",
                       kEmptyRows},
        ReflectionCase{"coefficient_decimal_comma",
                       1,
                       "0,5",
                       "0.5",
                       "",
                       {"3.0 ", "5.000E-1 ", "6.0 dB", "1.2 dB"}},
        ReflectionCase{"return_loss_sign_dropped",
                       2,
                       "-20",
                       "20",
                       "",
                       {"1.2 ", "1.000E-1 ", "20.0 dB", "4.365E-2 dB"}},
        ReflectionCase{"return_loss_0", 2, "0", "0", "", {"INF", "1.0 ", "0 dB", "INF"}},
        ReflectionCase{
            "return_loss_infinite", 2, "1e6000", "INF", "", {"INF", "INF", "INF dB", "INF"}},
        ReflectionCase{"out_of_range",
                       2,
                       "2e4932",
                       "2e4932",
                       "",
                       kEmptyRows,
                       {PlainBox("Out of range: 2e4932")}}),
    [](const testing::TestParamInfo<ReflectionCase>& row) { return row.param.name; });

TEST_F(CalculatorTest, SelectingAReflectionInputResetsOnlyTheRows) {
  Type(form_.Edit8, "1");
  Click(form_.Button3);
  Type(form_.Edit8, "abc");
  Click(form_.Button3);
  EXPECT_EQ(form_.Label10->Text(), "Input >1 requiered");  // kept past an unparsable entry

  Type(form_.Edit8, "2");
  Click(form_.Button3);
  Select(form_.ListBox2, 2);
  EXPECT_EQ(ReflectionRows(), (std::vector<QString>{"", "", "dB", "dB"}));
  EXPECT_EQ(form_.Edit8->Text(), "2");
}

// Each text here is wider than its field.
TEST_F(CalculatorTest, FieldsShowTheTextsTheProgramWritesFromTheirFirstCharacter) {
  form_.show();
  Type(form_.Edit1, "-1.23457E19");
  Click(form_.Button1);
  ASSERT_EQ(LevelResult(1), "-1.23457E19 dBmV");
  for (int unit = 0; unit < 9; ++unit) {  // the decibel units
    SCOPED_TRACE(unit);
    EXPECT_EQ(FirstVisibleCharacter(form_.Find<toolkit::Edit>(QString("Label1_%1").arg(unit))),
              "-");
  }

  Type(form_.Edit1, "12345678901234567890");
  EXPECT_NE(FirstVisibleCharacter(form_.Edit1), "1");  // the caret stays after what was typed
  Click(form_.Button1);
  ASSERT_EQ(form_.Edit1->Text(), "1.23456789012346E19");
  EXPECT_EQ(FirstVisibleCharacter(form_.Edit1), "1");

  Type(form_.Edit3, "3");
  Type(form_.Edit4, "1e-4000");
  Click(form_.Calculate);
  ASSERT_EQ(form_.Edit5->Text(), "3.33333333333333E-4001");
  EXPECT_EQ(FirstVisibleCharacter(form_.Edit5), "3");
}

TEST_F(CalculatorTest, AClickOnTheSelectedItemRunsTheListsHandler) {
  Click(form_.Button1);
  ASSERT_NE(LevelResult(kMillivolt), "mV");
  Select(form_.ListBox1, form_.ListBox1->ItemIndex());
  ExpectUnitNamesOnly();

  Click(form_.Button3);
  ASSERT_EQ(ReflectionRows()[0], "2.0 ");
  Select(form_.ListBox2, form_.ListBox2->ItemIndex());
  EXPECT_EQ(ReflectionRows(), (std::vector<QString>{"", "", "dB", "dB"}));
}

TEST_F(CalculatorTest, EnterInAnEntryFieldRunsItsCalculator) {
  Type(form_.Edit2, "-75");
  QTest::keyClick(form_.Edit2, Qt::Key_Return);
  EXPECT_EQ(form_.Edit2->Text(), "75");
  EXPECT_EQ(LevelResult(kDbuV), "1.0 dBuv");

  Type(form_.Edit4, "10");
  QTest::keyClick(form_.Edit4, Qt::Key_Enter);
  EXPECT_EQ(form_.Edit5->Text(), "10");

  Type(form_.Edit8, "2");
  QTest::keyClick(form_.Edit8, Qt::Key_Return);
  EXPECT_EQ(ReflectionRows()[0], "2.0 ");
  EXPECT_TRUE(boxes_.Shown().empty());
}

}  // namespace
}  // namespace ombrix
