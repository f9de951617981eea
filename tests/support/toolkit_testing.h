// Test support for the toolkit: a recorder of the message boxes shown while it exists, a screen
// of a chosen size and density, and printers for Qt strings, rectangles and boxes in GoogleTest's
// messages.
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

// While it exists, the toolkit measures the screen as `width` × `height` physical pixels at
// `density` percent, all of it free for windows: at 3840 × 2160 and 200 % windows may take
// 1920 × 1080 layout pixels.
class ScreenOverride {
 public:
  ScreenOverride(int width, int height, int density = 100)
      : previous_(SetScreenSource([=] {
          return ScreenMetrics{width, {0, 0, width * 100 / density, height * 100 / density}};
        })) {}
  ScreenOverride(const ScreenOverride&) = delete;
  ScreenOverride& operator=(const ScreenOverride&) = delete;
  ~ScreenOverride() { SetScreenSource(std::move(previous_)); }

 private:
  ScreenSource previous_;
};

}  // namespace ombrix::toolkit
