/*
 * Keeps the open files in `files_` and rebuilds every line of the widget from it after each
 * change. Open and ReadChanged put in placeholders marked `reading` with a fresh serial;
 * ReadWaiting hands the worker only the serials not yet requested; Take then replaces each
 * placeholder whose serial still matches and tells the change listener. A file closed or marked
 * again meanwhile no longer has a matching serial, so the late result for it is dropped.
 */
#include "toolbox/network_file_list.h"

#include <QGridLayout>
#include <QPalette>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "toolbox/entry_line.h"
#include "toolbox/trace_colours.h"

namespace ombrix::toolbox {
namespace {

// Only the text's colour is changed, through the palette's WindowText role; the background stays
// the style's.
QLabel* ColouredLabel(const QString& text, const QColor& colour, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  return label;
}

}  // namespace

// The vertical layout with zero margins is the list's own, refilled by ShowFiles with one line per
// file.
NetworkFileList::NetworkFileList(QWidget* parent)
    : QWidget(parent),
      reading_(std::make_unique<BackgroundRunner>(this, BackgroundRunner::Results::kEach)) {
  setAccessibleName(tr("Open files"));
  new QVBoxLayout(this);
  layout()->setContentsMargins(0, 0, 0, 0);
}

// Each path gets a new serial even if it is already open, so one file may be listed twice; all
// lines show as reading before any read starts.
void NetworkFileList::Open(const QStringList& paths) {
  for (const QString& path : paths) {
    NetworkFile file;
    file.path = path;
    file.reading = true;
    file.serial = ++serials_;
    files_.push_back(std::move(file));
  }
  ShowFiles();
  ReadWaiting();
}

// Later indices shift down by one; ShowFiles rebuilds the lines, so every Close button is given
// its new index.
void NetworkFileList::Close(std::size_t index) {
  if (index >= files_.size()) return;  // a button of a line already gone
  files_.erase(files_.begin() + static_cast<std::ptrdiff_t>(index));
  ShowFiles();
  if (changed_) changed_();
}

// A file still being read is skipped, since its stamp is only taken when its read is done.
bool NetworkFileList::ReadChanged() {
  bool changed = false;
  for (NetworkFile& file : files_) {
    if (file.reading || !ChangedOnDisk(file)) continue;
    NetworkFile again;
    again.path = file.path;
    again.readAgain = true;
    again.reading = true;
    again.serial = ++serials_;
    // The placeholder replaces the whole entry, dropping its data, problem and sweep, and its new
    // serial marks it as waiting for a fresh read.
    file = std::move(again);
    changed = true;
  }
  if (!changed) return false;
  ShowFiles();
  ReadWaiting();
  return true;
}

void NetworkFileList::ShowParameters(const std::vector<sweeps::Parameter>& shown) {
  for (NetworkFile& file : files_)
    file.ShowParameters(shown);
}

// A file that was not read counts as 0 ports, so an empty list, or one where every read failed,
// still gives 2.
int NetworkFileList::Ports() const {
  int ports = 2;
  for (const NetworkFile& file : files_)
    ports = std::max(ports, file.Ports());
  return ports;
}

std::vector<QWidget*> NetworkFileList::FocusOrder() const {
  return closeButtons_;
}

// Collects the waiting files with a serial above requestedUpTo_, then raises requestedUpTo_ to the
// last serial issued. Serials only grow, so the next call skips these files and picks up only
// placeholders made after this one.
void NetworkFileList::ReadWaiting() {
  std::vector<std::pair<int, QString>> waiting;
  for (const NetworkFile& file : files_)
    if (file.reading && file.serial > requestedUpTo_) waiting.emplace_back(file.serial, file.path);
  requestedUpTo_ = serials_;
  if (waiting.empty()) return;  // each waits for a read asked already
  // The outer lambda reads the files one by one on the runner. The inner lambda it returns carries
  // the results to Take.
  reading_->Run([this, waiting = std::move(waiting)] {
    std::vector<NetworkFile> read;
    for (const auto& [serial, path] : waiting) {
      read.push_back(ReadNetworkFile(path));
      // The reader does not know the serial. It is put back so that Take can match the result to
      // its placeholder.
      read.back().serial = serial;
    }
    return [this, read = std::move(read)]() mutable { Take(std::move(read)); };
  });
}

void NetworkFileList::Take(std::vector<NetworkFile> read) {
  for (NetworkFile& done : read) {
    // Matching is by serial, not by path or index: the same path may be open twice, and indices
    // move when files are closed.
    const auto file = std::find_if(files_.begin(), files_.end(), [&](const NetworkFile& open) {
      return open.reading && open.serial == done.serial;
    });
    if (file == files_.end()) continue;  // closed, or changed again, meanwhile
    // A fresh read result has readAgain false. The placeholder's flag is kept so the note still
    // says the file was read again.
    done.readAgain = file->readAgain;
    *file = std::move(done);
  }
  ShowFiles();
  if (changed_) changed_();
}

void NetworkFileList::ShowFiles() {
  // Later: the Close button that asked for this is still in its click.
  while (QLayoutItem* item = layout()->takeAt(0)) {
    item->widget()->hide();
    item->widget()->deleteLater();
    delete item;
  }
  notes_.clear();
  closeButtons_.clear();
  for (std::size_t index = 0; index < files_.size(); ++index) {
    const NetworkFile& file = files_[index];
    auto* line = new QWidget(this);
    auto* row = new QGridLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    // The square in the file's colour, the name in the text's, which reads on any background.
    QLabel* square = ColouredLabel(QStringLiteral("■"), DistinctColour(index), line);
    square->setAccessibleName(tr("Colour of %1").arg(file.Name()));
    auto* name = new QLabel(file.Name(), line);
    name->setToolTip(file.path);
    name->setAccessibleName(tr("File %1").arg(file.Name()));
    auto* close = new QToolButton(line);
    close->setText(tr("Close"));
    close->setAccessibleName(tr("Close %1").arg(file.Name()));
    // The index is captured by value. It stays correct because every change to files_ rebuilds all
    // the lines.
    connect(close, &QToolButton::clicked, this, [this, index] { Close(index); });
    QLabel* note = ColouredLabel(file.Note(), kProblemTextColour, line);
    note->setWordWrap(true);
    note->setAccessibleName(tr("Why %1 cannot be read").arg(file.Name()));
    // A file read without trouble and not read again has an empty note, so its line shows no empty
    // second row.
    note->setVisible(!note->text().isEmpty());
    row->addWidget(square, 0, 0);
    row->addWidget(name, 0, 1);
    row->addWidget(close, 0, 2);
    row->addWidget(note, 1, 1, 1, 2);
    row->setColumnStretch(1, 1);
    layout()->addWidget(line);
    // notes_ and closeButtons_ are filled in file order, so Note(index) and FocusOrder follow the
    // list.
    notes_.push_back(note);
    closeButtons_.push_back(close);
  }
}

}  // namespace ombrix::toolbox
