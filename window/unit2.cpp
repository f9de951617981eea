/*
 * Builds the about window: its caption, size and font, then one text area, Memo1, anchored on all
 * four sides so it stretches with the window.
 */
#include "window/unit2.h"

namespace ombrix {

TForm2* Form2 = nullptr;

TForm2::TForm2() {
  const AlignmentHold loading(*this);
  SetName("Form2");
  SetCaption("about");
  SetClientSize(313, 234);
  SetFont("Tahoma", 11);

  Memo1 = new toolkit::Memo(*this, *this);
  Memo1->SetName("Memo1");
  Memo1->SetBounds(8, 8, 297, 218);
  Memo1->SetAnchors(toolkit::Anchor::Left | toolkit::Anchor::Top | toolkit::Anchor::Right |
                    toolkit::Anchor::Bottom);
  Memo1->SetText("Memo1");
}

}  // namespace ombrix
