// The simple control kinds of a window: panel, label, one-line edit field, button, combo box
// and multi-line text area. Each is its Qt widget and a Control; list box and splitter have
// their own headers. Each control's events are its own signals: Button::Clicked,
// Edit::EnterPressed, ComboBox::Changed (by the user).
//
//   auto* field = new Edit(form, *panel);    a 121-wide field whose height follows its font:
//   field->SetFontSize(12);                  16-pixel font, so the line height plus 8 pixels
#pragma once

#include <QColor>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include "toolkit/control.h"

class QEvent;

namespace ombrix::toolkit {

// A container with a raised 1-pixel bevel and no caption; its aligned controls share the
// area inside the bevel.
class Panel : public QFrame, public Control, public Container {
  Q_OBJECT

 public:
  Panel(Form& owner, Container& parent);

  QWidget& ClientWidget() override { return *this; }
  Form* Window() override { return Parent() != nullptr ? Parent()->Window() : nullptr; }
  void ScaleBy(int numerator, int denominator) override;

 protected:
  QRect AlignRect() override { return contentsRect(); }
  void Resized() override { Realign(); }
};

// A label that sizes itself to its text in its own font and colour, also after its font
// changes or the window is scaled, high enough for every glyph it draws. An empty text
// measures as one blank, so the label keeps its height.
class Label : public QLabel, public Control {
  Q_OBJECT

 public:
  explicit Label(Form& owner);
  Label(Form& owner, Container& parent);

  QString Text() const { return text(); }
  void SetText(const QString& text);
  void SetFontColor(const QColor& color);

 protected:
  QSize AdjustedSize(QSize requested) const override;
  void changeEvent(QEvent* event) override;
};

// A one-line edit field, 121 pixels wide when new, as high as its font's line height plus 8
// pixels. Read-only, it still takes the focus and lets its text be selected and copied. A text
// the program writes shows from its first character, however long; typing moves the caret as
// usual.
class Edit : public QLineEdit, public Control {
  Q_OBJECT

 public:
  explicit Edit(Form& owner);
  Edit(Form& owner, Container& parent);

  QString Text() const { return text(); }
  void SetText(const QString& text);
  bool ReadOnly() const { return isReadOnly(); }
  // The style may colour read-only fields apart.
  void SetReadOnly(bool readOnly);

 signals:
  void EnterPressed();

 protected:
  QSize AdjustedSize(QSize requested) const override;
  void changeEvent(QEvent* event) override;
};

class Button : public QPushButton, public Control {
  Q_OBJECT

 public:
  Button(Form& owner, Container& parent);

  QString Caption() const { return text(); }
  void SetCaption(const QString& caption) { setText(caption); }

 signals:
  void Clicked();
};

// A selector of one item from a list; filling the list selects nothing.
class ComboBox : public QComboBox, public Control {
  Q_OBJECT

 public:
  ComboBox(Form& owner, Container& parent);

  QStringList Items() const;
  void SetItems(const QStringList& items);
  int ItemIndex() const { return currentIndex(); }
  void SetItemIndex(int index) { setCurrentIndex(index); }
  // The index of the first item that reads `item`, or -1.
  int IndexOf(const QString& item) const { return findText(item); }

 signals:
  // The user picked an item, also the one already selected.
  void Changed();
};

// A read-only multi-line text area that wraps long lines at its width and shows no scroll
// bars; its text can be selected and copied.
class Memo : public QPlainTextEdit, public Control {
  Q_OBJECT

 public:
  Memo(Form& owner, Container& parent);

  QString Text() const { return toPlainText(); }
  void SetText(const QString& text) { setPlainText(text); }
  // Adds the line and a line break at the end of the text: "a\n" and "b" give "a\nb\n".
  void AppendLine(const QString& line);
};

}  // namespace ombrix::toolkit
