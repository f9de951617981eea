/*
 * Builds the toolbox's tool list: a bold heading for each group that has tools, followed by those
 * tools. Each tool's item stores its number, and each heading stores -1. Typing in the filter
 * field hides the tools whose titles lack the text, and a heading hides when none of its tools
 * remain. Down or Enter in the field chooses the first tool still shown. A change of the current
 * item reaches the listener only when the item is a tool, and ToolItems keeps keyboard moves off
 * headings.
 */
#include "toolbox/tool_list.h"

#include <QKeyEvent>
#include <QVBoxLayout>

#include "toolbox/tools.h"

namespace ombrix::toolbox {
namespace {

// A tool's item holds its number; a heading holds none.
constexpr int kToolRole = Qt::UserRole;

// Gives -1 for no item and for a heading.
int ToolOf(const QListWidgetItem* item) {
  return item != nullptr ? item->data(kToolRole).toInt() : -1;
}

// A list whose Home, End and page keys, like its arrow keys, land on tools alone: where Qt's
// move lands on a heading, the move goes on to the first tool under it.
class ToolItems : public QListWidget {
 public:
  using QListWidget::QListWidget;

 protected:
  // Lets Qt choose the row, then corrects it only where that row is a heading.
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
    const QModelIndex index = QListWidget::moveCursor(action, modifiers);
    if (!index.isValid() || ToolOf(itemFromIndex(index)) >= 0) return index;
    // Goes down to the first visible tool below the heading; with none, the cursor stays where it
    // was.
    for (int row = index.row() + 1; row < count(); ++row)
      if (!item(row)->isHidden() && ToolOf(item(row)) >= 0) return model()->index(row, 0);
    return currentIndex();
  }
};

}  // namespace

GroupedToolList::GroupedToolList(int shortcutCount, QWidget* parent)
    : QWidget(parent), filter_(new QLineEdit(this)), list_(new ToolItems(this)) {
  filter_->setPlaceholderText(tr("Filter tools"));
  filter_->setAccessibleName(tr("Filter tools"));
  filter_->setToolTip(tr("Keep the tools whose name contains this text (Ctrl+F)"));
  // Lets eventFilter take Down and Escape before the field handles them.
  filter_->installEventFilter(this);
  list_->setAccessibleName(tr("Tools"));
  list_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

  QFont headingFont = list_->font();
  headingFont.setBold(true);
  // Groups in their enum order; a heading is made only when the group's first tool turns up, so a
  // group without tools gets none.
  for (int group = 0; group < kToolGroupCount; ++group) {
    QListWidgetItem* heading = nullptr;
    for (int tool = 0; tool < kToolCount; ++tool) {
      if (GroupOf(tool) != static_cast<ToolGroup>(group)) continue;
      if (heading == nullptr) {
        heading = new QListWidgetItem(GroupHeading(static_cast<ToolGroup>(group)), list_);
        heading->setData(kToolRole, -1);
        heading->setFlags(Qt::NoItemFlags);  // the arrow keys pass over it
        heading->setFont(headingFont);
        // Drawn in the text colour, not greyed as an item that cannot be chosen.
        heading->setForeground(list_->palette().brush(QPalette::Active, QPalette::Text));
      }
      const QString title = ToolTitle(tool);
      auto* item = new QListWidgetItem(title, list_);
      item->setData(kToolRole, tool);
      // Only the first `shortcutCount` tools name a shortcut: tool 0 shows Ctrl+1.
      item->setToolTip(tool < shortcutCount ? tr("%1 (Ctrl+%2)").arg(title).arg(tool + 1) : title);
    }
  }
  // Fits the widest title, the frame and two M widths of margin; the filter field is kept to the
  // same width.
  list_->setMaximumWidth(list_->sizeHintForColumn(0) + 4 * list_->frameWidth() +
                         fontMetrics().horizontalAdvance(QStringLiteral("MM")));
  filter_->setMaximumWidth(list_->maximumWidth());

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(filter_);
  column->addWidget(list_, 1);

  connect(filter_, &QLineEdit::textChanged, this, &GroupedToolList::ApplyFilter);
  connect(filter_, &QLineEdit::returnPressed, this, &GroupedToolList::ChooseFirstShown);
  // Headings and a null item never reach the listener.
  connect(list_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
    if (listener_ && ToolOf(item) >= 0) listener_(ToolOf(item));
  });
}

int GroupedToolList::CurrentTool() const {
  return ToolOf(list_->currentItem());
}

// An unknown tool changes nothing; a match also tells the listener, through currentItemChanged.
void GroupedToolList::ChooseTool(int tool) {
  for (int row = 0; row < list_->count(); ++row) {
    if (ToolOf(list_->item(row)) == tool) {
      list_->setCurrentRow(row);
      return;
    }
  }
}

bool GroupedToolList::eventFilter(QObject* watched, QEvent* event) {
  if (watched == filter_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Down) {
      ChooseFirstShown();
      return true;
    }
    // An Escape in an empty field is not taken here and goes on to the base class.
    if (key == Qt::Key_Escape && !filter_->text().isEmpty()) {
      filter_->clear();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// One pass in row order; a heading's visibility is settled when the next heading or the end of the
// list comes.
void GroupedToolList::ApplyFilter(const QString& text) {
  // Empty or blank text matches every title, so every item shows again.
  const QString wanted = text.trimmed();
  QListWidgetItem* heading = nullptr;
  bool headingKept = false;
  const auto settleHeading = [&] {
    if (heading != nullptr) heading->setHidden(!headingKept);
  };
  for (int row = 0; row < list_->count(); ++row) {
    QListWidgetItem* item = list_->item(row);
    if (ToolOf(item) < 0) {
      settleHeading();
      heading = item;
      headingKept = false;
      continue;
    }
    const bool kept = ToolTitle(ToolOf(item)).contains(wanted, Qt::CaseInsensitive);
    item->setHidden(!kept);
    headingKept = headingKept || kept;
  }
  settleHeading();
}

// With nothing left to choose, the focus stays in the field.
void GroupedToolList::ChooseFirstShown() {
  for (int row = 0; row < list_->count(); ++row) {
    QListWidgetItem* item = list_->item(row);
    if (!item->isHidden() && ToolOf(item) >= 0) {
      list_->setCurrentItem(item);
      list_->setFocus();
      return;
    }
  }
}

}  // namespace ombrix::toolbox
