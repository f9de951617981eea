// What every tool of the toolbox is: a page with its entries, its results, a "Copy all"
// button and, for the reflection tools, a Smith chart. The results follow every change of an
// entry: the tool's calculator runs over the page, an entry that is not a number is marked
// with the reason under it, and whatever ends a calculation early leaves the results empty.
#pragma once

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "calculators/action_outcome.h"
#include "toolbox/entry_line.h"
#include "toolbox/result_table.h"
#include "toolbox/smith_chart.h"

namespace ombrix::toolbox {

class PageFields;

// A list to choose from without an entry: "Given as" VSWR or reflection coefficient.
struct ChoiceLine {
  QString key;
  QLabel* caption;
  QComboBox* list;
};

class ToolPage : public QWidget {
 public:
  static constexpr int kDefaultDigits = 4;

  // `key` names the tool in the settings file.
  ToolPage(QString key, const QString& title, const QString& summary, QWidget* parent = nullptr);

  const QString& Key() const { return key_; }
  QString Title() const { return title_->text(); }

  // Runs the tool's calculator over the page with results of `digits` significant digits.
  // Until the first call the page shows no results and does not follow its entries, so that
  // building and restoring it computes nothing.
  void SetDigits(int digits);
  void Recalculate();

  EntryLine& Entry(const QString& key) const;
  QComboBox* Choice(const QString& key) const;
  ResultTable& Results() const { return *results_; }
  SmithChart* Chart() const { return chart_; }  // none for tools without one
  QPushButton* CopyAllButton() const { return copyAll_; }
  QLabel* Status() const { return status_; }

  // Every entry and choice, then every result, one a line: name, number or text, unit,
  // separated by tabs.
  QString CopyAllText() const;

  virtual void SaveTo(QSettings& settings) const;
  virtual void RestoreFrom(const QSettings& settings);

  // The controls that take the keyboard focus, in reading order, and whom to tell when the
  // tool has changed them.
  virtual std::vector<QWidget*> FocusOrder() const;
  void SetFocusOrderListener(std::function<void()> listener) {
    focusOrderListener_ = std::move(listener);
  }

 protected:
  // Runs the tool's calculator over the page's fields; its outcome says how the run ended.
  virtual ActionOutcome Calculate(PageFields& fields) = 0;
  // After each calculation, for tools that show more than their result rows.
  virtual void ShowExtras() {}
  // Before each calculation, for tools whose rows follow their choices or entries: sets the
  // rows the calculation is about to write, with SetResults where they have changed.
  virtual void ArrangeResults() {}

  // The entries of the page in reading order; tools that add and remove entries keep their
  // own.
  virtual std::vector<EntryLine*> Entries() const;

  EntryLine& AddEntry(const EntrySpec& spec);
  EntryLine& AddEntry(const EntrySpec& spec, const QStringList& units, int exampleUnit);
  QComboBox& AddChoice(const QString& key, const QString& caption, const QStringList& items,
                       int example);
  // Places a block of the tool's own below the entries, such as a list of entries: at
  // `position` among the blocks, or after them.
  void AddBlock(QWidget* block, int position = -1);
  // Places a column of the tool's own beside the entries and results, `stretch` parts wide
  // against their 3: a chart with what it shows, in sight without scrolling past the entries.
  void AddSideColumn(QWidget* column, int stretch);
  // Shows the result rows; rows shown before are replaced.
  void SetResults(const std::vector<ResultName>& rows, int columns = 1);
  // Moves the results, and those SetResults shows from then on, into `slot`: for a page whose
  // results belong beside its charts rather than under its entries.
  void PlaceResultsIn(QBoxLayout* slot);
  void AddChart();
  // Runs Recalculate whenever the user edits `line`.
  void FollowEdits(EntryLine& line);
  // Asks where to save a chart, as SVG or PNG: the name chosen, given the format's extension
  // where it has none, or nothing where the dialog was cancelled.
  std::optional<QString> AskChartFile(const QString& title, const QString& suggestedName);
  void FocusOrderChanged() const {
    if (focusOrderListener_) focusOrderListener_();
  }

 private:
  void SaveChart();

  QString key_;
  int digits_ = kDefaultDigits;
  bool live_ = false;
  QLabel* title_;
  QGridLayout* entryGrid_;
  int nextGridRow_ = 0;
  QVBoxLayout* blocks_;
  QBoxLayout* resultsSlot_;
  QHBoxLayout* body_;
  std::vector<std::unique_ptr<EntryLine>> entries_;
  std::vector<ChoiceLine> choices_;
  QLabel* status_;
  ResultTable* results_ = nullptr;
  QPushButton* copyAll_;
  SmithChart* chart_ = nullptr;
  QPushButton* saveChart_ = nullptr;
  std::function<void()> focusOrderListener_;
};

}  // namespace ombrix::toolbox
