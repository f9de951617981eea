// Test support for the toolkit: a recorder of the message boxes shown while it exists, a screen
// of a chosen width, and printers for Qt strings, rectangles and boxes in GoogleTest's messages.
#pragma once

#include <QRect>
#include <QString>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include "toolkit/application.h"
#include "toolkit/screen.h"

inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QRect& r, std::ostream* os) {
  *os << "(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")";
}

namespace ombrix::toolkit {

inline void PrintTo(const Message& box, std::ostream* os) {
  *os << (box.kind == Message::Kind::Error ? "error box " : "box ") << '"'
      << box.caption.toStdString() << "\": \"" << box.text.toStdString() << '"'
      << (box.button == Message::Button::Close ? " [Close]" : " [OK]");
}

class MessageRecorder {
 public:
  MessageRecorder()
      : previous_(Application::Instance().SetMessageBoxes(std::make_unique<Boxes>(shown_))) {}
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;
  ~MessageRecorder() { Application::Instance().SetMessageBoxes(std::move(previous_)); }

  const std::vector<Message>& Shown() const { return shown_; }

 private:
  class Boxes : public MessageBoxes {
   public:
    explicit Boxes(std::vector<Message>& shown) : shown_(shown) {}
    void Show(const Message& box) override { shown_.push_back(box); }

   private:
    std::vector<Message>& shown_;
  };

  std::vector<Message> shown_;
  std::unique_ptr<MessageBoxes> previous_;
};

// While it exists, the toolkit measures the screen as `width` physical pixels wide.
class ScreenWidthOverride {
 public:
  explicit ScreenWidthOverride(int width)
      : previous_(SetScreenPixelWidthSource([width] { return width; })) {}
  ScreenWidthOverride(const ScreenWidthOverride&) = delete;
  ScreenWidthOverride& operator=(const ScreenWidthOverride&) = delete;
  ~ScreenWidthOverride() { SetScreenPixelWidthSource(std::move(previous_)); }

 private:
  ScreenWidthSource previous_;
};

}  // namespace ombrix::toolkit
