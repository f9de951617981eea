/*
 * The top-level window: a client widget below an optional menu bar holds the controls, and the
 * window keeps the components it owns in creation order. Each resize lays out the menu bar and the
 * client widget, then realigns the client's controls. Scaling runs under an alignment hold, so
 * aligning happens once at the end. Tab order is rebuilt from the container tree, at once if the
 * window is visible, otherwise on its next show.
 */
#include "toolkit/form.h"

#include <QIcon>
#include <QShowEvent>
#include <QWindow>
#include <algorithm>

#include "toolkit/fonts.h"
#include "toolkit/menu.h"
#include "toolkit/scaling.h"

namespace ombrix::toolkit {
namespace {

// Depth first in list order: a panel's tab stops take the panel's place in the order, and the
// panel itself is never a stop.
void CollectTabStops(Container& container, std::vector<QWidget*>& stops) {
  for (Control* control : container.Controls()) {
    if (auto* inner = dynamic_cast<Container*>(control))
      CollectTabStops(*inner, stops);
    else if (control->Widget().focusPolicy() & Qt::TabFocus)
      stops.push_back(&control->Widget());
  }
}

}  // namespace

Form::Form() : QWidget(nullptr), Component(*this, nullptr), client_(new QWidget(this)) {
  // The custom hint keeps only the listed title-bar buttons; SetMaximizeButton can later remove
  // one.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
}

Form::~Form() {
  // The window deletes what it owns, newest first; a panel takes its controls with it.
  while (!components_.empty())
    delete components_.back();
}

Component* Form::FindComponent(const QString& name) const {
  // An exact, case-sensitive match; with duplicate names the first registered component wins.
  const auto found = std::find_if(components_.begin(), components_.end(),
                                  [&](const Component* c) { return c->Name() == name; });
  return found != components_.end() ? *found : nullptr;
}

void Form::SetIcon(const QString& path) {
  setWindowIcon(QIcon(path));
}

void Form::ShowBeside(const Form& other, int offset) {
  move(other.pos() + QPoint(offset, offset));
  show();
  raise();
  activateWindow();
}

void Form::SetMenu(MainMenu& menu) {
  // The client height is read before the menu exists, so the client area keeps its size and the
  // window grows by the menu bar.
  const int clientHeight = ClientHeight();
  menu_ = &menu;
  SetClientSize(ClientWidth(), clientHeight);
}

void Form::SetClientSize(int width, int height) {
  // With a menu bar h high, the client area keeps the given height and the window becomes height +
  // h.
  resize(width, height + MenuHeight());
  LayoutFrame();
}

void Form::SetOuterHeight(int height) {
  // The frame adds what the system draws around the widget: a frame geometry of 900 for a widget
  // 860 high gives 40, so SetOuterHeight(800) resizes the widget to 760.
  const int frameHeight = frameGeometry().height() - this->height();
  resize(width(), height - frameHeight);
  LayoutFrame();
}

int Form::FontHeight() const {
  return PixelHeight(font());
}

void Form::SetFont(const QString& face, int pixelHeight) {
  setFont(MakeFont(face, pixelHeight));
}

void Form::ScaleBy(int numerator, int denominator) {
  auto scale = [&](int value) { return MulDivRounded(value, numerator, denominator); };
  const QPoint corner = pos();
  {
    // No realigning during the loop; the hold's end realigns the whole tree once.
    const AlignmentHold hold(*this);
    for (Control* control : std::vector(Controls()))
      control->ScaleBy(numerator, denominator);
    // Controls that use the parent's font follow this new window font instead of scaling their
    // own.
    SetFont(FontFace(), scale(FontHeight()));
    SetClientSize(scale(ClientWidth()), scale(ClientHeight()));
    // Inside the hold, so when RealignTree runs at its end every snapshot already matches the new
    // sizes and anchors move nothing a second time.
    RememberAnchorDistancesInTree();
  }
  // A window that the system is still to place, scaled as it is first shown, stays unplaced.
  if (HasPlace()) move(corner);
}

QSize Form::FrameSizeScaledBy(int numerator, int denominator) const {
  const QMargins told = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
  // Null margins, all zero, mean the system has not reported the frame yet.
  const QMargins frame = told.isNull() ? kAssumedFrame : told;
  // Only the client area is scaled: a 400-high client with a menu 20 high, scaled by 3/2, gives
  // 620 before the frame is added.
  return QSize(MulDivRounded(ClientWidth(), numerator, denominator),
               MulDivRounded(ClientHeight(), numerator, denominator) + MenuHeight()) +
         QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
}

bool Form::HasPlace() const {
  // Qt sets WA_Moved once the program positions the window itself.
  return testAttribute(Qt::WA_Moved) || (windowHandle() != nullptr && windowHandle()->isVisible());
}

void Form::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayoutFrame();
}

void Form::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A tab order deferred while hidden is applied before the window appears.
  if (tabOrderStale_) ApplyTabOrder();
  // Spontaneous show events come from the system, such as restoring from minimised, and do not
  // emit Showing.
  if (!event->spontaneous()) emit Showing();
}

void Form::RemoveComponent(Component& component) {
  std::erase(components_, &component);
}

void Form::TabOrderChanged() {
  tabOrderStale_ = true;
  // While hidden only the flag is set, so repeated changes cost one rebuild at the next show.
  if (isVisible()) ApplyTabOrder();
}

void Form::ApplyTabOrder() {
  std::vector<QWidget*> stops;
  CollectTabStops(*this, stops);
  // Chains each stop to the next, giving the depth-first list order.
  for (std::size_t i = 1; i < stops.size(); ++i)
    setTabOrder(stops[i - 1], stops[i]);
  tabOrderStale_ = false;
}

void Form::LayoutFrame() {
  const int menuHeight = MenuHeight();
  if (menu_ != nullptr) menu_->setGeometry(0, 0, width(), menuHeight);
  // The client widget sits below the menu bar; its height clamps at 0 if the menu is taller than
  // the window.
  client_->setGeometry(0, menuHeight, width(), std::max(0, height() - menuHeight));
  // Aligned controls follow the client widget's new size.
  Realign();
}

int Form::MenuHeight() const {
  // The menu bar's own preferred height.
  return menu_ != nullptr ? menu_->sizeHint().height() : 0;
}

}  // namespace ombrix::toolkit
