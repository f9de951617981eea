// Adding levels: the total power of uncorrelated signals, each given in any of the 18 units,
// in all 18 units at the reference impedance. Levels are added and removed in a list.
#include <QGridLayout>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <memory>
#include <utility>

#include "arithmetic/level_units.h"
#include "calculators/level_sum_calculator.h"
#include "toolbox/page_panel.h"
#include "toolbox/tools.h"

namespace ombrix::toolbox {
namespace {

// Stored under the page's key as the number of level lines. RestoreFrom reads it before the base
// restore so that the lines exist first.
constexpr char kCountKey[] = "levels";

// Keys count from one, so index 0 gives level1. Panel::LevelEntry looks entries up through this
// same function.
QString LevelKey(int index) {
  return QStringLiteral("level%1").arg(index + 1);
}

class LevelSumTool : public ToolPage {
 public:
  LevelSumTool()
      : ToolPage(QStringLiteral("sum"), ToolTitle(kLevelSumTool),
                 tr("The total power of uncorrelated signals, each in any of the 18 units, in "
                    "all 18 units at the reference impedance.")),
        add_(new QPushButton(tr("&Add a level"), this)) {
    AddEntry({QStringLiteral("impedance"), tr("Reference impedance"), QStringLiteral("Ω"),
              QStringLiteral("50")});
    add_->setObjectName(QStringLiteral("addLevel"));
    add_->setAccessibleName(tr("Add a level"));
    AddBlock(add_);  // the list of levels goes above it
    SetResults(LevelResults(), kLevelResultColumns);
    // The page starts with two levels of 0 dBm.
    ShowLevels({{QStringLiteral("0"), kDbm}, {QStringLiteral("0"), kDbm}});
    connect(add_, &QPushButton::clicked, this, [this] {
      std::vector<Level> levels = Levels();
      // A new line starts at 0 in the last line's unit, or in dBm when there are no lines.
      levels.push_back({QStringLiteral("0"), levels.empty() ? kDbm : levels.back().unit});
      ShowLevels(levels);
      // Focus is set after ShowLevels, because the rebuild replaced every line.
      levels_.back()->Field()->setFocus();
      Recalculate();
    });
  }

  void SaveTo(QSettings& settings) const override {
    ToolPage::SaveTo(settings);
    settings.setValue(Key() + '/' + kCountKey, static_cast<int>(levels_.size()));
  }

  void RestoreFrom(const QSettings& settings) override {
    // Clamps a stored count into 1 to 64, so 100 gives 64 and 0 gives 1. Without a stored count,
    // the current count is kept.
    const int count =
        std::clamp(settings.value(Key() + '/' + kCountKey, LevelCount()).toInt(), 1, kMostLevels);
    if (count != LevelCount()) {
      std::vector<Level> levels = Levels();
      // Existing lines keep their text and unit, added lines start at 0 dBm, and lines past the
      // count are dropped.
      levels.resize(static_cast<std::size_t>(count), {QStringLiteral("0"), kDbm});
      ShowLevels(levels);
    }
    // Runs after the rebuild, so Entries() already lists every levelN line.
    ToolPage::RestoreFrom(settings);
  }

  // The impedance, each level with its remove button, "Add a level", then the results.
  std::vector<QWidget*> FocusOrder() const override {
    std::vector<QWidget*> order = Entry(QStringLiteral("impedance")).FocusOrder();
    for (std::size_t level = 0; level < levels_.size(); ++level) {
      for (QWidget* widget : levels_[level]->FocusOrder())
        order.push_back(widget);
      // Each remove button follows its own level's widgets, as in the row.
      order.push_back(removes_[level]);
    }
    order.push_back(add_);
    for (QWidget* widget : Results().FocusOrder())
      order.push_back(widget);
    order.push_back(CopyAllButton());
    return order;
  }

  int LevelCount() const { return static_cast<int>(levels_.size()); }

 protected:
  ActionOutcome Calculate(PageFields& fields) override {
    Panel panel(*this, fields);
    return CalculateLevelSum(panel);
  }

  std::vector<EntryLine*> Entries() const override {
    // Appends the level lines to the base entries, so any caller of Entries() reaches them too.
    std::vector<EntryLine*> lines = ToolPage::Entries();
    for (const auto& level : levels_)
      lines.push_back(level.get());
    return lines;
  }

 private:
  static constexpr int kMostLevels = 64;

  struct Level {
    QString text;
    int unit;
  };

  std::vector<Level> Levels() const {
    std::vector<Level> levels;
    for (const auto& line : levels_)
      levels.push_back({line->Text(), line->Units()->currentIndex()});
    return levels;
  }

  // Builds the list of levels afresh; the old one goes once its events are done.
  void ShowLevels(const std::vector<Level>& levels) {
    // The old list is hidden now but deleted later, because this can run from the clicked signal
    // of a remove button inside it.
    if (list_ != nullptr) {
      list_->hide();
      list_->deleteLater();
    }
    levels_.clear();
    removes_.clear();
    list_ = new QWidget(this);
    list_->setAccessibleName(tr("Levels"));
    auto* grid = new QGridLayout(list_);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(1);
    grid->setColumnStretch(1, 1);
    for (const Level& level : levels) {
      // The index comes from the count built so far, so lines are numbered 0, 1, 2 in order.
      const int index = LevelCount();
      levels_.push_back(std::make_unique<EntryLine>(
          EntrySpec{LevelKey(index), tr("Level %1").arg(index + 1), {}, level.text},
          LevelUnitList(), level.unit, *grid, 2 * index, *list_));
      FollowEdits(*levels_.back());
      auto* remove = new QToolButton(list_);
      remove->setText(tr("Remove"));
      remove->setAccessibleName(tr("Remove level %1").arg(index + 1));
      // When only one level is shown, its remove button is disabled, so removing cannot empty the
      // list.
      remove->setEnabled(levels.size() > 1);
      // index is captured by value. The rebuild renumbers the rest, so after removing level2,
      // level3 becomes level2.
      connect(remove, &QToolButton::clicked, this, [this, index] {
        std::vector<Level> kept = Levels();
        kept.erase(kept.begin() + index);
        ShowLevels(kept);
        Recalculate();
      });
      grid->addWidget(remove, 2 * index, 3);
      removes_.push_back(remove);
    }
    AddBlock(list_, 0);
    // Add is disabled once kMostLevels lines exist.
    add_->setEnabled(LevelCount() < kMostLevels);
    // The focus order is rebuilt, since the widgets it held were just replaced.
    FocusOrderChanged();
  }

  class Panel : public PagePanel<LevelSumPanel> {
   public:
    // The units are copied from the combo boxes once, at construction, while the level texts are
    // still read through fields_ by key.
    Panel(LevelSumTool& tool, PageFields& fields) : PagePanel(fields) {
      for (const auto& level : tool.levels_)
        units_.push_back(level->Units()->currentIndex());
    }

    int LevelCount() const override { return static_cast<int>(units_.size()); }
    // An index past the copied units throws std::out_of_range through at().
    int LevelUnit(int index) const override { return units_.at(static_cast<std::size_t>(index)); }
    TextField& LevelEntry(int index) override { return fields_.Entry(LevelKey(index)); }
    TextField& ImpedanceEntry() override { return fields_.Entry(QStringLiteral("impedance")); }
    TextField& Status() override { return fields_.Status(); }

   private:
    std::vector<int> units_;
  };

  QPushButton* add_;
  QWidget* list_ = nullptr;
  std::vector<std::unique_ptr<EntryLine>> levels_;
  std::vector<QToolButton*> removes_;
};

}  // namespace

ToolPage* MakeLevelSumTool() {
  return new LevelSumTool;
}

}  // namespace ombrix::toolbox
