/*
 * MainMenu installs itself as its form's menu bar. Each MenuItem adds itself to a bar and passes
 * the action's triggered signal on as Clicked.
 */
#include "toolkit/menu.h"

#include <QApplication>

#include "toolkit/form.h"

namespace ombrix::toolkit {

MainMenu::MainMenu(Form& owner) : QMenuBar(&owner), Component(*this, &owner) {
  setLayoutDirection(Qt::RightToLeft);
  setFont(QApplication::font(this));
  owner.SetMenu(*this);
}

MenuItem::MenuItem(Form& owner, MainMenu& menu) : QAction(&menu), Component(*this, &owner) {
  menu.addAction(this);
  connect(this, &QAction::triggered, this, &MenuItem::Clicked);
}

}  // namespace ombrix::toolkit
