/*
 * Each row is painted by ItemPainter, a delegate that gives every row the list's item height and
 * horizontal extent as its size; after either setting changes, the rows are laid out again.
 * Clicked comes from two Qt signals. currentRowChanged covers every move of the selection by the
 * user. clicked covers a click on the row that was already current, which mousePressEvent records
 * before Qt moves the selection. The setters that change rows set changedByProgram_ around the Qt
 * call, so their row changes do not count as clicks.
 */
#include "toolkit/list_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>

#include "toolkit/scaling.h"

namespace ombrix::toolkit {

class ItemPainter : public QStyledItemDelegate {
 public:
  explicit ItemPainter(ListBox& list) : QStyledItemDelegate(&list), list_(list) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    painter->fillRect(option.rect,
                      option.palette.brush(selected ? QPalette::Highlight : QPalette::Base));
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    // The rectangle is moved kTextIndent pixels in from the left, and the text is drawn on one
    // line, centred vertically.
    painter->drawText(option.rect.adjusted(kTextIndent, 0, 0, 0),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      index.data().toString());
  }

  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    // The index is ignored, so every row gets the same size; the uniform-size setting below relies
    // on this.
    return {list_.horizontalExtent_, list_.itemHeight_};
  }

 private:
  static constexpr int kTextIndent = 2;

  ListBox& list_;
};

ListBox::ListBox(Form& owner, Container& parent)
    : QListWidget(&parent.ClientWidget()), Control(*this, owner, parent) {
  // The list is the delegate's Qt parent, so the list deletes it.
  setItemDelegate(new ItemPainter(*this));
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  connect(this, &QListWidget::currentRowChanged, this, [this] {
    if (!changedByProgram_) emit Clicked();
  });
  // A click that moved the selection has been reported as that move already.
  connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
    // If the current row is 3, a press on row 3 emits here. A press on row 5 has already emitted
    // through currentRowChanged, and 5 ≠ 3.
    if (index.row() == rowBeforePress_) emit Clicked();
  });
}

void ListBox::mousePressEvent(QMouseEvent* event) {
  // This must run before the base handler, which moves the current row.
  rowBeforePress_ = currentRow();
  QListWidget::mousePressEvent(event);
}

QStringList ListBox::Items() const {
  QStringList items;
  for (int i = 0; i < count(); ++i)
    items.append(item(i)->text());
  return items;
}

void ListBox::SetItems(const QStringList& items) {
  changedByProgram_ = true;
  clear();
  addItems(items);
  changedByProgram_ = false;
}

void ListBox::SetItemIndex(int index) {
  changedByProgram_ = true;
  setCurrentRow(index);
  changedByProgram_ = false;
}

void ListBox::SetItemHeight(int height) {
  itemHeight_ = height;
  // doItemsLayout makes the view ask the delegate for its size hint again.
  doItemsLayout();
}

void ListBox::SetHorizontalExtent(int width) {
  horizontalExtent_ = width;
  doItemsLayout();
}

void ListBox::ScaleBy(int numerator, int denominator) {
  Control::ScaleBy(numerator, denominator);
  // For example, 15 scaled by 3/2 is 22.5, which rounds to 23.
  SetItemHeight(MulDivRounded(itemHeight_, numerator, denominator));
}

}  // namespace ombrix::toolkit
