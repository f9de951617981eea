/*
 * Tests the application singleton through a probe form: creating forms, which form becomes the
 * main one, and how an exception escaping an event handler becomes a message box. CreateForm fills
 * the global probe pointer, and the fixture deletes it and clears it after each test. Every test
 * shares the application, so the fixture sets a known title and puts the old one back, and a test
 * that installs an error report installs a plain one again afterwards.
 */
#include "toolkit/application.h"

#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "tests/support/toolkit_testing.h"
#include "toolkit/controls.h"

namespace ombrix::toolkit {
namespace {

class ProbeForm;
// CreateForm fills this; FormCreate compares it with this to learn whether it was set before the
// creation step ran.
ProbeForm* probe = nullptr;

// Records what its creation step saw, and throws from its button's handler.
class ProbeForm : public Form {
 public:
  ProbeForm() {
    button = new Button(*this, *this);
    BindEvent(this, &Form::Created, this, &ProbeForm::FormCreate);
    BindEvent(button, &Button::Clicked, this, &ProbeForm::ButtonClick);
  }

  void FormCreate() { referenceSetBeforeCreate = probe == this; }
  void ButtonClick() {
    // Counted before the throw, so a test can tell that the handler ran each time even though it
    // never returns normally.
    ++clicks;
    throw std::runtime_error("Probe failure");
  }

  Button* button;
  bool referenceSetBeforeCreate = false;
  int clicks = 0;
};

class ApplicationTest : public testing::Test {
 protected:
  ApplicationTest() : title_(Application::Instance().Title()) {
    Application::Instance().SetTitle("Probe Title");
  }
  ~ApplicationTest() override {
    delete probe;
    probe = nullptr;
    Application::Instance().SetTitle(title_);
  }

  QString title_;
};

TEST_F(ApplicationTest, CreateFormSetsTheReferenceBeforeTheCreationStep) {
  Application::Instance().CreateForm(probe);
  ASSERT_NE(probe, nullptr);
  EXPECT_TRUE(probe->referenceSetBeforeCreate);
}

TEST_F(ApplicationTest, FirstWindowIsTheMainWindowAndOnlyItEndsTheLoop) {
  Application& application = Application::Instance();
  application.CreateForm(probe);
  std::unique_ptr<Form> second;
  Form* other = nullptr;
  application.CreateForm(other);
  // The second form goes to a unique_ptr at once so it is deleted when the test ends; the fixture
  // deletes probe.
  second.reset(other);
  EXPECT_EQ(application.MainForm(), probe);
  EXPECT_TRUE(probe->testAttribute(Qt::WA_QuitOnClose));
  EXPECT_FALSE(other->testAttribute(Qt::WA_QuitOnClose));
}

TEST_F(ApplicationTest, ErrorEscapingAHandlerIsShownAndTheNextEventStillRuns) {
  // The recorder collects message boxes instead of showing them. Both clicks must produce a box
  // under the application's title, so the first exception does not stop later events.
  const MessageRecorder recorder;
  Application::Instance().CreateForm(probe);
  probe->button->click();
  probe->button->click();

  EXPECT_EQ(probe->clicks, 2);
  const Message expected{"Probe Title", "Probe failure", Message::Kind::Error, Message::Button::Ok};
  EXPECT_EQ(recorder.Shown(), (std::vector<Message>{expected, expected}));
}

TEST_F(ApplicationTest, TheInstalledErrorReportWordsTheErrorBox) {
  const MessageRecorder recorder;
  Application& application = Application::Instance();
  application.SetErrorReport(
      [](const std::exception& error) { return QString("Reported: ") + error.what(); });
  application.CreateForm(probe);
  probe->button->click();
  // Puts back a report that gives only the exception's text, so later tests see unworded messages.
  application.SetErrorReport([](const std::exception& error) { return error.what(); });

  EXPECT_EQ(recorder.Shown(), (std::vector<Message>{{"Probe Title", "Reported: Probe failure",
                                                     Message::Kind::Error, Message::Button::Ok}}));
}

TEST_F(ApplicationTest, ShowMessageShowsAPlainBoxUnderTheTitle) {
  const MessageRecorder recorder;
  Application::Instance().ShowMessage("Out of range: 2e4932");
  EXPECT_EQ(recorder.Shown(), (std::vector<Message>{{"Probe Title", "Out of range: 2e4932",
                                                     Message::Kind::Plain, Message::Button::Ok}}));
}

}  // namespace
}  // namespace ombrix::toolkit
