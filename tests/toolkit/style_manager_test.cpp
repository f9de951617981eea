/*
 * Tests the process-wide style selection of StyleManager. Styles are listed with Plain first,
 * chosen by name regardless of case and applied to every open window and its fields, while colours
 * a control set itself are kept. An unknown name makes SetStyle throw StyleNotFound, whereas
 * TrySetStyle shows an error box and returns false; either way the active style stays as it was.
 * Because the style is global, the fixture puts kPlainStyle back after each test.
 */
#include "toolkit/style_manager.h"

#include <QApplication>
#include <QColor>
#include <QPalette>

#include <gtest/gtest.h>

#include "tests/support/toolkit_testing.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace ombrix::toolkit {
namespace {

// The tests carry one style of their own, "Slate": windows #123456, fields #654321, the text
// of read-only fields #abcdef.
class StyleManagerTest : public testing::Test {
 protected:
  ~StyleManagerTest() override { StyleManager::SetStyle(kPlainStyle); }
};

// Polishing first makes the widget's palette reflect the active style before the colour is read.
QColor Colour(QWidget& widget, QPalette::ColorRole role) {
  widget.ensurePolished();
  return widget.palette().color(role);
}

TEST_F(StyleManagerTest, ListsTheUnstyledLookFirstThenTheCarriedStyles) {
  EXPECT_EQ(StyleManager::StyleNames(), QStringList({"Plain", "Slate"}));
  EXPECT_EQ(StyleManager::ActiveStyle(), "Plain");
}

TEST_F(StyleManagerTest, AppliesAStyleByNameWithoutRegardToCaseToAllWindows) {
  Form first;
  Form second;
  auto* field = new Edit(second, second);
  auto* warning = new Label(second, second);
  warning->SetFontColor(Qt::red);
  // The unstyled colours are recorded before switching, so the switch back can be checked without
  // knowing what they are.
  const QColor plainWindow = Colour(first, QPalette::Window);
  const QColor plainBase = Colour(*field, QPalette::Base);

  // Mixed case "sLATE" still matches, and ActiveStyle reports the style's own spelling.
  StyleManager::SetStyle("sLATE");
  EXPECT_EQ(StyleManager::ActiveStyle(), "Slate");
  EXPECT_EQ(Colour(first, QPalette::Window), QColor("#123456"));
  EXPECT_EQ(Colour(second, QPalette::Window), QColor("#123456"));
  // The window's Base colour differs from the field colour, which is applied only to the field.
  EXPECT_EQ(Colour(second, QPalette::Base), QColor("#fedcba"));
  EXPECT_EQ(Colour(*field, QPalette::Base), QColor("#654321"));
  // The read-only text colour takes effect only once the field is read-only, and the field's Base
  // colour is unchanged by that.
  EXPECT_NE(Colour(*field, QPalette::Text), QColor("#abcdef"));
  field->SetReadOnly(true);
  EXPECT_EQ(Colour(*field, QPalette::Text), QColor("#abcdef"));
  EXPECT_EQ(Colour(*field, QPalette::Base), QColor("#654321"));
  // The label's own red text colour survives applying a style and returning to Plain.
  EXPECT_EQ(Colour(*warning, QPalette::WindowText), QColor(Qt::red));

  StyleManager::SetStyle("plain");
  EXPECT_EQ(StyleManager::ActiveStyle(), "Plain");
  EXPECT_EQ(Colour(first, QPalette::Window), plainWindow);
  EXPECT_EQ(Colour(*field, QPalette::Base), plainBase);
  EXPECT_EQ(Colour(*warning, QPalette::WindowText), QColor(Qt::red));
}

TEST_F(StyleManagerTest, UnknownNameThrowsAndKeepsTheActiveStyle) {
  StyleManager::SetStyle("Slate");
  // If SetStyle returns instead of throwing, ADD_FAILURE records the failure; the error message
  // names the requested style.
  try {
    StyleManager::SetStyle("Neon");
    ADD_FAILURE() << "no StyleNotFound";
  } catch (const StyleNotFound& error) {
    EXPECT_STREQ(error.what(), "Style 'Neon' not found");
  }
  EXPECT_EQ(StyleManager::ActiveStyle(), "Slate");
}

TEST_F(StyleManagerTest, TrySetStyleReportsAnUnknownNameInAnErrorBoxWithClose) {
  // The recorder captures the message boxes. TrySetStyle shows one error box, titled with the
  // application's title and with a Close button. A known name returns true.
  const MessageRecorder recorder;
  EXPECT_FALSE(StyleManager::TrySetStyle("Neon"));
  EXPECT_EQ(StyleManager::ActiveStyle(), "Plain");
  EXPECT_EQ(recorder.Shown(),
            (std::vector<Message>{{Application::Instance().Title(), "Style 'Neon' not found",
                                   Message::Kind::Error, Message::Button::Close}}));
  EXPECT_TRUE(StyleManager::TrySetStyle("Slate"));
}

}  // namespace
}  // namespace ombrix::toolkit
