/*
 * Places controls inside containers. A control joins a container through SetParent, which adds it
 * to the container's list. Every bounds change goes through Place, which calls Resized only when
 * the size really changed. Anchoring works from a snapshot of the control's bounds and its
 * parent's client size, taken whenever bounds, anchors or parent change. Realign replays that
 * snapshot against the parent's current size, then lays the aligned controls into strips. The
 * window can hold Realign back, and the tree walks re-align or re-snapshot nested containers
 * afterwards.
 */
#include "toolkit/control.h"

#include <algorithm>
#include <iterator>
#include <tuple>

#include "toolkit/fonts.h"
#include "toolkit/form.h"
#include "toolkit/scaling.h"

namespace ombrix::toolkit {
namespace {

// Top-left anchoring is the default and needs no following: such controls keep their bounds when
// the parent resizes.
constexpr AnchorSet kTopLeft = {Anchor::Left, Anchor::Top};

// Aligned controls take their strips in this order: bottom-aligned ones from the lowest up,
// then left-aligned ones from the leftmost, then the client-aligned one.
int StripOrder(Align align) {
  return align == Align::Bottom ? 0 : align == Align::Left ? 1 : 2;
}

// Sort key within a strip kind. Bottom-aligned controls sort by their negated bottom edge, so the
// lowest comes first: bottoms 400 and 370 give -400 before -370. Left-aligned controls sort by
// their left edge, and the client-aligned one has no position.
int StripPosition(const Control& control) {
  switch (control.Alignment()) {
    case Align::Bottom:
      return -(control.Top() + control.Height());
    case Align::Left:
      return control.Left();
    default:
      return 0;
  }
}

}  // namespace

// A control is made as a child widget of its parent, or of its owner's client area until it
// has one: a widget that never was a window takes its font from its parent also under a
// style sheet.
Control::Control(QWidget& widget, Form& owner) : Component(widget, &owner), widget_(widget) {
  // A control without a parent stays hidden; SetParent later shows it according to visible_.
  widget_.hide();
}

Control::Control(QWidget& widget, Form& owner, Container& parent) : Control(widget, owner) {
  SetParent(parent);
}

Control::~Control() {
  if (parent_ != nullptr) parent_->Remove(*this);
}

void Control::SetParent(Container& parent) {
  // Rejoining the same parent would insert the control into its list twice.
  if (parent_ == &parent) return;
  if (parent_ != nullptr) parent_->Remove(*this);
  parent_ = &parent;
  // Qt's setParent hides the widget, so visibility is applied again right after, whether or not
  // the parent changed.
  if (widget_.parentWidget() != &parent.ClientWidget()) widget_.setParent(&parent.ClientWidget());
  widget_.setVisible(visible_);
  // The control gets the next alignment rank and goes last in tab order.
  parent.Insert(*this);
  // The anchor snapshot is measured against the new parent's client size.
  RememberAnchorDistances();
  // The window rebuilds its tab order now, or on its next show if hidden.
  if (Form* window = parent.Window()) window->TabOrderChanged();
  if (align_ != Align::None) parent.Realign();
}

void Control::SetBounds(int left, int top, int width, int height) {
  // Negative sizes clamp to 0 before the control's own adjustment; a label, for one, ignores the
  // requested size entirely.
  const QSize size = AdjustedSize({std::max(0, width), std::max(0, height)});
  Place({left, top, size.width(), size.height()});
  // Bounds set by the program become the new anchor reference, so later parent resizes move the
  // control from here.
  RememberAnchorDistances();
}

void Control::SetVisible(bool visible) {
  visible_ = visible;
  // With no parent the widget stays hidden; the flag takes effect when SetParent runs.
  if (parent_ != nullptr) widget_.setVisible(visible);
}

void Control::SetAlign(Align align) {
  align_ = align;
  if (parent_ != nullptr) parent_->Realign();
}

void Control::SetAnchors(AnchorSet anchors) {
  anchors_ = anchors;
  RememberAnchorDistances();
}

int Control::FontSize() const {
  // Converts the pixel height back at 96 per inch: 16 pixels give 12 points.
  return PixelsToPoints(FontHeight());
}

int Control::FontHeight() const {
  return PixelHeight(widget_.font());
}

void Control::SetFont(const QString& face, int pixelHeight) {
  // From now on ScaleBy scales this font instead of leaving it to the parent.
  parentFont_ = false;
  widget_.setFont(MakeFont(face, pixelHeight));
}

void Control::SetFontSize(int points) {
  SetFontHeight(PointsToPixels(points));
}

void Control::ScaleBy(int numerator, int denominator) {
  // Edges are scaled rather than widths, so neighbours stay flush. Take left 5 and width 5 scaled
  // by 3/2: left becomes 8 and the right edge 15, so the width is 7. A neighbour at 10 moves to 15
  // and still touches it, where a scaled width of 8 would overlap it.
  auto scale = [&](int value) { return MulDivRounded(value, numerator, denominator); };
  const int left = scale(Left());
  const int top = scale(Top());
  SetBounds(left, top, scale(Left() + Width()) - left, scale(Top() + Height()) - top);
  // An inherited font is left alone; it follows whatever the window or panel font becomes.
  if (!parentFont_) SetFontHeight(scale(FontHeight()));
}

void Control::Place(QRect bounds) {
  const QSize before = widget_.size();
  widget_.setGeometry(bounds);
  // Resized fires only on a real size change, so merely moving a panel does not re-align its
  // children.
  if (widget_.size() != before) Resized();
}

void Control::RememberAnchorDistances() {
  // The snapshot FollowParent measures from; it is kept until bounds, anchors or parent change
  // again.
  anchoredBounds_ = widget_.geometry();
  anchoredParentSize_ = parent_ != nullptr ? parent_->ClientSize() : QSize();
}

void Control::FollowParent(QSize parentSize) {
  // Offsets are taken from the snapshot, not the current bounds, so repeated resizes neither
  // accumulate nor lose clamped pixels. Example: anchored Right only at left 200, growing the
  // parent from 329 to 379 moves it to 250.
  const int dx = parentSize.width() - anchoredParentSize_.width();
  const int dy = parentSize.height() - anchoredParentSize_.height();
  QRect bounds = anchoredBounds_;
  if (anchors_ & Anchor::Right) {
    if (anchors_ & Anchor::Left)
      bounds.setWidth(std::max(0, bounds.width() + dx));
    else
      bounds.moveLeft(bounds.left() + dx);
  }
  // Same rule vertically: Top with Bottom stretches the height, Bottom alone moves the control.
  if (anchors_ & Anchor::Bottom) {
    if (anchors_ & Anchor::Top)
      bounds.setHeight(std::max(0, bounds.height() + dy));
    else
      bounds.moveTop(bounds.top() + dy);
  }
  Place(bounds);
}

Container::~Container() {
  // Controls can outlive their container; clearing the back-pointer keeps their destructors from
  // calling Remove on it.
  for (Control* control : controls_)
    control->parent_ = nullptr;
}

void Container::Realign() {
  // While a hold is active nothing moves; the last hold's end runs RealignTree instead.
  if (Form* window = Window(); window != nullptr && window->AlignmentSuspended()) return;
  const QSize size = ClientSize();
  for (Control* control : controls_) {
    // Anchors are applied before the strips are laid out, and only to unaligned controls that are
    // not plain top-left.
    if (control->align_ == Align::None && control->anchors_ != kTopLeft)
      control->FollowParent(size);
  }
  // For a panel this is the area inside its bevel.
  const QRect area = AlignRect();
  int left = area.left();
  int top = area.top();
  const int right = left + area.width();
  int bottom = top + area.height();
  // Ties keep the order of the previous alignment, so a panel closed to nothing stays before
  // the splitter that closed it.
  std::vector<Control*> order;
  std::copy_if(controls_.begin(), controls_.end(), std::back_inserter(order),
               [](const Control* control) { return control->align_ != Align::None; });
  // The key is strip kind first, then position within the kind, then the rank from the previous
  // pass.
  std::stable_sort(order.begin(), order.end(), [](const Control* a, const Control* b) {
    return std::tuple(StripOrder(a->align_), StripPosition(*a), a->alignRank_) <
           std::tuple(StripOrder(b->align_), StripPosition(*b), b->alignRank_);
  });
  for (std::size_t i = 0; i < order.size(); ++i) {
    Control& control = *order[i];
    // Records this pass's order so the next pass can break ties with it.
    control.alignRank_ = static_cast<int>(i);
    switch (control.align_) {
      case Align::Bottom:
        // Example: an area 300 high with bottom strips 20 and 30 high, the 20 one lowest, places
        // it at 280..300, the other at 250..280, and leaves 250 for the left and client strips.
        control.Place(
            {left, bottom - control.Height(), std::max(0, right - left), control.Height()});
        bottom -= control.Height();
        break;
      case Align::Left:
        // Left strips span only what the bottom strips left above them, and push the left edge
        // right by their width.
        control.Place({left, top, control.Width(), std::max(0, bottom - top)});
        left += control.Width();
        break;
      case Align::Client:
        // The client strip takes whatever the bottom and left strips left over.
        control.Place({left, top, std::max(0, right - left), std::max(0, bottom - top)});
        break;
      case Align::None:
        break;
    }
  }
}

void Container::Insert(Control& control) {
  // A new control ranks after the existing ones, so ties place it last.
  control.alignRank_ = static_cast<int>(controls_.size());
  controls_.push_back(&control);
}

void Container::Remove(Control& control) {
  std::erase(controls_, &control);
}

void Container::RealignTree() {
  Realign();
  for (Control* control : controls_) {
    // Nested containers are realigned after their own placement, so they lay out against their new
    // size.
    if (auto* inner = dynamic_cast<Container*>(control)) inner->RealignTree();
  }
}

void Container::RememberAnchorDistancesInTree() {
  for (Control* control : controls_) {
    // After rescaling, each snapshot is re-taken so anchors hold relative to the new sizes.
    control->RememberAnchorDistances();
    if (auto* inner = dynamic_cast<Container*>(control)) inner->RememberAnchorDistancesInTree();
  }
}

}  // namespace ombrix::toolkit
