// The toolbox window as a user meets it: live results and what an entry that is no number
// does to them, the Smith chart following the entries, copying, the digits, the keyboard and
// screen readers, and the settings that carry everything to the next run.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QSettings>
#include <QSpinBox>
#include <complex>
#include <ostream>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "arithmetic/field_strength.h"
#include "arithmetic/level_units.h"
#include "arithmetic/load_reflection.h"
#include "arithmetic/mismatch_uncertainty.h"
#include "arithmetic/reflection_conversion.h"
#include "tests/toolbox/chart_pixels.h"
#include "tests/toolbox/toolbox_fixture.h"
#include "toolbox/tools.h"

namespace ombrix::toolbox {
namespace {

// Side in pixels of the square the chart is drawn into; the pixel search and the expected-point
// arithmetic both use it, so they work in the same coordinates.
constexpr int kChartSize = 400;

// Each row of a page left without results must show an empty number and a disabled copy button, so
// nothing stale can be copied.
void ExpectNoResults(const ToolPage& page) {
  for (int row = 0; row < page.Results().RowCount(); ++row) {
    EXPECT_EQ(page.Results().Number(row), QString()) << "row " << row;
    EXPECT_FALSE(page.Results().CopyButton(row)->isEnabled()) << "row " << row;
  }
}

// Maps a reflection coefficient to pixels as the unit circle's centre plus Γ scaled by its radius,
// with the imaginary part negated because screen y grows downward. For a circle of radius 200
// centred at (200, 200), Γ = 0.2 + 0.4j lands at (240, 120).
QPointF ChartPoint(const SmithChart& chart, std::complex<double> gamma) {
  const QRectF circle = chart.UnitCircle(QRectF(0, 0, kChartSize, kChartSize));
  return circle.center() + QPointF(gamma.real(), -gamma.imag()) * (circle.width() / 2);
}

// Renders the chart and compares the centre of its drawn point with ChartPoint, within half a
// pixel on each axis; the ASSERT returns early when no point was drawn, so the comparisons never
// read an empty optional.
void ExpectPointAt(const SmithChart& chart, std::complex<double> gamma) {
  const std::optional<QPointF> drawn = DrawnPointCentre(DrawnChart(chart, kChartSize));
  ASSERT_TRUE(drawn.has_value());
  const QPointF expected = ChartPoint(chart, gamma);
  EXPECT_NEAR(drawn->x(), expected.x(), 0.5);
  EXPECT_NEAR(drawn->y(), expected.y(), 0.5);
}

using ToolboxWindowTest = ToolboxFixture;

// With Z0 = 50 Ω a load of 50 + j50 Ω is z = 1 + j, and Γ = (z − 1)/(z + 1) = j/(2 + j) = 0.2 +
// 0.4j. Negating the reactance mirrors the point below the real axis, and a purely resistive 50 Ω
// load sits at the centre.
TEST_F(ToolboxWindowTest, ChartPutsTheTypedLoadOnItsPointOfTheUnitCircle) {
  ToolPage& load = ChooseTool(kLoadTool);
  Type(load, "resistance", "50");
  Type(load, "reactance", "50");
  Type(load, "line", "50");
  ExpectPointAt(*load.Chart(), {0.2, 0.4});

  Type(load, "reactance", "0");  // matched
  ExpectPointAt(*load.Chart(), {0, 0});

  Type(load, "reactance", "-50");
  ExpectPointAt(*load.Chart(), {0.2, -0.4});
}

TEST_F(ToolboxWindowTest, ChartShowsAReflectionWithoutPhaseOnTheRealAxis) {
  ToolPage& reflection = ChooseTool(kReflectionTool);
  Type(reflection, "value", "3");  // VSWR 3: |Γ| = 0.5
  ExpectPointAt(*reflection.Chart(), {0.5, 0});
}

// Text that does not parse fills problem and leaves status empty. A number that parses but that
// the calculation refuses leaves problem empty and fills status.
struct ProblemCase {
  const char* name;
  Tool tool;
  const char* entry;
  const char* typed;
  const char* problem;  // under the field
  const char* status;   // the tool's status line

  friend void PrintTo(const ProblemCase& c, std::ostream* os) { *os << c.name; }
};

class EntryProblemTest : public ToolboxFixture, public testing::WithParamInterface<ProblemCase> {};

TEST_P(EntryProblemTest, MarksTheFieldSaysWhyAndShowsNoResults) {
  const ProblemCase& c = GetParam();
  ToolPage& page = ChooseTool(c.tool);
  EntryLine& entry = page.Entry(c.entry);
  // The entry's text before typing is kept so that typing it back afterwards shows the page
  // recovers.
  const QString example = entry.Text();
  Type(entry.Field(), c.typed);

  EXPECT_EQ(entry.Problem()->text(), c.problem);
  // The field is marked exactly when a problem text is shown, so the status-only cases leave it
  // unmarked.
  EXPECT_EQ(entry.Field()->property("problem").toBool(), *c.problem != '\0');
  EXPECT_EQ(page.Status()->text(), c.status);
  EXPECT_EQ(entry.Text(), c.typed) << "the user's text stays as typed";
  ExpectNoResults(page);
  if (page.Chart() != nullptr) {
    EXPECT_FALSE(page.Chart()->Reflection().has_value());
  }

  // Typing the earlier text back must clear both messages and the marking, and must bring back at
  // least the first row's number.
  Type(entry.Field(), example);
  EXPECT_EQ(entry.Problem()->text(), QString());
  EXPECT_FALSE(entry.Field()->property("problem").toBool());
  EXPECT_EQ(page.Status()->text(), QString());
  EXPECT_NE(page.Results().Number(0), QString());
}

INSTANTIATE_TEST_SUITE_P(
    Entries, EntryProblemTest,
    testing::Values(ProblemCase{"letters_after_digits", kLoadTool, "resistance", "12abc",
                                "Not a number: \"a\" at character 3 does not fit.", ""},
                    ProblemCase{"a_blank_after_the_sign", kMismatchTool, "load", "- 2",
                                "Not a number: a blank at character 2 does not fit.", ""},
                    ProblemCase{"an_open_exponent", kLevelGainTool, "gain", "1e",
                                "Not a number yet: more must follow \"1e\".", ""},
                    ProblemCase{"empty", kReflectionTool, "value", "", "Enter a number.", ""},
                    ProblemCase{"a_non_ascii_character", kFieldTool, "value", "10µ",
                                "Not a number: \"µ\" at character 3 does not fit.", ""},
                    ProblemCase{"beyond_the_extended_range", kLevelSumTool, "level2", "1e5000",
                                "Out of range: 1e5000", ""},
                    ProblemCase{"a_refused_resistance", kLoadTool, "resistance", "-1", "",
                                "Resistance >=0 required"},
                    ProblemCase{"beyond_the_double_range", kMismatchTool, "source", "1e400", "",
                                "Floating point overflow."}));

// Uses the mismatch tool's first-run entries; the clipboard gets the number exactly as shown, with
// no unit.
TEST_F(ToolboxWindowTest, CopyPutsTheNumberOnTheClipboard) {
  ToolPage& mismatch = ChooseTool(kMismatchTool);
  QTest::mouseClick(mismatch.Results().CopyButton(kLowerMismatchLimit), Qt::LeftButton);
  EXPECT_EQ(QApplication::clipboard()->text(), "-0.5993");
}

// Only the reactance changes, so Γ = −j/(2 − j) = 0.2 − 0.4j: magnitude √0.2 = 0.4472 at −63.43°,
// VSWR 1.4472/0.5528 = 2.618, return loss −20·log10 0.4472 = 6.990 dB, reflected power 20 % and
// mismatch loss −10·log10 0.8 = 0.9691 dB. Each line is name, tab, number, tab, unit, so a row
// without a unit still ends in a tab.
TEST_F(ToolboxWindowTest, CopyAllPutsEveryEntryAndResultOnTheClipboardTabSeparated) {
  ToolPage& load = ChooseTool(kLoadTool);
  Type(load, "reactance", "-50");
  QTest::mouseClick(load.CopyAllButton(), Qt::LeftButton);
  EXPECT_EQ(QApplication::clipboard()->text(),
            "Resistance R\t50\tΩ\n"
            "Reactance X\t-50\tΩ\n"
            "Line impedance Z0\t50\tΩ\n"
            "Reflection coefficient magnitude\t0.4472\t\n"
            "Reflection coefficient angle\t-63.43\tdeg\n"
            "VSWR\t2.618\t\n"
            "Return loss\t6.990\tdB\n"
            "Mismatch loss\t0.9691\tdB\n"
            "Reflected power\t20.00\t%\n"
            "Transmitted power\t80.00\t%\n");
}

TEST_F(ToolboxWindowTest, CopyAllNamesTheChoicesAndTheUnitsChosen) {
  ToolPage& gain = ChooseTool(kLevelGainTool);
  Choose(gain.Entry("level").Units(), kDbuV);
  Type(gain, "level", "60");
  Type(gain, "gain", "-6");
  QTest::mouseClick(gain.CopyAllButton(), Qt::LeftButton);
  const QStringList lines = QApplication::clipboard()->text().split('\n');
  ASSERT_GE(lines.size(), 3 + kLevelUnitCount);
  EXPECT_EQ(lines[0], "Level\t60\tdBµV");
  EXPECT_EQ(lines[1], "Gain\t-6\tdB");
  EXPECT_EQ(lines[2], "Reference impedance\t75\tΩ");
  EXPECT_EQ(lines[3 + kDbuV], "Voltage level\t54.00\tdBµV");
}

// The spin box counts significant digits, 4 at first and 1 to 17, and Ctrl+A followed by typing
// replaces its text. Pages that are not on screen follow as well: at 1 digit the load's VSWR of
// 2.618 rounds to 3.
TEST_F(ToolboxWindowTest, DigitsApplyToEveryResultOfTheWindow) {
  QSpinBox* digits = window_->Digits();
  EXPECT_EQ(digits->value(), 4);
  EXPECT_EQ(digits->minimum(), 1);
  EXPECT_EQ(digits->maximum(), 17);
  QTest::keyClick(digits, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(digits, "7");
  EXPECT_EQ(window_->Page(kReflectionTool).Results().Number(kReturnLossRow), "13.97940");
  EXPECT_EQ(window_->Page(kMismatchTool).Results().Number(kUpperMismatchLimit), "0.5605745");
  QTest::keyClick(digits, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(digits, "1");
  EXPECT_EQ(window_->Page(kLoadTool).Results().Number(kLoadVswrRow), "3");
}

TEST_F(ToolboxWindowTest, ShortcutsAndArrowKeysChooseTheTool) {
  // Goes from the last tool down to the first, so tools from index 9 on are reached with the arrow
  // keys and the rest with Ctrl+digit. Each step checks that the tool, the page title and the
  // highlighted list item agree.
  for (int tool = kToolCount - 1; tool >= 0; --tool) {
    ChooseTool(static_cast<Tool>(tool));
    EXPECT_EQ(window_->CurrentTool(), tool);
    EXPECT_EQ(window_->CurrentPage().Title(), ToolTitle(tool));
    EXPECT_EQ(window_->ToolList()->currentItem()->text(), ToolTitle(tool));
  }
  // Focus ends on the first tool; two steps down reach the mismatch tool and one step up the load
  // tool, so the arrow keys change the page as well as the selection.
  QListWidget* tools = window_->ToolList();
  QTest::keyClick(tools, Qt::Key_Down);
  QTest::keyClick(tools, Qt::Key_Down);
  EXPECT_EQ(&window_->CurrentPage(), &window_->Page(kMismatchTool));
  QTest::keyClick(tools, Qt::Key_Up);
  EXPECT_EQ(&window_->CurrentPage(), &window_->Page(kLoadTool));
  // The arrow keys pass over the headings into the next group and the one before.
  QTest::keyClick(tools, Qt::Key_Down);
  QTest::keyClick(tools, Qt::Key_Down);
  EXPECT_EQ(window_->CurrentTool(), kFieldTool);
  ChooseTool(kReflectionTool);
  QTest::keyClick(tools, Qt::Key_Up);
  EXPECT_EQ(window_->CurrentTool(), kPadTool);
}

// The walk starts from the list, which must already hold focus. Each Tab goes to whatever widget
// has focus, as a real keystroke would.
TEST_F(ToolboxWindowTest, TabVisitsTheControlsInReadingOrder) {
  ToolPage& load = ChooseTool(kLoadTool);
  std::vector<QWidget*> expected{window_->ToolList(), window_->Digits(),
                                 load.Entry("resistance").Field(), load.Entry("reactance").Field(),
                                 load.Entry("line").Field()};
  for (int row = 0; row < load.Results().RowCount(); ++row)
    expected.push_back(load.Results().CopyButton(row));
  expected.push_back(load.CopyAllButton());

  ASSERT_EQ(QApplication::focusWidget(), window_->ToolList());
  for (std::size_t step = 1; step < expected.size(); ++step) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), expected[step])
        << "step " << step << ": " << QApplication::focusWidget()->accessibleName().toStdString();
  }
}

// Page is called for every tool before the search, so any page built on request is among the
// window's children. Only buttons, line edits, combo boxes, spin boxes, list widgets and labels
// are checked.
TEST_F(ToolboxWindowTest, EveryControlHasAnAccessibleName) {
  for (int tool = 0; tool < kToolCount; ++tool)
    window_->Page(tool);
  for (const QWidget* control : window_->findChildren<QWidget*>()) {
    const bool named = qobject_cast<const QAbstractButton*>(control) != nullptr ||
                       qobject_cast<const QLineEdit*>(control) != nullptr ||
                       qobject_cast<const QComboBox*>(control) != nullptr ||
                       qobject_cast<const QSpinBox*>(control) != nullptr ||
                       qobject_cast<const QListWidget*>(control) != nullptr ||
                       qobject_cast<const QLabel*>(control) != nullptr;
    // The spin box's own line edit speaks for it.
    if (named && qobject_cast<const QSpinBox*>(control->parentWidget()) == nullptr) {
      EXPECT_FALSE(control->accessibleName().isEmpty()) << control->metaObject()->className();
    }
  }
}

// What a screen reader announces for a result's number: its name and description.
QString Announced(const ResultTable& rows, int row, QAccessible::Text text = QAccessible::Name) {
  QAccessibleInterface* number = QAccessible::queryAccessibleInterface(rows.NumberLabel(row));
  return number != nullptr ? number->text(text) : QString();
}

// The number is announced with four digits and its unit, and the row's name goes in the
// description. An entry that is not a number is announced as No result rather than as nothing.
TEST_F(ToolboxWindowTest, AScreenReaderAnnouncesEachResultWithItsUnit) {
  ToolPage& reflection = ChooseTool(kReflectionTool);
  Type(reflection, "value", "3");  // |Γ| = 0.5, return loss 20·log10(2) = 6.0206 dB
  EXPECT_EQ(Announced(reflection.Results(), kReturnLossRow), "6.021 dB");
  EXPECT_EQ(Announced(reflection.Results(), kReturnLossRow, QAccessible::Description),
            "Return loss");
  Type(reflection, "value", "2");  // |Γ| = 1/3, 20·log10(3) = 9.5424 dB
  EXPECT_EQ(Announced(reflection.Results(), kReturnLossRow), "9.542 dB");

  Type(reflection, "value", "2x");
  EXPECT_EQ(Announced(reflection.Results(), kReturnLossRow), "No result");

  // 10 V/m is 140 dBµV/m; the unit is announced as shown.
  const ToolPage& field = ChooseTool(kFieldTool);
  EXPECT_EQ(Announced(field.Results(), kDbuVPerMeter), "140.0 dBµV/m");
  EXPECT_EQ(Announced(field.Results(), kVoltPerMeter), "10.00 V/m");
}

// The field's unit list holds its own units, then a separator at kFieldUnitCount, then the level
// units, hence kFieldUnitCount + 1 + kDbuV. The comma text must come back exactly as typed.
TEST_F(ToolboxWindowTest, SettingsCarryTheToolEntriesAndDigitsToTheNextRun) {
  ToolPage& sum = ChooseTool(kLevelSumTool);
  QTest::mouseClick(sum.findChild<QPushButton*>("addLevel"), Qt::LeftButton);
  Type(sum, "level3", "-3");
  Choose(sum.Entry("level3").Units(), kDbW);
  ToolPage& field = ChooseTool(kFieldTool);
  Choose(field.Entry("value").Units(), kFieldUnitCount + 1 + kDbuV);
  Type(field, "value", "45,5");
  QTest::keyClick(window_->Digits(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(window_->Digits(), "6");
  // Closed as a user would close it before the next run; Open then builds a fresh window over the
  // same file.
  window_->close();

  Open();
  EXPECT_EQ(window_->CurrentTool(), kFieldTool);
  EXPECT_EQ(window_->Digits()->value(), 6);
  const ToolPage& restoredField = window_->Page(kFieldTool);
  EXPECT_EQ(restoredField.Entry("value").Text(), "45,5");
  EXPECT_EQ(restoredField.Entry("value").Units()->currentIndex(), kFieldUnitCount + 1 + kDbuV);
  EXPECT_TRUE(restoredField.Entry("antennaFactor").Field()->isEnabled());
  // Six digits give 57.5000. −3 dBW is about 27 dBm, so the sum lands just above that at 27.0173
  // dBm.
  EXPECT_EQ(restoredField.Results().Number(kDbuVPerMeter), "57.5000");
  const ToolPage& restoredSum = window_->Page(kLevelSumTool);
  EXPECT_EQ(restoredSum.Entry("level3").Text(), "-3");
  EXPECT_EQ(restoredSum.Entry("level3").Units()->currentIndex(), kDbW);
  EXPECT_EQ(restoredSum.Results().Number(kDbm), "27.0173");
}

// With no settings file the reflection tool is shown and each page holds its example: 2.618 is the
// VSWR of 50 ± j50 Ω on 50 Ω, and 140.0 dBµV/m is 10 V/m.
TEST_F(ToolboxWindowTest, AFirstRunStartsWithTheTextbookExamples) {
  EXPECT_EQ(window_->CurrentTool(), kReflectionTool);
  EXPECT_EQ(window_->Page(kLoadTool).Results().Number(kLoadVswrRow), "2.618");
  EXPECT_EQ(window_->Page(kLevelSumTool).Results().Number(kDbm), "3.010");
  EXPECT_EQ(window_->Page(kFieldTool).Results().Number(kDbuVPerMeter), "140.0");
}

// Writes values that no window would store. The first window is destroyed first, and the QSettings
// is destroyed at the end of the block, which writes the file before Open reads it.
TEST_F(ToolboxWindowTest, SettingsThatMakeNoSenseLeaveTheExamples) {
  window_.reset();
  {
    QSettings settings(settings_.filePath("toolbox.ini"), QSettings::IniFormat);
    settings.setValue("window/tool", 99);
    settings.setValue("window/digits", 40);
    settings.setValue("field/valueUnit", kFieldUnitCount);  // the separator
    settings.setValue("sum/levels", -5);
  }
  Open();
  EXPECT_EQ(window_->CurrentTool(), kReflectionTool);
  // Digits 40 stops at the spin box maximum of 17 instead of going back to 4. The separator's
  // index falls back to V/m, and a negative level count leaves only level1, so asking for level2
  // throws.
  EXPECT_EQ(window_->Digits()->value(), 17);
  EXPECT_EQ(window_->Page(kFieldTool).Entry("value").Units()->currentIndex(), kVoltPerMeter);
  const ToolPage& sum = window_->Page(kLevelSumTool);
  EXPECT_NO_THROW(sum.Entry("level1"));
  EXPECT_THROW(sum.Entry("level2"), std::out_of_range);
}

}  // namespace
}  // namespace ombrix::toolbox
