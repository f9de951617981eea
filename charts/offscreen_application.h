// Drawing text needs a Qt GUI application. Where the program has none (the command line),
// this makes one on Qt's "offscreen" platform for as long as it lives, so that charts are
// drawn without a display, whatever QT_QPA_PLATFORM says; Qt's messages are kept off the
// program's standard error meanwhile. Where one exists (the toolbox) it does nothing.
//
//   OffscreenApplication application;
//   if (!application.CanDraw()) return "...";
#pragma once

#include <QGuiApplication>
#include <QtGlobal>
#include <memory>

namespace ombrix::charts {

class OffscreenApplication {
 public:
  OffscreenApplication();
  ~OffscreenApplication();
  OffscreenApplication(const OffscreenApplication&) = delete;
  OffscreenApplication& operator=(const OffscreenApplication&) = delete;

  // False where the program's application is one without a GUI (a QCoreApplication).
  bool CanDraw() const;

 private:
  // The application keeps the arguments it was made with: they live as long as it does.
  char program_[7] = "ombrix";
  char platformOption_[10] = "-platform";
  char platform_[10] = "offscreen";
  char* arguments_[4] = {program_, platformOption_, platform_, nullptr};
  int argumentCount_ = 3;
  QtMessageHandler previousHandler_ = nullptr;
  std::unique_ptr<QGuiApplication> own_;
};

}  // namespace ombrix::charts
