// The main menu of a window: a bar above the client area whose commands are laid out right to
// left, so that a single command sits at the bar's right end. A command's click is its
// Clicked signal.
//
//   auto* menu = new MainMenu(form);  auto* about = new MenuItem(form, *menu);
//   about->SetCaption("about");
#pragma once

#include <QAction>
#include <QMenuBar>
#include <QString>

#include "toolkit/component.h"

namespace ombrix::toolkit {

class MainMenu : public QMenuBar, public Component {
  Q_OBJECT

 public:
  // Becomes the owner's menu; it uses the system's menu font, not the window's.
  explicit MainMenu(Form& owner);
};

class MenuItem : public QAction, public Component {
  Q_OBJECT

 public:
  MenuItem(Form& owner, MainMenu& menu);

  QString Caption() const { return text(); }
  void SetCaption(const QString& caption) { setText(caption); }

 signals:
  void Clicked();
};

}  // namespace ombrix::toolkit
