// A list box whose items the program draws itself: each item is as high as the list's item
// height, whatever the font, and shows its text on one line, vertically centred, 2 pixels in
// from the left. A horizontal extent wider than the list lets it scroll sideways over that
// width. Clicked is emitted when the user selects an item by keyboard and on every click on an
// item, also on the one already selected; not when the program selects one.
//
//   list->SetItemHeight(20); list->SetItems(names); list->SetHeight(list->ItemHeight() * 15);
//   list->SetHorizontalExtent(100);    a 65-wide list then scrolls over 100 pixels
#pragma once

#include <QListWidget>
#include <QString>
#include <QStringList>

#include "toolkit/control.h"

class QMouseEvent;

namespace ombrix::toolkit {

class ListBox : public QListWidget, public Control {
  Q_OBJECT

 public:
  ListBox(Form& owner, Container& parent);

  QStringList Items() const;
  void SetItems(const QStringList& items);
  int ItemIndex() const { return currentRow(); }
  void SetItemIndex(int index);

  int ItemHeight() const { return itemHeight_; }
  void SetItemHeight(int height);
  int HorizontalExtent() const { return horizontalExtent_; }
  void SetHorizontalExtent(int width);

  // Also scales the item height.
  void ScaleBy(int numerator, int denominator) override;

 signals:
  void Clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  friend class ItemPainter;

  int itemHeight_ = 16;
  int horizontalExtent_ = 0;
  bool changedByProgram_ = false;
  int rowBeforePress_ = -1;
};

}  // namespace ombrix::toolkit
