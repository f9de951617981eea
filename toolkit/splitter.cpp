/*
 * A press with the left button finds the control to resize and the client-aligned sibling, then
 * fixes the largest size allowed. Each move shows a DragLine, created on first use, at the size
 * the mouse position gives. Release deletes that line, sets the new width or height and has the
 * parent realign. resized_ is the state shared between the three mouse handlers; outside a drag it
 * is null, so moves and releases are then ignored.
 */
#include "toolkit/splitter.h"

#include <QBrush>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace ombrix::toolkit {
namespace {

// The line that shows where the boundary will be, drawn in a pattern of alternate pixels.
class DragLine : public QWidget {
 public:
  explicit DragLine(QWidget& parent) : QWidget(&parent) {
    // This keeps the line from taking mouse events from the widgets under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), QBrush(Qt::black, Qt::Dense4Pattern));
  }
};

}  // namespace

Splitter::Splitter(Form& owner, Container& parent, Align align)
    : QWidget(&parent.ClientWidget()), Control(*this, owner, parent) {
  setAutoFillBackground(true);
  SetAlign(align);
  setCursor(Vertical() ? Qt::SplitHCursor : Qt::SplitVCursor);
}

void Splitter::mousePressEvent(QMouseEvent* event) {
  // Any other button clears resized_, so the moves and release that follow do nothing.
  resized_ = event->button() == Qt::LeftButton ? ResizedControl() : nullptr;
  const Control* client = ClientControl();
  if (resized_ == nullptr || client == nullptr) return;
  pressPosition_ = mapToParent(event->position().toPoint());
  startSize_ = SizeOf(*resized_);
  // The client may shrink only to kMinimumSize. For example, a panel 329 wide beside a 200-wide
  // client may grow to 499; the result is floored at 0.
  maximumSize_ = std::max(0, startSize_ + SizeOf(*client) - kMinimumSize);
  ShowDragLine(startSize_);
}

void Splitter::mouseMoveEvent(QMouseEvent* event) {
  if (resized_ != nullptr) ShowDragLine(SizeAt(mapToParent(event->position().toPoint())));
}

void Splitter::mouseReleaseEvent(QMouseEvent* event) {
  if (resized_ == nullptr) return;
  const int size = SizeAt(mapToParent(event->position().toPoint()));
  delete dragLine_;
  dragLine_ = nullptr;
  if (Vertical())
    resized_->SetWidth(size);
  else
    resized_->SetHeight(size);
  resized_ = nullptr;
  Parent()->Realign();
}

Control* Splitter::ResizedControl() const {
  Control* before = nullptr;
  for (Control* control : Parent()->Controls()) {
    // For a left bar, this picks the left-aligned sibling with the largest Left that is not right
    // of the bar. For a bottom bar, it picks the bottom-aligned sibling with the smallest Top that
    // is not above the bar.
    if (control->Alignment() == Alignment() && control != this &&
        (Vertical() ? control->Left() <= Left() : control->Top() >= Top()) &&
        (before == nullptr ||
         (Vertical() ? control->Left() >= before->Left() : control->Top() <= before->Top())))
      before = control;
  }
  return before;
}

Control* Splitter::ClientControl() const {
  const auto& siblings = Parent()->Controls();
  const auto found = std::find_if(siblings.begin(), siblings.end(), [](const Control* control) {
    return control->Alignment() == Align::Client;
  });
  return found != siblings.end() ? *found : nullptr;
}

int Splitter::SizeOf(const Control& control) const {
  return Vertical() ? control.Width() : control.Height();
}

int Splitter::SizeAt(QPoint position) const {
  const QPoint moved = position - pressPosition_;
  // A bottom-aligned control grows as the mouse moves up, hence the negated y.
  const int size = std::clamp(startSize_ + (Vertical() ? moved.x() : -moved.y()), 0, maximumSize_);
  // Any size of kMinimumSize or less becomes 0, so the control closes.
  return size <= kMinimumSize ? 0 : size;
}

void Splitter::ShowDragLine(int size) {
  // The line is a child of the parent's client widget, so it can be placed in the parent's
  // coordinates.
  if (dragLine_ == nullptr) dragLine_ = new DragLine(Parent()->ClientWidget());
  if (Vertical())
    dragLine_->setGeometry(resized_->Left() + size, Top(), Width(), Height());
  else
    dragLine_->setGeometry(Left(), resized_->Top() + resized_->Height() - size - Height(), Width(),
                           Height());
  dragLine_->show();
  // raise keeps the line above the siblings it crosses.
  dragLine_->raise();
}

}  // namespace ombrix::toolkit
