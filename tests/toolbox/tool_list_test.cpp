// The list of tools: the tools under their groups' headings, the filter above them and the
// keyboard between the two, and the pages, which are built when a tool is first shown.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>
#include <QStackedWidget>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "arithmetic/field_strength.h"
#include "tests/toolbox/toolbox_fixture.h"
#include "toolbox/tools.h"

namespace ombrix::toolbox {
namespace {

// The list as shown, one line a row: a heading as it is, a tool indented by two blanks.
std::vector<QString> ShownRows(const QListWidget& list) {
  // Rows hidden by the filter are skipped, so the result matches what a user sees and an unmatched
  // filter gives an empty vector.
  std::vector<QString> rows;
  for (int row = 0; row < list.count(); ++row) {
    const QListWidgetItem* item = list.item(row);
    if (item->isHidden()) continue;
    // A row that cannot be selected counts as a heading; tool rows get two leading blanks, so a
    // heading and a tool of the same text still differ.
    const bool heading = (item->flags() & Qt::ItemIsSelectable) == 0;
    rows.push_back(heading ? item->text() : QStringLiteral("  ") + item->text());
  }
  return rows;
}

// Adds a helper that types into the tool filter the way a user would.
class ToolListTest : public ToolboxFixture {
 protected:
  void Filter(const QString& text) {
    // Focus goes to the filter first, as a click on it would do, before the text is typed into it.
    window_->ToolFilter()->setFocus();
    Type(window_->ToolFilter(), text);
  }
};

TEST_F(ToolListTest, ShowsEachToolUnderItsGroupAndNoEmptyGroup) {
  const std::vector<QString> expected{"Levels and gain",
                                      "  Adding levels",
                                      "  Gain or loss",
                                      "  Noise and sensitivity",
                                      "  Cascaded stages",
                                      "  Attenuator pads",
                                      "Reflection and match",
                                      "  Reflection and power",
                                      "  Load impedance",
                                      "  Mismatch uncertainty",
                                      "Fields and EMC",
                                      "  Field strength",
                                      "  Wavelength",
                                      "  Antenna factor",
                                      "  EIRP and field",
                                      "  Path loss",
                                      "Files",
                                      "  Scan against a limit",
                                      "  S-parameter file"};
  // Nineteen rows: four headings over fifteen tools, in group order, with no heading left without
  // a tool under it.
  EXPECT_EQ(ShownRows(*window_->ToolList()), expected);
  EXPECT_EQ(window_->ToolFilter()->placeholderText(), "Filter tools");
}

TEST_F(ToolListTest, AHeadingCannotBeChosen) {
  QListWidget* list = window_->ToolList();
  const QRect heading = list->visualItemRect(list->item(0));
  // The fixture opens on the reflection tool, so the current tool staying kReflectionTool after
  // the click shows the heading took no selection.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, heading.center());
  EXPECT_EQ(window_->CurrentTool(), kReflectionTool);
  EXPECT_TRUE(list->item(0)->flags().testFlag(Qt::ItemIsEnabled) == false);
  // Home goes to the first tool, not to the heading above it.
  QTest::keyClick(list, Qt::Key_Home);
  EXPECT_EQ(window_->CurrentTool(), kLevelSumTool);
}

// Matching ignores case and looks for the text anywhere in a tool's name; a heading is shown only
// while one of its tools matches.
TEST_F(ToolListTest, TheFilterKeepsTheToolsThatContainItsTextInAnyCase) {
  Filter("LOSS");
  EXPECT_EQ(
      ShownRows(*window_->ToolList()),
      (std::vector<QString>{"Levels and gain", "  Gain or loss", "Fields and EMC", "  Path loss"}));
  Filter("impedance");
  EXPECT_EQ(ShownRows(*window_->ToolList()),
            (std::vector<QString>{"Reflection and match", "  Load impedance"}));
  Filter("no such tool");
  EXPECT_TRUE(ShownRows(*window_->ToolList()).empty());
  // With every row hidden, Return must choose nothing and leave focus in the filter.
  QTest::keyClick(window_->ToolFilter(), Qt::Key_Return);
  EXPECT_EQ(window_->CurrentTool(), kReflectionTool) << "nothing to choose";
  EXPECT_EQ(QApplication::focusWidget(), window_->ToolFilter());
}

TEST_F(ToolListTest, EnterOrDownChoosesTheFirstMatchAndEscapeShowsAllAgain) {
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Down}) {
    // Each key starts again from the reflection tool, so choosing the first match is seen as a
    // change every time.
    ChooseTool(kReflectionTool);
    Filter("ta");  // "Cascaded stages", then "Mismatch uncertainty" in the next group
    QTest::keyClick(window_->ToolFilter(), key);
    EXPECT_EQ(window_->CurrentTool(), kCascadeTool) << key;
    EXPECT_EQ(window_->CurrentPage().Title(), "Cascaded stages");
    EXPECT_EQ(QApplication::focusWidget(), window_->ToolList());
    // Down from "Cascaded stages" skips the hidden rows and the "Reflection and match" heading,
    // landing on the only other match.
    QTest::keyClick(window_->ToolList(), Qt::Key_Down);
    EXPECT_EQ(window_->CurrentTool(), kMismatchTool) << "down among the matches alone";
  }
  window_->ToolFilter()->setFocus();
  // Escape clears the filter and brings back all kToolCount tools and their four headings, while
  // the tool already chosen stays current.
  QTest::keyClick(window_->ToolFilter(), Qt::Key_Escape);
  EXPECT_EQ(window_->ToolFilter()->text(), QString());
  EXPECT_EQ(ShownRows(*window_->ToolList()).size(), kToolCount + 4u);
  EXPECT_EQ(window_->CurrentTool(), kMismatchTool);
}

// Ctrl+F is sent to the window itself, so the shortcut works from anywhere in it; Shift+Tab from
// the list goes back to the filter above it.
TEST_F(ToolListTest, CtrlFGoesToTheFilterAndShiftTabFromTheList) {
  QTest::keyClick(window_.get(), Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(QApplication::focusWidget(), window_->ToolFilter());
  window_->ToolList()->setFocus();
  QTest::keyClick(window_->ToolList(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), window_->ToolFilter());
}

class LazyPagesTest : public ToolboxFixture {
 protected:
  // The stacked widget holds only the pages built so far, so its count tells how many tools have
  // been shown.
  int PagesBuilt() const { return window_->findChild<QStackedWidget*>()->count(); }
};

TEST_F(LazyPagesTest, TheWindowOpensWithTheChosenToolsPageAlone) {
  EXPECT_EQ(PagesBuilt(), 1);
  // Asking for the current tool's page again must not build a second copy of it.
  EXPECT_TRUE(window_->Page(kReflectionTool).isVisible());
  EXPECT_EQ(PagesBuilt(), 1);

  ToolPage& field = ChooseTool(kFieldTool);
  EXPECT_EQ(PagesBuilt(), 2);
  EXPECT_TRUE(field.isVisible());
  // The typed value and the chosen tool are what closing the window stores for the next Open.
  Type(field, "value", "1");
  window_->close();

  Open();
  // After reopening, only the remembered tool's page is built, and it already shows the stored
  // entry and its result, 1 V/m shown as "1.000".
  EXPECT_EQ(PagesBuilt(), 1);
  EXPECT_EQ(window_->CurrentTool(), kFieldTool);
  EXPECT_TRUE(window_->Page(kFieldTool).isVisible());
  EXPECT_EQ(window_->Page(kFieldTool).Entry("value").Text(), "1");
  EXPECT_EQ(window_->Page(kFieldTool).Results().Number(kVoltPerMeter), "1.000");
}

TEST_F(LazyPagesTest, APageNeverShownKeepsItsSettings) {
  ToolPage& load = ChooseTool(kLoadTool);
  Type(load, "reactance", "-50");
  ChooseTool(kMismatchTool);
  window_->close();

  // Closing again without ever building the load page must leave that page's stored reactance as
  // it was.
  Open();  // on the mismatch tool; the load tool's page is not built
  window_->close();
  Open();
  EXPECT_EQ(window_->Page(kLoadTool).Entry("reactance").Text(), "-50");
  // Reads the ini file directly, showing the entry is kept under the tool's group and the entry's
  // key.
  const QSettings settings(settings_.filePath("toolbox.ini"), QSettings::IniFormat);
  EXPECT_EQ(settings.value("load/reactance").toString(), "-50");
}

}  // namespace
}  // namespace ombrix::toolbox
