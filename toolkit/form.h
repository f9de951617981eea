// Windows: a top-level window with a caption, an optional main menu above its client area, a
// font that its controls use until they have their own, and the components it owns.
//
//   form.SetClientSize(596, 456)   the client area is 596 × 456; a menu bar sits above it
//   form.SetOuterHeight(800)       the whole window, frame and menu included, is 800 high
//
// Sizes are pixels at 96 pixels per inch; Qt's device-independent pixels are exactly that, so
// a layout is adapted to the display's density when it is painted.
#pragma once

#include <QMargins>
#include <QSize>
#include <QString>
#include <QWidget>
#include <vector>

#include "toolkit/component.h"
#include "toolkit/control.h"

class QResizeEvent;
class QShowEvent;

namespace ombrix::toolkit {

class MainMenu;

class Form : public QWidget, public Component, public Container {
  Q_OBJECT

 public:
  Form();
  ~Form() override;

  const std::vector<Component*>& Components() const { return components_; }
  Component* FindComponent(const QString& name) const;
  template <typename T>
  T* Find(const QString& name) const {
    return dynamic_cast<T*>(FindComponent(name));
  }

  QString Caption() const { return windowTitle(); }
  void SetCaption(const QString& caption) { setWindowTitle(caption); }
  void SetMaximizeButton(bool shown) { setWindowFlag(Qt::WindowMaximizeButtonHint, shown); }
  // The window's icon, from a file or a resource such as ":/ombrix/icons/form1.png".
  void SetIcon(const QString& path);
  // Shows the window raised and active, `offset` pixels right of and below the top-left
  // corner of `other`.
  void ShowBeside(const Form& other, int offset);
  void SetMenu(MainMenu& menu);

  int ClientWidth() const { return client_->width(); }
  int ClientHeight() const { return client_->height(); }
  void SetClientSize(int width, int height);
  int OuterHeight() const { return frameGeometry().height(); }
  void SetOuterHeight(int height);

  QString FontFace() const { return font().family(); }
  int FontHeight() const;
  void SetFont(const QString& face, int pixelHeight);

  // The size of the whole window, frame included, once scaled by numerator / denominator: the
  // client area scales, the menu bar and the frame that the system draws do not. Until the
  // system tells the frame, which on X11 it does once the window is first on screen, it is
  // taken as kAssumedFrame.
  QSize FrameSizeScaledBy(int numerator, int denominator) const;
  // Ample for the title bars and borders of common desktops.
  static constexpr QMargins kAssumedFrame{8, 40, 8, 8};

  // Proportional scaling by numerator / denominator, with every product rounded halves away
  // from zero: positions, edges and own fonts of all controls, the window's font and its
  // client size. The window keeps its place, or leaves it to the system if it has none yet;
  // anchors then hold relative to the new sizes.
  void ScaleBy(int numerator, int denominator);

  // Holds back alignment and anchoring while a layout is built or rescaled; when the last
  // hold ends, every container of the window is aligned.
  class [[nodiscard]] AlignmentHold {
   public:
    explicit AlignmentHold(Form& form) : form_(form) { ++form_.alignmentHolds_; }
    AlignmentHold(const AlignmentHold&) = delete;
    AlignmentHold& operator=(const AlignmentHold&) = delete;
    ~AlignmentHold() {
      if (--form_.alignmentHolds_ == 0) form_.RealignTree();
    }

   private:
    Form& form_;
  };
  bool AlignmentSuspended() const { return alignmentHolds_ > 0; }

  QWidget& ClientWidget() override { return *client_; }
  Form* Window() override { return this; }

 signals:
  // Once, when Application::CreateForm has built the window and set its reference.
  void Created();
  // Each time the window is about to be shown; restoring it from a minimised state is not one.
  void Showing();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  friend class Component;
  friend class Control;

  void InsertComponent(Component& component) { components_.push_back(&component); }
  void RemoveComponent(Component& component);
  void TabOrderChanged();
  void ApplyTabOrder();
  void LayoutFrame();
  int MenuHeight() const;
  // Whether the window is on screen or was put at a place of the program's choosing.
  bool HasPlace() const;

  QWidget* client_;
  MainMenu* menu_ = nullptr;
  std::vector<Component*> components_;
  int alignmentHolds_ = 0;
  bool tabOrderStale_ = false;
};

}  // namespace ombrix::toolkit
