// The menu command "about" and the about window it shows.
#include <QApplication>
#include <QPointer>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

#include "tests/support/toolkit_testing.h"
#include "tests/window/main_window_fixture.h"
#include "toolkit/application.h"
#include "toolkit/style_manager.h"
#include "window/unit1.h"
#include "window/unit2.h"

namespace ombrix {
namespace {

// The trailing space belongs to the expected text.
constexpr char kLongNote[] =
    "The Harnwick dB calculator is part of the Harnwick Calvaro suite and also fully accessible "
    "in Calvaro without license. Future updates and additional calculators will be added to "
    "Calvaro only. ";
constexpr char kRmsNote[] = "Kindly note that all values are real mean square";

// The four lines, each ended by a line break.
QString AboutText(const QString& caption) {
  // The caption, an empty line and the two notes, each followed by "\n", give the document five
  // blocks, the last one empty.
  return caption + "\n\n" + kLongNote + "\n" + kRmsNote + "\n";
}

class AboutWindowTest : public MainWindowFixture {
 protected:
  // Creates the about window after the main window, as the program does, and shows the main
  // one.
  AboutWindowTest() {
    // Form1 comes from the fixture. Moving it to (100, 50) makes the about window's offset
    // checkable.
    toolkit::Application::Instance().CreateForm(Form2);
    Form1->move(100, 50);
    Form1->show();
  }
  ~AboutWindowTest() override {
    // Deleting the window and clearing the global pointer keeps a later test from seeing a stale
    // about window.
    delete Form2;
    Form2 = nullptr;
  }

  // Triggers the menu action directly, as choosing "about" in the menu does.
  static void ChooseAbout() { Form1->about1->trigger(); }
};

TEST_F(AboutWindowTest, ShowsFourLinesBesideTheMainWindowWithoutBlockingIt) {
  ASSERT_FALSE(Form2->isVisible());
  ChooseAbout();

  EXPECT_TRUE(Form2->isVisible());
  // The about window is placed 10 pixels right of and below the main window at (100, 50).
  EXPECT_EQ(Form2->pos(), QPoint(110, 60));
  // The about window is non-modal: no modal widget is active and the main window stays enabled.
  EXPECT_EQ(Form2->windowModality(), Qt::NonModal);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(Form1->isEnabled());

  toolkit::Memo& memo = *Form2->Memo1;
  EXPECT_EQ(memo.Text(), AboutText("Harnwick Ombrix V1.0"));
  EXPECT_EQ(memo.document()->blockCount(), 5);  // the four lines and the empty end
  EXPECT_EQ(memo.FontSize(), 12);
  EXPECT_EQ(memo.FontFace(), "Tahoma");
}

TEST_F(AboutWindowTest, WrapsTheLongNoteOnScreenOnly) {
  ChooseAbout();
  toolkit::Memo& memo = *Form2->Memo1;
  // Rendering forces the text to be laid out, so lineCount reflects the wrap width.
  memo.grab();  // lays the text out at the area's width
  // Block 0 is the caption and block 1 the empty line, so block 2 is the long note.
  const QTextBlock note = memo.document()->findBlockByNumber(2);
  EXPECT_EQ(note.text(), kLongNote);
  // The note wraps onto several lines on screen but stays one block, so the text itself gets no
  // extra breaks.
  EXPECT_GT(note.layout()->lineCount(), 1);
  EXPECT_EQ(memo.document()->findBlockByNumber(3).text(), kRmsNote);
}

TEST_F(AboutWindowTest, RebuildsTheTextAndPlaceOnEachUse) {
  ChooseAbout();
  // A manual move is undone on the next use, because the position is recomputed from the main
  // window each time.
  Form2->move(500, 400);
  ChooseAbout();
  EXPECT_EQ(Form2->Memo1->Text(), AboutText("Harnwick Ombrix V1.0"));
  EXPECT_EQ(Form2->pos(), QPoint(110, 60));

  Form1->move(300, 200);
  Form1->SetCaption("Renamed");
  ChooseAbout();
  EXPECT_EQ(Form2->Memo1->Text(), AboutText("Renamed"));
  // The main window at (300, 200) puts the about window at (310, 210), and the new caption becomes
  // the first line.
  EXPECT_EQ(Form2->pos(), QPoint(310, 210));
}

TEST_F(AboutWindowTest, LetsTheTextBeSelectedButNotChanged) {
  ChooseAbout();
  toolkit::Memo& memo = *Form2->Memo1;
  EXPECT_TRUE(memo.isReadOnly());
  EXPECT_TRUE(memo.textInteractionFlags() & Qt::TextSelectableByMouse);
  EXPECT_TRUE(memo.textInteractionFlags() & Qt::TextSelectableByKeyboard);
  EXPECT_FALSE(memo.textInteractionFlags() & Qt::TextEditable);
}

TEST_F(AboutWindowTest, ClosingOnlyHidesIt) {
  ChooseAbout();
  // The QPointer shows whether closing deleted the window; processEvents lets any deferred
  // deletion happen first.
  const QPointer<TForm2> about = Form2;
  EXPECT_TRUE(Form2->close());
  QApplication::processEvents();
  ASSERT_FALSE(about.isNull());
  EXPECT_FALSE(Form2->isVisible());
  EXPECT_TRUE(Form1->isVisible());

  // The hidden window can be shown again with the same text.
  ChooseAbout();
  EXPECT_TRUE(Form2->isVisible());
  EXPECT_EQ(Form2->Memo1->Text(), AboutText("Harnwick Ombrix V1.0"));
}

}  // namespace
}  // namespace ombrix
