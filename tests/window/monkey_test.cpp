// Thousands of random user actions on the real window: typing random and adversarial texts
// into every entry field, pressing every button and Enter, selecting list items, dragging
// the splitters, and opening and closing the about window. After each action the fields hold only
// what the calculators can show, no box but the recorded ones appeared, and the floating-point unit
// is as configured.
#include <QApplication>
#include <QDialog>
#include <QRegularExpression>
#include <QTest>
#include <array>
#include <cfenv>
#include <random>
#include <string>

#include <fpu_control.h>
#include <gtest/gtest.h>

#include "arithmetic/level_units.h"
#include "arithmetic/reflection_conversion.h"
#include "tests/support/toolkit_testing.h"
#include "tests/window/main_window_fixture.h"
#include "window/unit2.h"

namespace ombrix {
namespace {

// The texts of FormatResult: zero, the exponent form, one decimal, the switch to scientific
// notation, and the non-finite values.
const QString kResult = R"((0|-?\d\.\d{3}E[+-]\d+|-?\d+\.\d|-?\d(\.\d+)?E\d+|-?INF|NAN))";
// The texts of PlainNumberText.
const QString kPlain = R"((0|-?\d+(\.\d+)?|-?0\.\d+|-?\d(\.\d+)?E-?\d+|-?INF|NAN))";

// `anchoredPattern` makes the whole text match. So in "dB|…" neither alternative can match only
// part of the text, and a leading "|" admits the empty text.
bool Matches(const QString& pattern, const QString& text) {
  return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

// Adds the about window to the fixture's main window and shows the main window, so clicks and keys
// reach visible widgets. The destructor deletes Form2 because the fixture deletes only Form1.
class MonkeyTest : public MainWindowFixture {
 protected:
  MonkeyTest() {
    toolkit::Application::Instance().CreateForm(Form2);
    form_.show();
  }
  ~MonkeyTest() override {
    delete Form2;
    Form2 = nullptr;
  }

  // Four equally likely kinds of text: a fixed list of edge cases, a short decimal with a comma or
  // point, a run of up to 6000 nines, or up to 12 printable ASCII characters.
  std::string RandomText() {
    static const std::array<std::string, 20> kAdversarial = {"",       "1e5000",
                                                             "-1e400", "1,5",
                                                             "1e6000", "-1e6000",
                                                             "0",      "-0",
                                                             ".",      "e5",
                                                             "1e-400", "\t2",
                                                             "2 ",     "1e",
                                                             "-",      "1,000,5",
                                                             "0x10",   "1.0000000000000001",
                                                             "1e-300", "0.99999999999999999"};
    switch (Between(0, 3)) {
      case 0:
        // The `size_t` overload of Between lets the array size be passed as is.
        return kAdversarial[static_cast<std::size_t>(Between(0, kAdversarial.size() - 1))];
      case 1:
        return std::to_string(Between(-200, 200)) + (Between(0, 1) ? "," : ".") +
               std::to_string(Between(0, 999));
      case 2:
        return std::string(static_cast<std::size_t>(Between(1, 6000)), '9');
      default: {
        std::string bytes;
        for (int i = Between(0, 12); i > 0; --i)
          bytes += static_cast<char>(Between(32, 126));
        return bytes;
      }
    }
  }

  void TypeInto(toolkit::Edit* field) {
    const QString text = QString::fromStdString(RandomText());
    field->clear();
    // Short texts are typed key by key, so each keystroke's handling runs. Longer ones, up to 6000
    // characters, go in with one insert.
    if (text.size() <= 20) {
      QTest::keyClicks(field, text);
    } else {
      field->insert(text);  // pasted
    }
  }

  // Clicks the middle of a random item on the viewport, so the selection goes through the list's
  // mouse handling. The list must not be empty; both lists are filled at creation.
  void Select(toolkit::ListBox* list) {
    const QRect item = list->visualItemRect(list->item(Between(0, list->count() - 1)));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
  }

  void RandomAction() {
    const std::array<toolkit::Edit*, 5> entries = {form_.Edit1, form_.Edit2, form_.Edit3,
                                                   form_.Edit4, form_.Edit8};
    const std::array<QPushButton*, 4> buttons = {form_.Button1, form_.Button2, form_.Calculate,
                                                 form_.Button3};
    // Seven outcomes: typing has two of them (2/7), and every other action has 1/7.
    switch (Between(0, 6)) {
      case 0:
      case 1:
        TypeInto(entries[static_cast<std::size_t>(Between(0, 4))]);
        break;
      case 2:
        QTest::mouseClick(buttons[static_cast<std::size_t>(Between(0, 3))], Qt::LeftButton);
        break;
      case 3:
        QTest::keyClick(entries[static_cast<std::size_t>(Between(0, 4))], Qt::Key_Return);
        break;
      case 4:
        Select(Between(0, 1) ? form_.ListBox1 : form_.ListBox2);
        break;
      case 5:
        // The about window is shown through its menu action, or closed, even when it is already
        // hidden.
        if (Between(0, 1)) {
          form_.about1->trigger();
        } else {
          Form2->close();
        }
        break;
      default:
        // Offsets of up to 300 pixels both ways on each axis, past either end of the panels.
        DragSplitter(Between(0, 1) ? *form_.Splitter1 : *form_.Splitter2,
                     {Between(-300, 300), Between(-300, 300)});
        break;
    }
  }

  void ExpectLevelResults() const {
    for (int unit = 0; unit < LevelResultNames.Count(); ++unit) {
      const QString name = QString::fromStdString(LevelResultNames.Name(unit));
      const QString text =
          form_.Find<toolkit::Edit>(RowControlName(kLevelResultPrefix, unit))->Text();
      // A level field holds either its bare unit name or a formatted result, a space and that
      // name. The name is escaped because units may contain regex characters.
      EXPECT_TRUE(text == name || Matches(kResult + " " + QRegularExpression::escape(name), text))
          << text.toStdString();
    }
  }

  void ExpectGainResults() const {
    // The linear gain is empty, "[1]" or a plain number, while the two dB gains show "dB" alone or
    // a result followed by " dB".
    EXPECT_TRUE(Matches(R"(|\[1\]|)" + kPlain, form_.Edit5->Text()))
        << form_.Edit5->Text().toStdString();
    for (const toolkit::Edit* field : {form_.Edit6, form_.Edit7}) {
      EXPECT_TRUE(Matches("dB|" + kResult + " dB", field->Text())) << field->Text().toStdString();
    }
  }

  void ExpectReflectionResults() const {
    for (int row = 0; row < kReflectionRowCount; ++row) {
      const QString text =
          form_.Find<toolkit::Edit>(RowControlName(kReflectionResultPrefix, row))->Text();
      // The first two rows have no unit; the others use dB. Each row may also be empty, or
      // infinite.
      const QString shown = row < 2 ? "|INF|" + kResult + " " : "|dB|INF|" + kResult + " dB";
      EXPECT_TRUE(Matches(shown, text)) << row << ": " << text.toStdString();
    }
    // The texts match the window's messages exactly as spelled.
    EXPECT_TRUE(Matches("|Input >1 requiered|Input >0 and <1 requiered", form_.Label10->Text()));
  }

  void ExpectOnlyRecordedBoxes() const {
    // Every message box must carry the application title and be either an out-of-range notice or
    // an error for one of three floating-point failures.
    for (const toolkit::Message& box : boxes_.Shown()) {
      EXPECT_EQ(box.caption, "Harnwick Ombrix");
      const bool outOfRange =
          box.kind == toolkit::Message::Kind::Plain && box.text.startsWith("Out of range: ");
      const bool failure =
          box.kind == toolkit::Message::Kind::Error &&
          Matches(
              R"(Floating point (overflow|division by zero)\.|Invalid floating point operation\.)",
              box.text);
      EXPECT_TRUE(outOfRange || failure) << testing::PrintToString(box);
    }
    // Boxes are only recorded, so no dialog may ever be left visible.
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
      EXPECT_FALSE(widget->isVisible() && qobject_cast<const QDialog*>(widget) != nullptr);
    }
  }

  static void ExpectFloatingPointUnitAsConfigured() {
    fpu_control_t controlWord = 0;
    _FPU_GETCW(controlWord);
    // Only the bits selected by the mask are compared, so bits outside it may change freely; the
    // standard rounding mode is checked separately.
    EXPECT_EQ(controlWord & 0x0F3F, _FPU_EXTENDED | _FPU_RC_NEAREST | 0x3F);
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
  }

  // Both bounds are inclusive.
  int Between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
  int Between(int low, std::size_t high) { return Between(low, static_cast<int>(high)); }

  // A fixed seed unless --gtest_random_seed gives another.
  static unsigned Seed() {
    const int chosen = GTEST_FLAG_GET(random_seed);
    // A flag value of 0 means no seed was given, so the fixed one is used.
    return chosen != 0 ? static_cast<unsigned>(chosen) : 20261212u;
  }

  // Seeded once per test, so one seed replays the same 3000 actions.
  std::mt19937 random_{Seed()};
  toolkit::MessageRecorder boxes_;
};

TEST_F(MonkeyTest, RandomActionsKeepEveryFieldMeaningful) {
  // Each failure message repeats the seed, so a failing run can be replayed.
  SCOPED_TRACE(testing::Message() << "rerun with --gtest_random_seed=" << Seed());
  for (int action = 0; action < 3000; ++action) {
    RandomAction();
    ExpectLevelResults();
    ExpectGainResults();
    ExpectReflectionResults();
    ExpectOnlyRecordedBoxes();
    ExpectFloatingPointUnitAsConfigured();
    // Stops at the first action that fails, naming it, instead of repeating the same failure for
    // every action that follows.
    if (HasFailure()) FAIL() << "after action " << action;
  }
}

}  // namespace
}  // namespace ombrix
