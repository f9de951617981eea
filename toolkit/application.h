// The application object: Qt's application under a title, the windows it creates, the event
// loop, and the message boxes the program shows. The first window created is the main window;
// closing it ends the loop, whatever other windows are open.
//
// An error that escapes an event handler bound with BindEvent never reaches Qt: the error
// report the program installed (SetErrorReport) sets right what the error left behind and
// words it, and the error box shows that text under the application's title; then the loop
// waits for the next event. Tests replace the boxes with SetMessageBoxes, so that nothing
// waits for a user.
#pragma once

#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/form.h"

namespace ombrix::toolkit {

struct Message {
  enum class Kind { Plain, Error };
  enum class Button { Ok, Close };

  QString caption;
  QString text;
  Kind kind = Kind::Plain;
  Button button = Button::Ok;

  friend bool operator==(const Message&, const Message&) = default;
};

// Shows message boxes; the default one shows modal dialogs centred on the screen.
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  virtual void Show(const Message& box) = 0;
};

class Application {
 public:
  // Starts Qt without handing it the command line: the program reads none.
  // `programName` stands in for the command's name, from which the window system names the
  // program's windows (the instance part of an X11 WM_CLASS).
  explicit Application(std::string programName);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  ~Application();

  static Application& Instance();

  QString Title() const { return QApplication::applicationName(); }
  void SetTitle(const QString& title);
  // The name of the program's desktop entry without ".desktop", by which a desktop links the
  // program's windows to its launcher: "org.harnwick.ombrix".
  void SetDesktopFileName(const QString& name);

  // Builds the window, sets `reference` to it, then runs the window's creation step.
  template <typename FormType>
  void CreateForm(FormType*& reference) {
    auto* form = new FormType();
    reference = form;
    Adopt(*form);
  }
  Form* MainForm() const { return mainForm_; }

  // Shows the main window and runs the event loop until it is closed.
  int Run();

  void ShowMessage(const QString& text);
  void Show(const Message& box) { boxes_->Show(box); }
  // Installs `boxes` and hands back the ones it replaces.
  std::unique_ptr<MessageBoxes> SetMessageBoxes(std::unique_ptr<MessageBoxes> boxes);

  // Turns an error that escaped a handler into the text of the error box. The default one
  // shows the error's own message.
  using ErrorReport = std::function<QString(const std::exception&)>;
  void SetErrorReport(ErrorReport report) { errorReport_ = std::move(report); }

  void HandleException(const std::exception& error);
  template <typename Action>
  void RunGuarded(Action&& action) {
    try {
      action();
    } catch (const std::exception& error) {
      HandleException(error);
    }
  }

 private:
  void Adopt(Form& form);

  int argc_ = 1;
  std::string programName_;
  char* argv_[2];
  QApplication qt_;
  std::unique_ptr<MessageBoxes> boxes_;
  ErrorReport errorReport_;
  std::vector<QPointer<Form>> forms_;
  QPointer<Form> mainForm_;
};

// Connects a control's event to a window's handler, which runs guarded by the application.
//   BindEvent(Button1, &toolkit::Button::Clicked, this, &TForm1::Button1Click);
template <typename Sender, typename Signal, typename Window>
void BindEvent(Sender* sender, Signal signal, Window* window, void (Window::*handler)()) {
  QObject::connect(sender, signal, window, [window, handler] {
    Application::Instance().RunGuarded([window, handler] { (window->*handler)(); });
  });
}

}  // namespace ombrix::toolkit
