// A splitter: a bar aligned to the left or bottom of its parent that lets the user drag the
// boundary between the control aligned to the same side just before it and the parent's
// client-aligned control. While the mouse is dragged a hatched line shows the new boundary;
// the control is resized when the mouse is released. The client-aligned control keeps at
// least 30 pixels, and a control dragged to 30 pixels or less snaps closed.
//
//   left-aligned panel 329 wide, splitter dragged 50 pixels right   -> panel 379 wide
//   bottom-aligned panel 311 high, splitter dragged 300 pixels down -> panel closed (0 high)
#pragma once

#include <QPoint>
#include <QWidget>

#include "toolkit/control.h"

class QMouseEvent;

namespace ombrix::toolkit {

class Splitter : public QWidget, public Control {
  Q_OBJECT

 public:
  static constexpr int kMinimumSize = 30;

  // `align` is Align::Left (a vertical bar) or Align::Bottom (a horizontal one).
  Splitter(Form& owner, Container& parent, Align align);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool Vertical() const { return Alignment() == Align::Left; }
  Control* ResizedControl() const;
  Control* ClientControl() const;
  int SizeOf(const Control& control) const;
  // The size the resized control takes when the mouse is at `position`.
  int SizeAt(QPoint position) const;
  void ShowDragLine(int size);

  Control* resized_ = nullptr;
  QPoint pressPosition_;
  int startSize_ = 0;
  int maximumSize_ = 0;
  QWidget* dragLine_ = nullptr;
};

}  // namespace ombrix::toolkit
