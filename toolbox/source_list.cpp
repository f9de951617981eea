/*
 * A captioned, editable list of file names or words, each on its own line with an editable combo
 * box of suggestions, optional move buttons, a remove button and a hidden problem label. Every
 * edit through the buttons, the file dialog or a drop builds the full new list and passes it to
 * SetWords, which rebuilds all rows and then calls the change callback once. Typing in a line also
 * calls that callback, but without a rebuild.
 */
#include "toolbox/source_list.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QToolButton>
#include <QUrl>
#include <utility>

#include "toolbox/entry_line.h"

namespace ombrix::toolbox {
namespace {

// The name serves as both accessible name and tooltip, since the button shows only a glyph.
QToolButton* LineButton(const QString& text, const QString& name, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setText(text);
  button->setAccessibleName(name);
  button->setToolTip(name);
  return button;
}

}  // namespace

SourceList::SourceList(Options options, QWidget* parent)
    : QWidget(parent),
      options_(std::move(options)),
      linesLayout_(new QVBoxLayout),
      addFile_(new QPushButton(options_.addFileCaption, this)) {
  setAcceptDrops(true);
  setAccessibleName(options_.caption);
  auto* caption = new QLabel(options_.caption, this);
  caption->setAccessibleName(options_.caption);
  QFont bold = caption->font();
  bold.setBold(true);
  caption->setFont(bold);
  linesLayout_->setSpacing(1);
  linesLayout_->setContentsMargins(0, 0, 0, 0);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(addFile_);
  addFile_->setAccessibleName(options_.addFileCaption);
  // Each chosen file is added through AddWord, so choosing three files rebuilds the rows and
  // notifies three times; a cancelled dialog adds nothing.
  connect(addFile_, &QPushButton::clicked, this, [this] {
    for (const QString& file : QFileDialog::getOpenFileNames(this, options_.fileDialogTitle))
      AddWord(file);
  });
  // The second button exists only when a caption is given, so addWord_ may stay null.
  if (!options_.addWordCaption.isEmpty()) {
    addWord_ = new QPushButton(options_.addWordCaption, this);
    addWord_->setAccessibleName(options_.addWordCaption);
    buttons->addWidget(addWord_);
    connect(addWord_, &QPushButton::clicked, this, [this] { AddWord(options_.newWord); });
  }
  buttons->addStretch();
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(caption);
  column->addLayout(linesLayout_);
  column->addLayout(buttons);
}

QStringList SourceList::Words() const {
  QStringList words;
  for (const Line& line : lines_)
    words << line.word->currentText();
  return words;
}

// All rows are rebuilt even when only one word changed, so problem labels shown before are lost.
void SourceList::SetWords(const QStringList& words) {
  Rebuild(words);
  Changed();
}

// The new word is last after SetWords, so focus goes to the newly added line.
void SourceList::AddWord(const QString& word) {
  SetWords(Words() << word);
  lines_.back().word->setFocus();
}

// `line` must index an existing line, or at() throws std::out_of_range; an empty reason hides the
// label.
void SourceList::ShowProblem(int line, const QString& why) {
  QLabel* problem = lines_.at(static_cast<std::size_t>(line)).problem;
  problem->setText(why);
  problem->setAccessibleName(why.isEmpty() ? tr("No problem") : why);
  problem->setVisible(!why.isEmpty());
}

QString SourceList::Problem(int line) const {
  return lines_.at(static_cast<std::size_t>(line)).problem->text();
}

// Each line's combo box comes before its own buttons, and the list's buttons come last.
std::vector<QWidget*> SourceList::FocusOrder() const {
  std::vector<QWidget*> order;
  for (const Line& line : lines_) {
    order.push_back(line.word);
    for (QWidget* button : line.buttons)
      order.push_back(button);
  }
  order.push_back(addFile_);
  if (addWord_ != nullptr) order.push_back(addWord_);
  return order;
}

void SourceList::dragEnterEvent(QDragEnterEvent* event) {
  // Any drag carrying URLs is accepted here, though the drop may still add nothing.
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void SourceList::dropEvent(QDropEvent* event) {
  if (AddDroppedFiles(*event->mimeData())) event->acceptProposedAction();
}

// Only local files count: dropping two web links and one local file adds one line, and a drop with
// none returns false without a rebuild or a notification.
bool SourceList::AddDroppedFiles(const QMimeData& dropped) {
  QStringList words = Words();
  const qsizetype before = words.size();
  for (const QUrl& url : dropped.urls())
    if (url.isLocalFile()) words << url.toLocalFile();
  if (words.size() == before) return false;
  SetWords(words);
  return true;
}

void SourceList::Rebuild(const QStringList& words) {
  for (Line& line : lines_) {
    line.row->hide();
    // Hidden at once so the old and new rows never show together.
    line.row->deleteLater();  // once the events that may still name it are done
  }
  lines_.clear();
  for (int index = 0; index < words.size(); ++index) {
    auto* row = new QWidget(this);
    auto* word = new QComboBox(row);
    word->setEditable(true);
    // Typed text does not join the list of suggestions.
    word->setInsertPolicy(QComboBox::NoInsert);
    word->addItems(options_.suggestions);
    word->setCurrentText(words[index]);
    word->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    word->setAccessibleName(tr("%1, line %2").arg(options_.caption).arg(index + 1));
    auto* problem = new QLabel(row);
    problem->setWordWrap(true);
    problem->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette palette = problem->palette();
    palette.setColor(QPalette::WindowText, kProblemTextColour);
    problem->setPalette(palette);
    problem->setAccessibleName(tr("No problem"));
    problem->hide();
    auto* top = new QHBoxLayout;
    top->addWidget(word, 1);
    std::vector<QWidget*> buttons;
    // `index` is fixed when the row is built, which stays right because every reorder or removal
    // rebuilds all rows; Words() is read at click time so edits typed into other lines are kept.
    // Moving the first line up or the last down returns with nothing changed.
    const auto moveBy = [this, index](int step) {
      QStringList moved = Words();
      if (index + step < 0 || index + step >= moved.size()) return;
      moved.swapItemsAt(index, index + step);
      SetWords(moved);
    };
    if (options_.ordered) {
      QToolButton* up = LineButton(QStringLiteral("▲"), tr("Move up"), row);
      QToolButton* down = LineButton(QStringLiteral("▼"), tr("Move down"), row);
      connect(up, &QToolButton::clicked, this, [moveBy] { moveBy(-1); });
      connect(down, &QToolButton::clicked, this, [moveBy] { moveBy(1); });
      buttons = {up, down};
    }
    QToolButton* remove = LineButton(QStringLiteral("✕"), tr("Remove"), row);
    connect(remove, &QToolButton::clicked, this, [this, index] {
      QStringList rest = Words();
      rest.removeAt(index);
      SetWords(rest);
    });
    buttons.push_back(remove);
    for (QWidget* button : buttons)
      top->addWidget(button);
    auto* rowLayout = new QVBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(0);
    rowLayout->addLayout(top);
    rowLayout->addWidget(problem);
    linesLayout_->addWidget(row);
    // Connected after setCurrentText, so building the rows never fires the callback per line;
    // SetWords notifies once instead.
    connect(word, &QComboBox::currentTextChanged, this, &SourceList::Changed);
    lines_.push_back({row, word, problem, buttons});
  }
}

void SourceList::Changed() {
  // With no callback set, changes go unreported.
  if (changed_) changed_();
}

}  // namespace ombrix::toolbox
