// The about window: a small window with one read-only text area that stretches with it. It is
// created hidden at start; the main window's menu command "about" shows it.
#pragma once

#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace ombrix {

class TForm2 : public toolkit::Form {
 public:
  TForm2();

  toolkit::Memo* Memo1;
};

extern TForm2* Form2;

}  // namespace ombrix
