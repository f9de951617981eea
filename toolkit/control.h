// Controls: components with a place inside a parent, in pixels at 96 pixels per inch, and the
// rules that move them when their parent is resized.
//
// An aligned control takes a strip of its parent: bottom-aligned ones full-width strips from
// the bottom up (the lowest first), left-aligned ones full-height strips from the left (the
// leftmost first), and the client-aligned one what remains. An unaligned control keeps its
// distance to each edge it is anchored to, as measured when its bounds were last set: with
// Left | Right it stretches, with Left | Bottom it follows the bottom edge. Example: a field at
// left 200, width 121 in a 329-wide panel, anchored Left | Top | Right, is 171 wide once the
// panel is 379 wide.
#pragma once

#include <QFlags>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <vector>

#include "toolkit/component.h"

namespace ombrix::toolkit {

class Container;

enum class Align { None, Bottom, Left, Client };

enum class Anchor { Left = 1, Top = 2, Right = 4, Bottom = 8 };
Q_DECLARE_FLAGS(AnchorSet, Anchor)
Q_DECLARE_OPERATORS_FOR_FLAGS(AnchorSet)

class Control : public Component {
 public:
  ~Control() override;

  QWidget& Widget() const { return widget_; }
  Container* Parent() const { return parent_; }
  void SetParent(Container& parent);

  int Left() const { return widget_.x(); }
  int Top() const { return widget_.y(); }
  int Width() const { return widget_.width(); }
  int Height() const { return widget_.height(); }
  void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
  void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
  void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
  void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }
  void SetBounds(int left, int top, int width, int height);

  Align Alignment() const { return align_; }
  void SetAlign(Align align);
  AnchorSet Anchors() const { return anchors_; }
  void SetAnchors(AnchorSet anchors);

  // A control is visible unless hidden, and shows as soon as it has a parent.
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);

  // A control uses its parent's font until it is given one of its own.
  bool ParentFont() const { return parentFont_; }
  QString FontFace() const { return widget_.font().family(); }
  int FontHeight() const;
  int FontSize() const;
  void SetFont(const QString& face, int pixelHeight);
  void SetFontHeight(int pixelHeight) { SetFont(FontFace(), pixelHeight); }
  void SetFontSize(int points);

  // The name by which screen readers announce the control.
  void SetAccessibleName(const QString& name) { widget_.setAccessibleName(name); }

  // Proportional scaling by numerator / denominator: edges and an own font scale, a control
  // that sizes itself to its font follows the scaled font.
  virtual void ScaleBy(int numerator, int denominator);

 protected:
  Control(QWidget& widget, Form& owner);
  Control(QWidget& widget, Form& owner, Container& parent);

  // The size a control takes when asked for `requested`; controls that size themselves to
  // their text or font override it.
  virtual QSize AdjustedSize(QSize requested) const { return requested; }
  // Called after the control's size changed.
  virtual void Resized() {}
  // Applies AdjustedSize again, after the text or font changed.
  void AdjustSize() { SetBounds(Left(), Top(), Width(), Height()); }

 private:
  friend class Container;
  friend class Form;

  void Place(QRect bounds);
  void RememberAnchorDistances();
  void FollowParent(QSize parentSize);

  QWidget& widget_;
  Container* parent_ = nullptr;
  Align align_ = Align::None;
  AnchorSet anchors_ = {Anchor::Left, Anchor::Top};
  QRect anchoredBounds_;
  QSize anchoredParentSize_;
  int alignRank_ = 0;
  bool parentFont_ = true;
  bool visible_ = true;
};

// What holds controls: a window's client area or a panel. Its controls are kept in the order
// they joined, which is also their tab order.
class Container {
 public:
  Container() = default;
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;
  virtual ~Container();

  virtual QWidget& ClientWidget() = 0;
  // The window this container belongs to, if it is placed in one.
  virtual Form* Window() = 0;
  QSize ClientSize() { return ClientWidget().size(); }
  const std::vector<Control*>& Controls() const { return controls_; }

  // Applies alignment and anchors to the controls, unless the window holds them back.
  void Realign();

 protected:
  // The area the aligned controls share.
  virtual QRect AlignRect() { return ClientWidget().rect(); }

 private:
  friend class Control;
  friend class Form;

  void Insert(Control& control);
  void Remove(Control& control);
  void RealignTree();
  void RememberAnchorDistancesInTree();

  std::vector<Control*> controls_;
};

}  // namespace ombrix::toolkit
