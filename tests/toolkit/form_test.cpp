/*
 * Tests Form as owner and window. Every component created with the form as owner can be found by
 * its exact name and appears in Components(); deleting a component removes it from both, and
 * destroying the form deletes the components it owns. The window tests cover several behaviours: a
 * main menu adds to the outer height, the client area keeps its size, Tab order follows containers
 * depth first, Showing is emitted on each show, and rescaling from a Showing handler leaves the
 * window's position unset.
 */
#include "toolkit/form.h"

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/toolkit_testing.h"
#include "toolkit/controls.h"
#include "toolkit/menu.h"

namespace ombrix::toolkit {
namespace {

// The widgets that Tab visits, in order, starting from the first one after the window.
std::vector<QWidget*> TabSequence(Form& form) {
  // Walks Qt's focus chain, which is a ring, from the widget after the form until it comes back to
  // the form. Only widgets whose focus policy includes Tab and that are visible relative to the
  // form are kept, so widgets without Tab focus do not appear.
  std::vector<QWidget*> sequence;
  for (QWidget* w = form.nextInFocusChain(); w != &form; w = w->nextInFocusChain()) {
    if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&form)) sequence.push_back(w);
  }
  return sequence;
}

TEST(FormTest, FindsOwnedComponentsByTheirExactName) {
  Form form;
  auto* panel = new Panel(form, form);
  auto* field = new Edit(form);
  field->SetParent(*panel);
  // The edit was created without a parent and is placed in the panel afterwards; name lookup goes
  // by owner, so it is still found.
  field->SetName("Label1_0");
  auto* caption = new Label(form, *panel);
  caption->SetName("Label3_0");

  EXPECT_EQ(form.FindComponent("Label1_0"), field);
  EXPECT_EQ(form.Find<Edit>("Label1_0"), field);
  // The name matches, but the component is not a Label, so the typed lookup gives null.
  EXPECT_EQ(form.Find<Label>("Label1_0"), nullptr);
  // Names are compared case-sensitively and as a whole: a different case or a prefix finds
  // nothing.
  EXPECT_EQ(form.FindComponent("label1_0"), nullptr);
  EXPECT_EQ(form.FindComponent("Label1_"), nullptr);
  // Components lists the panel, field and caption in the order they were created.
  EXPECT_EQ(form.Components(), (std::vector<Component*>{panel, field, caption}));

  // Deleting a component directly takes it out of the form's list and its name lookup.
  delete caption;
  EXPECT_EQ(form.FindComponent("Label3_0"), nullptr);
  EXPECT_EQ(form.Components(), (std::vector<Component*>{panel, field}));
}

TEST(FormTest, DeletesTheComponentsItOwnsAlsoWithoutParent) {
  auto form = std::make_unique<Form>();
  // QPointer becomes null when its object is destroyed, so the checks below can see the deletion
  // without touching freed memory.
  QPointer<Edit> loose = new Edit(*form);
  QPointer<Edit> placed = new Edit(*form, *new Panel(*form, *form));
  // Destroying the form must delete both the edit that was never placed and the edit inside the
  // panel.
  form.reset();
  EXPECT_TRUE(loose.isNull());
  EXPECT_TRUE(placed.isNull());
}

TEST(FormTest, MenuSitsAboveTheClientAreaWithItsCommandAtTheRightEnd) {
  Form form;
  form.SetClientSize(596, 456);
  auto* menu = new MainMenu(form);
  auto* about = new MenuItem(form, *menu);
  about->SetCaption("about");
  // Adding the menu keeps the client height at 456; the outer window grows by the menu's height
  // instead.
  EXPECT_EQ(form.ClientHeight(), 456);
  EXPECT_EQ(form.height(), 456 + menu->height());
  EXPECT_EQ(form.ClientWidget().y(), menu->height());

  const QRect command = menu->actionGeometry(about);
  // The about command lies in the right half of the 596-pixel menu bar and ends within 20 pixels
  // of its right edge.
  EXPECT_GT(command.left(), 596 / 2);
  EXPECT_GE(command.right(), 596 - 20);
}

TEST(FormTest, OuterHeightIncludesTheMenu) {
  Form form;
  form.SetClientSize(596, 456);
  auto* menu = new MainMenu(form);
  auto* strip = new Panel(form, form);
  strip->SetBounds(0, 392, 596, 64);
  strip->SetAlign(Align::Bottom);

  // The outer height counts the menu, so the client area gets 800 minus the menu's height, and the
  // bottom-aligned strip follows it to that height minus its own 64.
  form.SetOuterHeight(800);
  EXPECT_EQ(form.OuterHeight(), 800);
  EXPECT_EQ(form.ClientHeight(), 800 - menu->height());
  EXPECT_EQ(strip->Top(), form.ClientHeight() - 64);
}

TEST(FormTest, TabFollowsEachContainersOrderDepthFirst) {
  Form form;
  auto* first = new Panel(form, form);
  auto* second = new Panel(form, form);
  auto* a1 = new Edit(form, *first);
  new Label(form, *first);
  auto* b1 = new Edit(form, *second);
  form.show();
  // Although a2 is created after b1 and after the window is shown, Tab reaches it right after a1,
  // because it sits in the first panel; the label is not in the sequence.
  auto* a2 = new Edit(form);  // joins the first panel after the window is shown
  a2->SetParent(*first);
  EXPECT_EQ(TabSequence(form), (std::vector<QWidget*>{a1, a2, b1}));
}

TEST(FormTest, ShowingIsSignalledEachTimeTheWindowIsShown) {
  Form form;
  QSignalSpy showing(&form, &Form::Showing);
  form.show();
  EXPECT_EQ(showing.count(), 1);
  // Hiding and showing again emits Showing a second time.
  form.hide();
  form.show();
  EXPECT_EQ(showing.count(), 2);
}

TEST(FormTest, ScalingAsItIsFirstShownLeavesThePlacementToTheSystem) {
  Form form;
  form.SetClientSize(100, 80);
  // ScaleBy(2, 1) doubles the client width from 100 to 200. WA_Moved stays unset, meaning no
  // explicit position was given, so the window system still chooses where the window goes.
  QObject::connect(&form, &Form::Showing, &form, [&form] { form.ScaleBy(2, 1); });
  form.show();
  EXPECT_EQ(form.ClientWidth(), 200);
  EXPECT_FALSE(form.testAttribute(Qt::WA_Moved));
}

}  // namespace
}  // namespace ombrix::toolkit
