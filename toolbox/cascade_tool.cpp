// Cascaded stages: the gain, noise figure and intercept of a chain of stages in signal order,
// each with its gain, noise figure and OIP3, and each stage's share of the chain's noise.
// Stages are added and removed in a list; the rows follow the count of stages.
#include <QGridLayout>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "calculators/cascade_calculator.h"
#include "toolbox/page_panel.h"
#include "toolbox/tools.h"

namespace ombrix::toolbox {
namespace {

// Settings key, under the page's key, that holds the number of stages, so a restore can rebuild
// that many stages of entries.
constexpr char kCountKey[] = "stages";

// The keys of a stage's entries: its gain, noise figure and OIP3.
QString GainKey(int stage) {
  return QStringLiteral("gain%1").arg(stage + 1);
}
QString FigureKey(int stage) {
  return QStringLiteral("figure%1").arg(stage + 1);
}
QString InterceptKey(int stage) {
  return QStringLiteral("intercept%1").arg(stage + 1);
}

class CascadeTool : public ToolPage {
 public:
  CascadeTool()
      : ToolPage(QStringLiteral("cascade"), ToolTitle(kCascadeTool),
                 tr("The gain, noise figure (Friis) and third-order intercept of a chain of "
                    "stages in signal order, and each stage's share of its noise.")),
        add_(new QPushButton(tr("&Add a stage"), this)) {
    add_->setObjectName(QStringLiteral("addStage"));
    add_->setAccessibleName(tr("Add a stage"));
    AddBlock(add_);  // the list of stages goes above it
    // An amplifier, a lossy mixer and an IF amplifier.
    ShowStages({{QStringLiteral("20"), QStringLiteral("3"), QStringLiteral("30")},
                {QStringLiteral("-10"), QStringLiteral("10"), QStringLiteral("40")},
                {QStringLiteral("30"), QStringLiteral("6"), QStringLiteral("40")}});
    connect(add_, &QPushButton::clicked, this, [this] {
      // Rebuilds from the current texts plus one default stage, then moves the focus to the new
      // gain field and recalculates so the results cover it.
      std::vector<Stage> stages = Stages();
      stages.push_back({QStringLiteral("10"), QStringLiteral("3"), QStringLiteral("30")});
      ShowStages(stages);
      stages_.back()[0]->Field()->setFocus();
      Recalculate();
    });
  }

  void SaveTo(QSettings& settings) const override {
    ToolPage::SaveTo(settings);
    settings.setValue(Key() + '/' + kCountKey, StageCount());
  }

  void RestoreFrom(const QSettings& settings) override {
    // The saved count is held to 1..32, so 40 gives 32 and 0 gives 1; a missing key falls back to
    // the current count, which leaves the stages as they are.
    const int count =
        std::clamp(settings.value(Key() + '/' + kCountKey, StageCount()).toInt(), 1, kMostStages);
    if (count != StageCount()) {
      std::vector<Stage> stages = Stages();
      // resize drops the last stages, or pads with stages of 0 dB gain, 0 dB noise figure and 30
      // dBm OIP3.
      stages.resize(static_cast<std::size_t>(count),
                    {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("30")});
      ShowStages(stages);
    }
    // Runs after the rebuild, so Entries() already lists the lines of every restored stage.
    ToolPage::RestoreFrom(settings);
  }

  // Each stage's entries with its remove button, "Add a stage", then the results.
  std::vector<QWidget*> FocusOrder() const override {
    std::vector<QWidget*> order;
    for (std::size_t stage = 0; stage < stages_.size(); ++stage) {
      for (const auto& line : stages_[stage])
        for (QWidget* widget : line->FocusOrder())
          order.push_back(widget);
      // removes_ runs parallel to stages_, so each stage's remove button follows its entries.
      order.push_back(removes_[stage]);
    }
    order.push_back(add_);
    for (QWidget* widget : Results().FocusOrder())
      order.push_back(widget);
    order.push_back(CopyAllButton());
    return order;
  }

  int StageCount() const { return static_cast<int>(stages_.size()); }

 protected:
  ActionOutcome Calculate(PageFields& fields) override {
    // The panel takes the stage count when the calculation starts.
    Panel panel(*this, fields);
    return CalculateCascade(panel);
  }

  std::vector<EntryLine*> Entries() const override {
    // The stage lines come after the page's fixed entries.
    std::vector<EntryLine*> lines = ToolPage::Entries();
    for (const auto& stage : stages_)
      for (const auto& line : stage)
        lines.push_back(line.get());
    return lines;
  }

 private:
  static constexpr int kMostStages = 32;

  struct Stage {
    QString gain;
    QString figure;
    QString intercept;
  };
  using StageLines = std::array<std::unique_ptr<EntryLine>, 3>;

  // Reads the texts as typed, so a rebuild keeps them.
  std::vector<Stage> Stages() const {
    std::vector<Stage> stages;
    for (const StageLines& lines : stages_)
      stages.push_back({lines[0]->Text(), lines[1]->Text(), lines[2]->Text()});
    return stages;
  }

  std::vector<ResultName> Rows() const {
    std::vector<ResultName> rows;
    // The fixed rows come first, then one share row per stage: with three stages,
    // FirstStageShareRow(true) rows plus three.
    for (int row = 0; row < FirstStageShareRow(true); ++row)
      rows.push_back(ToResultName(CascadeRowName(row)));
    for (int stage = 0; stage < StageCount(); ++stage) {
      rows.push_back({QString::fromStdString(StageShareQuantity(stage)),
                      QString::fromUtf8(kStageShareUnit.data(),
                                        static_cast<qsizetype>(kStageShareUnit.size()))});
    }
    return rows;
  }

  // Builds the list of stages and the rows afresh; the old list goes once its events are done.
  void ShowStages(const std::vector<Stage>& stages) {
    // ShowStages runs from a remove button's click, and that button lives in the old list, so the
    // list is hidden now and deleted later rather than destroyed inside its own signal.
    if (list_ != nullptr) {
      list_->hide();
      list_->deleteLater();
    }
    // Clearing the lines and buttons here lets the loop below number the stages from zero again.
    stages_.clear();
    removes_.clear();
    list_ = new QWidget(this);
    list_->setAccessibleName(tr("Stages"));
    auto* grid = new QGridLayout(list_);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(1);
    grid->setColumnStretch(1, 1);
    for (const Stage& stage : stages) {
      // StageCount() grows with each push, so it equals this stage's position.
      const int index = StageCount();
      // Each stage takes six grid rows, an entry and its problem line three times: stage 1 uses
      // rows 6 to 11, with the noise figure at 8 and the OIP3 at 10.
      const int row = 6 * index;
      const QString number = QString::number(index + 1);
      StageLines lines{
          std::make_unique<EntryLine>(EntrySpec{GainKey(index), tr("Stage %1 gain").arg(number),
                                                QStringLiteral("dB"), stage.gain},
                                      *grid, row, *list_),
          std::make_unique<EntryLine>(
              EntrySpec{FigureKey(index), tr("Stage %1 noise figure").arg(number),
                        QStringLiteral("dB"), stage.figure},
              *grid, row + 2, *list_),
          std::make_unique<EntryLine>(
              EntrySpec{InterceptKey(index), tr("Stage %1 OIP3").arg(number), QStringLiteral("dBm"),
                        stage.intercept},
              *grid, row + 4, *list_)};
      for (const auto& line : lines)
        FollowEdits(*line);
      stages_.push_back(std::move(lines));
      auto* remove = new QToolButton(list_);
      remove->setText(tr("Remove"));
      remove->setAccessibleName(tr("Remove stage %1").arg(number));
      // With a single stage its remove button is disabled, so the button never removes the last
      // stage.
      remove->setEnabled(stages.size() > 1);
      // The index is captured by value; every removal rebuilds the list, so the captured index
      // matches the list the button sits in.
      connect(remove, &QToolButton::clicked, this, [this, index] {
        std::vector<Stage> kept = Stages();
        kept.erase(kept.begin() + index);
        ShowStages(kept);
        Recalculate();
      });
      // The remove button sits in column 3 of the stage's gain row.
      grid->addWidget(remove, row, 3);
      removes_.push_back(remove);
    }
    AddBlock(list_, 0);
    add_->setEnabled(StageCount() < kMostStages);
    // The result rows are rebuilt to match the new stage count.
    SetResults(Rows());
  }

  class Panel : public PagePanel<CascadePanel> {
   public:
    Panel(const CascadeTool& tool, PageFields& fields)
        : PagePanel(fields), stageCount_(tool.StageCount()) {}

    int StageCount() const override { return stageCount_; }
    TextField& GainEntry(int stage) override { return fields_.Entry(GainKey(stage)); }
    TextField& NoiseFigureEntry(int stage) override { return fields_.Entry(FigureKey(stage)); }
    // This page always has an OIP3 entry for each stage.
    bool HasIntercepts() const override { return true; }
    TextField& InterceptEntry(int stage) override { return fields_.Entry(InterceptKey(stage)); }
    TextField& Status() override { return fields_.Status(); }

   private:
    int stageCount_;
  };

  QPushButton* add_;
  QWidget* list_ = nullptr;
  // Owns each stage's three lines, gain, noise figure and OIP3 in that order; the position in the
  // vector is the stage index.
  std::vector<StageLines> stages_;
  std::vector<QToolButton*> removes_;
};

}  // namespace

ToolPage* MakeCascadeTool() {
  return new CascadeTool;
}

}  // namespace ombrix::toolbox
