// Showing the main window scales it to the width of the screen, and shrinks it where it would
// not fit the free area.
#include <QFontMetrics>
#include <QRect>
#include <QScreen>
#include <map>
#include <ostream>
#include <utility>

#include <gtest/gtest.h>

#include "tests/support/toolkit_testing.h"
#include "tests/window/main_window_fixture.h"
#include "toolkit/application.h"
#include "toolkit/scaling.h"
#include "toolkit/style_manager.h"
#include "window/unit1.h"

namespace ombrix {
namespace {

using toolkit::Anchor;
using toolkit::Control;

// What scaling may change in a control.
struct ControlState {
  QRect bounds;
  QSize farGaps;  // from the right and bottom edges to those of the parent's client area
  int fontHeight = 0;
  int itemHeight = 0;  // list boxes only

  friend bool operator==(const ControlState&, const ControlState&) = default;
  friend void PrintTo(const ControlState& s, std::ostream* os) {
    PrintTo(s.bounds, os);
    *os << " font " << s.fontHeight << " item " << s.itemHeight;
  }
};

ControlState StateOf(const Control& control) {
  const QRect bounds = control.Widget().geometry();
  const QSize parent = control.Parent()->ClientSize();
  auto* list = dynamic_cast<const toolkit::ListBox*>(&control);
  return {bounds,
          {parent.width() - bounds.left() - bounds.width(),
           parent.height() - bounds.top() - bounds.height()},
          control.FontHeight(),
          list != nullptr ? list->ItemHeight() : 0};
}

struct WindowState {
  QPoint position;
  int clientWidth = 0;
  int clientHeight = 0;
  int fontHeight = 0;
  std::map<QString, ControlState> controls;

  friend bool operator==(const WindowState&, const WindowState&) = default;
};

WindowState StateOf(const TForm1& form) {
  WindowState state{form.pos(), form.ClientWidth(), form.ClientHeight(), form.FontHeight(), {}};
  for (toolkit::Component* component : form.Components()) {
    if (auto* control = dynamic_cast<Control*>(component))
      state.controls[component->Name()] = StateOf(*control);
  }
  return state;
}

// A label is as wide as its text advances and high enough for its line and for every glyph
// above the baseline, which at small sizes may rise past the font's ascent.
void ExpectToFitItsText(const toolkit::Label& label) {
  const QFontMetrics metrics(label.font());
  const QString text = label.Text().isEmpty() ? " " : label.Text();
  EXPECT_EQ(label.Width(), metrics.horizontalAdvance(text));
  EXPECT_GE(label.Height(), metrics.height());
  EXPECT_GE(label.Height(), metrics.descent() - metrics.boundingRect(text).top());
}

class FormShowTest : public MainWindowFixture {
 protected:
  // Shows the main window as on a screen of `width` × `height` physical pixels at `density`
  // percent.
  static void ShowOnScreen(int width, int height, int density = 100) {
    const toolkit::ScreenOverride screen(width, height, density);
    Form1->show();
  }
};

// Doubling is checked against what decides each edge after the scaling: a label sizes itself
// to its text and a one-line field's height follows its font; an edge anchored to its
// parent keeps twice its old distance to it; controls aligned inside a panel are placed by the
// alignment, against the panel's 1-pixel bevel, which does not scale.
TEST_F(FormShowTest, ScreenOfTwiceTheReferenceWidthDoublesTheWindow) {
  form_.move(40, 30);
  const WindowState before = StateOf(form_);
  ShowOnScreen(3840, 2160);

  EXPECT_EQ(form_.pos(), QPoint(40, 30));
  EXPECT_EQ(form_.ClientWidth(), 2 * before.clientWidth);
  EXPECT_EQ(form_.ClientHeight(), 2 * before.clientHeight);
  EXPECT_EQ(form_.FontHeight(), 2 * before.fontHeight);

  for (toolkit::Component* component : form_.Components()) {
    auto* control = dynamic_cast<Control*>(component);
    if (control == nullptr) continue;
    SCOPED_TRACE(component->Name().toStdString());
    const ControlState& old = before.controls.at(component->Name());
    EXPECT_EQ(control->FontHeight(), 2 * old.fontHeight);
    if (auto* list = dynamic_cast<toolkit::ListBox*>(control)) {
      EXPECT_EQ(list->ItemHeight(), 2 * old.itemHeight);
    }
    const bool inPanel = control->Parent() != &form_;
    if (inPanel && control->Alignment() != toolkit::Align::None) continue;  // checked below

    const ControlState now = StateOf(*control);
    EXPECT_EQ(now.bounds.topLeft(), 2 * old.bounds.topLeft());
    const QFontMetrics metrics(control->Widget().font());
    if (auto* label = dynamic_cast<toolkit::Label*>(control)) {
      ExpectToFitItsText(*label);
      continue;
    }
    if (control->Anchors() & Anchor::Right) {
      EXPECT_EQ(now.farGaps.width(), 2 * old.farGaps.width());
    } else {
      EXPECT_EQ(now.bounds.width(), 2 * old.bounds.width());
    }
    if (dynamic_cast<toolkit::Edit*>(control) != nullptr) {
      EXPECT_EQ(now.bounds.height(), metrics.height() + 8);
    } else if (control->Anchors() & Anchor::Bottom) {
      EXPECT_EQ(now.farGaps.height(), 2 * old.farGaps.height());
    } else {
      EXPECT_EQ(now.bounds.height(), 2 * old.bounds.height());
    }
  }

  // Inside Panel5's bevel: the reflection panel and the splitter above it keep their doubled
  // heights at the bottom, the gain panel fills the rest.
  const QRect inside = form_.Panel5->contentsRect();
  EXPECT_EQ(form_.Panel3->geometry(),
            QRect(inside.left(), inside.bottom() + 1 - 2 * 311, inside.width(), 2 * 311));
  EXPECT_EQ(form_.Splitter2->Height(), 4);
  EXPECT_EQ(form_.Splitter2->Top() + 4, form_.Panel3->Top());
  EXPECT_EQ(form_.Panel1->geometry(), QRect(inside.left(), inside.top(), inside.width(),
                                            form_.Splitter2->Top() - inside.top()));
}

struct ScreenCase {
  const char* name;
  int width;
  int height;
  int percentage;

  friend void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }
};

class ScreenWidthTest : public FormShowTest, public testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenWidthTest, ScalesTheWindowByItsPercentage) {
  const WindowState before = StateOf(form_);
  ShowOnScreen(GetParam().width, GetParam().height);
  auto scale = [](int value) { return toolkit::MulDivRounded(value, GetParam().percentage, 100); };
  EXPECT_EQ(form_.ClientWidth(), scale(before.clientWidth));
  EXPECT_EQ(form_.ClientHeight(), scale(before.clientHeight));
  EXPECT_EQ(form_.FontHeight(), scale(before.fontHeight));
  EXPECT_EQ(form_.Button1->Width(), scale(75));
  EXPECT_EQ(form_.ListBox1->ItemHeight(), scale(20));
  EXPECT_EQ(form_.Edit3->FontHeight(), scale(16));
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, ScreenWidthTest,
    testing::Values(ScreenCase{"wider_by_a_third", 2560, 1440, 133},
                    ScreenCase{"two_thirds_wide_shrinks_to_half", 1280, 1024, 50},
                    ScreenCase{"tie_goes_to_even", 1024, 768, 12}),
    [](const testing::TestParamInfo<ScreenCase>& row) { return row.param.name; });

class UnscaledScreenTest : public FormShowTest, public testing::WithParamInterface<ScreenCase> {};

TEST_P(UnscaledScreenTest, LeavesTheWindowExactlyAsCreated) {
  form_.move(40, 30);
  const WindowState before = StateOf(form_);
  ShowOnScreen(GetParam().width, GetParam().height);
  EXPECT_EQ(StateOf(form_), before);
}

// Down to 963 pixels the window shrinks to 1 %; a screen where the percentage would be 0 or
// less leaves it at its size where it fits (here screens turned upright), as does one of no
// known size.
INSTANTIATE_TEST_SUITE_P(
    MainWindow, UnscaledScreenTest,
    testing::Values(ScreenCase{"reference_width", 1920, 1080, 100},
                    ScreenCase{"percentage_zero_at_its_widest", 962, 1280, 0},
                    ScreenCase{"percentage_zero_at_its_narrowest", 958, 1280, 0},
                    ScreenCase{"percentage_negative", 800, 1280, -40},
                    ScreenCase{"size_unknown", 0, 0, 100}),
    [](const testing::TestParamInfo<ScreenCase>& row) { return row.param.name; });

class LabelScalingTest : public FormShowTest, public testing::WithParamInterface<ScreenCase> {};

TEST_P(LabelScalingTest, EveryLabelFitsItsTextInItsScaledFont) {
  ShowOnScreen(GetParam().width, GetParam().height);
  for (toolkit::Component* component : form_.Components()) {
    auto* label = dynamic_cast<toolkit::Label*>(component);
    if (label == nullptr) continue;
    SCOPED_TRACE(component->Name().toStdString());
    ExpectToFitItsText(*label);
  }
}

INSTANTIATE_TEST_SUITE_P(MainWindow, LabelScalingTest,
                         testing::Values(ScreenCase{"unscaled", 1920, 1080, 100},
                                         ScreenCase{"half", 1280, 1024, 50},
                                         ScreenCase{"doubled", 3840, 2160, 200}),
                         [](const testing::TestParamInfo<ScreenCase>& row) {
                           return row.param.name;
                         });

struct DenseScreenCase {
  const char* name;
  int width;
  int height;
  int density;

  friend void PrintTo(const DenseScreenCase& c, std::ostream* os) { *os << c.name; }
};

class DenseScreenTest : public FormShowTest, public testing::WithParamInterface<DenseScreenCase> {};

// Where the screen is too low for the window, as a narrow one or one whose density enlarges
// the window, the window takes the largest percentage at which its frame still fits: one
// percent more would make it 7 or 8 pixels taller. Its labels still fit their texts.
TEST_P(DenseScreenTest, WindowTakesTheLargestSizeThatFitsTheScreen) {
  const DenseScreenCase& screen = GetParam();
  ShowOnScreen(screen.width, screen.height, screen.density);
  const QSize room(screen.width * 100 / screen.density, screen.height * 100 / screen.density);
  const QSize frame = form_.frameGeometry().size();
  EXPECT_LE(frame.width(), room.width());
  EXPECT_LE(frame.height(), room.height());
  EXPECT_GT(frame.height() + 8, room.height());
  for (toolkit::Component* component : form_.Components()) {
    if (auto* label = dynamic_cast<toolkit::Label*>(component)) {
      SCOPED_TRACE(label->Name().toStdString());
      ExpectToFitItsText(*label);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(MainWindow, DenseScreenTest,
                         testing::Values(DenseScreenCase{"svga", 800, 600, 100},
                                         DenseScreenCase{"uhd_at_200", 3840, 2160, 200},
                                         DenseScreenCase{"uhd_at_150", 3840, 2160, 150},
                                         DenseScreenCase{"full_hd_at_200", 1920, 1080, 200},
                                         DenseScreenCase{"full_hd_at_150", 1920, 1080, 150}),
                         [](const testing::TestParamInfo<DenseScreenCase>& row) {
                           return row.param.name;
                         });

// Qt's offscreen display is 800 × 800 physical pixels: a little too low for the window with
// its frame, which shrinks until all of it lies inside.
TEST_F(FormShowTest, ShrinksIntoTheDisplayItIsShownOn) {
  ASSERT_EQ(toolkit::Screen().pixelWidth, 800);
  const int clientHeight = form_.ClientHeight();
  form_.show();
  const QRect available = form_.screen()->availableGeometry();
  EXPECT_TRUE(available.contains(form_.frameGeometry()))
      << testing::PrintToString(form_.frameGeometry());
  EXPECT_GT(form_.frameGeometry().height() + 8, available.height());
  EXPECT_LT(form_.ClientHeight(), clientHeight);
}

}  // namespace
}  // namespace ombrix
