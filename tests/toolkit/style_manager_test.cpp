#include "toolkit/style_manager.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include "tests/support/toolkit_testing.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace ombrix::toolkit {
namespace {

// The tests carry one style sheet of their own, "Slate", which paints panels #123456.
class StyleManagerTest : public testing::Test {
 protected:
  ~StyleManagerTest() override { StyleManager::SetStyle(kPlainStyle); }
};

QColor PanelColour(Form& form) {
  auto* panel = new Panel(form, form);
  panel->SetBounds(0, 0, 40, 40);
  form.show();
  return panel->grab().toImage().pixelColor(10, 10);
}

TEST_F(StyleManagerTest, ListsTheUnstyledLookFirstThenTheCarriedSheets) {
  EXPECT_EQ(StyleManager::StyleNames(), QStringList({"Plain", "Slate"}));
  EXPECT_EQ(StyleManager::ActiveStyle(), "Plain");
}

TEST_F(StyleManagerTest, AppliesAStyleByNameWithoutRegardToCaseToAllWindows) {
  Form first;
  Form second;
  StyleManager::SetStyle("sLATE");
  EXPECT_EQ(StyleManager::ActiveStyle(), "Slate");
  EXPECT_EQ(PanelColour(first), QColor("#123456"));
  EXPECT_EQ(PanelColour(second), QColor("#123456"));

  StyleManager::SetStyle("plain");
  EXPECT_EQ(StyleManager::ActiveStyle(), "Plain");
  EXPECT_TRUE(qApp->styleSheet().isEmpty());
}

TEST_F(StyleManagerTest, UnknownNameThrowsAndKeepsTheActiveStyle) {
  StyleManager::SetStyle("Slate");
  try {
    StyleManager::SetStyle("Neon");
    ADD_FAILURE() << "no StyleNotFound";
  } catch (const StyleNotFound& error) {
    EXPECT_STREQ(error.what(), "Style 'Neon' not found");
  }
  EXPECT_EQ(StyleManager::ActiveStyle(), "Slate");
}

TEST_F(StyleManagerTest, TrySetStyleReportsAnUnknownNameInAnErrorBoxWithClose) {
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
