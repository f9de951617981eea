// A list of the files and words a page reads, one line each: the word in a field (a file's
// path, a number, a built-in name), buttons to move it up or down and to remove it, and under
// it the reason it could not be read. Files are added by a file dialog or dropped onto the
// list; a word is added by its button.
//
//   "antenna.csv"   ▲ ▼ ✕
//   antenna.csv:4: the frequencies must increase
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <vector>

namespace ombrix::toolbox {

class SourceList : public QWidget {
 public:
  struct Options {
    QString caption;          // "Scans"
    QString addFileCaption;   // "Add a scan file…"
    QString fileDialogTitle;  // "Choose scan files"
    QString addWordCaption;   // "Add a constant"; none: no such button
    QString newWord;          // the word that button adds
    QStringList suggestions;  // the words a line offers to choose from, such as built-in names
    bool ordered = false;     // whether lines move up and down
  };

  SourceList(Options options, QWidget* parent = nullptr);

  QStringList Words() const;
  void SetWords(const QStringList& words);
  void AddWord(const QString& word);
  // Adds the local files among dropped data; false where it holds none.
  bool AddDroppedFiles(const QMimeData& dropped);
  int Count() const { return static_cast<int>(lines_.size()); }

  // Shows why the line's word could not be read, or nothing for an empty text.
  void ShowProblem(int line, const QString& why);
  QString Problem(int line) const;

  // Called after every change of the words.
  void SetChangeListener(std::function<void()> listener) { changed_ = std::move(listener); }

  QPushButton* AddFileButton() const { return addFile_; }
  std::vector<QWidget*> FocusOrder() const;

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  struct Line {
    QWidget* row;
    QComboBox* word;
    QLabel* problem;
    std::vector<QWidget*> buttons;
  };

  void Rebuild(const QStringList& words);
  void Changed();

  Options options_;
  QVBoxLayout* linesLayout_;
  std::vector<Line> lines_;
  QPushButton* addFile_;
  QPushButton* addWord_ = nullptr;
  std::function<void()> changed_;
};

}  // namespace ombrix::toolbox
