/*
 * Holds the program's one Application: the constructor stores it in a file-level pointer that
 * Instance returns, and the destructor clears it. Qt is started with an argument list holding only
 * the program name, from members declared before qt_ so that they exist first and outlive it.
 * Adopted windows are tracked through QPointer, and the destructor deletes those still alive,
 * newest first.
 */
#include "toolkit/application.h"

#include <QMessageBox>
#include <cassert>

#include "toolkit/fonts.h"

namespace ombrix::toolkit {
namespace {

Application* instance = nullptr;

// The default message boxes: a modal QMessageBox whose exec blocks until the user closes it.
class DialogBoxes : public MessageBoxes {
 public:
  void Show(const Message& box) override {
    QMessageBox dialog(
        box.kind == Message::Kind::Error ? QMessageBox::Critical : QMessageBox::NoIcon, box.caption,
        box.text, box.button == Message::Button::Close ? QMessageBox::Close : QMessageBox::Ok);
    dialog.exec();
  }
};

}  // namespace

// Member order matters here: argc_, programName_ and argv_ are initialised before qt_, which is
// given references to them.
Application::Application(std::string programName)
    : programName_(std::move(programName)),
      argv_{programName_.data(), nullptr},
      qt_(argc_, argv_),
      boxes_(std::make_unique<DialogBoxes>()),
      errorReport_([](const std::exception& error) { return QString::fromUtf8(error.what()); }) {
  // Only one Application may exist at a time; the assert checks this in debug builds.
  assert(instance == nullptr);
  instance = this;
  RegisterFallbackFonts();
}

Application::~Application() {
  // Newest first; QPointer::data() is null for a window already deleted, and deleting null does
  // nothing.
  for (auto it = forms_.rbegin(); it != forms_.rend(); ++it)
    delete it->data();
  instance = nullptr;
}

Application& Application::Instance() {
  assert(instance != nullptr);
  return *instance;
}

void Application::SetTitle(const QString& title) {
  QApplication::setApplicationName(title);
}

void Application::SetDesktopFileName(const QString& name) {
  QGuiApplication::setDesktopFileName(name);
}

int Application::Run() {
  // mainForm_ is null if no window was created or the main one is already deleted; the loop then
  // runs without showing anything.
  if (mainForm_ != nullptr) mainForm_->show();
  return QApplication::exec();
}

void Application::ShowMessage(const QString& text) {
  Show({Title(), text, Message::Kind::Plain, Message::Button::Ok});
}

// After the swap, `boxes` holds the previous ones, which are handed back.
std::unique_ptr<MessageBoxes> Application::SetMessageBoxes(std::unique_ptr<MessageBoxes> boxes) {
  boxes_.swap(boxes);
  return boxes;
}

void Application::HandleException(const std::exception& error) {
  Show({Title(), errorReport_(error), Message::Kind::Error, Message::Button::Ok});
}

// The first window adopted becomes the main one. Each later window is kept from ending the
// application when closed, and Created runs guarded so that an error in a creation handler shows
// the error box.
void Application::Adopt(Form& form) {
  forms_.emplace_back(&form);
  if (mainForm_ == nullptr)
    mainForm_ = &form;
  else
    form.setAttribute(Qt::WA_QuitOnClose, false);
  RunGuarded([&form] { emit form.Created(); });
}

}  // namespace ombrix::toolkit
