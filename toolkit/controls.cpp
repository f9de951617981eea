/*
 * Builds each simple control kind from its Qt widget and a Control, forwarding Qt signals as the
 * toolkit's own and keeping self-sizing controls in step with their text and font. Each widget is
 * constructed as a child of the client widget it will sit in before Control's constructor takes
 * it. Labels and edits answer size requests through AdjustedSize, which SetText or a font-change
 * event applies again.
 */
#include "toolkit/controls.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPalette>
#include <QStyle>
#include <QTextCursor>
#include <algorithm>
#include <vector>

#include "toolkit/form.h"

namespace ombrix::toolkit {
namespace {

constexpr int kNewEditWidth = 121;
// Added to the font's line height to give the field's height.
constexpr int kEditPadding = 8;

}  // namespace

// The QFrame base is built first, so the widget exists when Control's constructor reparents and
// registers it.
Panel::Panel(Form& owner, Container& parent)
    : QFrame(&parent.ClientWidget()), Control(*this, owner, parent) {
  // The bevel shrinks contentsRect, which AlignRect hands to the aligned children.
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
  setAutoFillBackground(true);
}

void Panel::ScaleBy(int numerator, int denominator) {
  Control::ScaleBy(numerator, denominator);
  // Children scale by the same factor in the panel's own coordinates, after the panel's own
  // bounds.
  for (Control* control : std::vector(Controls()))
    control->ScaleBy(numerator, denominator);
}

Label::Label(Form& owner) : QLabel(&owner.ClientWidget()), Control(*this, owner) {
  setTextFormat(Qt::PlainText);
  // Text sits on the bottom edge, so any height added above the ascent in AdjustedSize stays above
  // the glyphs.
  setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  // Sizes the new label to one blank in its current font.
  AdjustSize();
}

Label::Label(Form& owner, Container& parent)
    : QLabel(&parent.ClientWidget()), Control(*this, owner, parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  AdjustSize();
}

void Label::SetText(const QString& text) {
  setText(text);
  // Width and height follow the new text.
  AdjustSize();
}

void Label::SetFontColor(const QColor& color) {
  QPalette colours = palette();
  // WindowText is the palette role QLabel draws its text with.
  colours.setColor(QPalette::WindowText, color);
  setPalette(colours);
}

// At small sizes a face may draw glyphs above its ascent: in an 8-pixel Tahoma "Vin[V]"
// reaches 7 pixels above the baseline, the ascent being 6. The label then grows by the
// difference and keeps its baseline a descent above its bottom edge.
QSize Label::AdjustedSize(QSize) const {
  // The requested size is ignored; only text and font decide.
  const QFontMetrics metrics(font());
  const QString shown = text().isEmpty() ? QStringLiteral(" ") : text();
  // A bounding rect's top is negative above the baseline: ascent 6 and top -7 give 7, so the label
  // is 7 plus the descent high.
  const int above = std::max(metrics.ascent(), -metrics.boundingRect(shown).top());
  // The width is the text's advance in this font.
  return {metrics.horizontalAdvance(shown), above + metrics.descent()};
}

void Label::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  // Fires both for an own font and for one inherited from the parent, so the label resizes either
  // way.
  if (event->type() == QEvent::FontChange) AdjustSize();
}

Edit::Edit(Form& owner) : QLineEdit(&owner.ClientWidget()), Control(*this, owner) {
  SetWidth(kNewEditWidth);
  // Enter in the field is forwarded as the toolkit's own signal.
  connect(this, &QLineEdit::returnPressed, this, &Edit::EnterPressed);
}

Edit::Edit(Form& owner, Container& parent)
    : QLineEdit(&parent.ClientWidget()), Control(*this, owner, parent) {
  SetWidth(kNewEditWidth);
  connect(this, &QLineEdit::returnPressed, this, &Edit::EnterPressed);
}

// Qt leaves the caret after the new text and scrolls a text wider than the field to its end.
void Edit::SetText(const QString& text) {
  setText(text);
  // Moves the caret to the start, which also scrolls a long text back to its beginning.
  setCursorPosition(0);
}

void Edit::SetReadOnly(bool readOnly) {
  if (readOnly == isReadOnly()) return;
  setReadOnly(readOnly);
  // Re-polishing lets a style that depends on the read-only state redraw with it; before the first
  // polish there is nothing to redo.
  if (testAttribute(Qt::WA_WState_Polished)) {
    style()->unpolish(this);
    style()->polish(this);
  }
}

QSize Edit::AdjustedSize(QSize requested) const {
  // Keeps the requested width; only the height follows the font.
  return {requested.width(), QFontMetrics(font()).height() + kEditPadding};
}

void Edit::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange) AdjustSize();
}

Button::Button(Form& owner, Container& parent)
    : QPushButton(&parent.ClientWidget()), Control(*this, owner, parent) {
  // Not auto-default, so taking the focus does not make it the default button.
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, &Button::Clicked);
}

ComboBox::ComboBox(Form& owner, Container& parent)
    : QComboBox(&parent.ClientWidget()), Control(*this, owner, parent) {
  // Qt's activated comes only from user interaction, including re-picking the current item;
  // changes made by the program do not emit Changed.
  connect(this, &QComboBox::activated, this, &ComboBox::Changed);
}

QStringList ComboBox::Items() const {
  QStringList items;
  for (int i = 0; i < count(); ++i)
    items.append(itemText(i));
  return items;
}

void ComboBox::SetItems(const QStringList& items) {
  clear();
  addItems(items);
  // Qt selects the first added item; resetting to -1 leaves none selected.
  setCurrentIndex(-1);
}

Memo::Memo(Form& owner, Container& parent)
    : QPlainTextEdit(&parent.ClientWidget()), Control(*this, owner, parent) {
  // Read-only, but the interaction flags keep text selectable by mouse and keyboard for copying.
  setReadOnly(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void Memo::AppendLine(const QString& line) {
  // A separate cursor at the end appends without moving the user's caret or selection.
  QTextCursor cursor(document());
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(line + QLatin1Char('\n'));
}

}  // namespace ombrix::toolkit
