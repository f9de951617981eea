/*
 * Turns the judgements of one or more scans into coloured label lines. Show deletes the previous
 * labels, then adds one line for each limit verdict of each scan, coloured by its kind, and one
 * more line in its own colour for a scan that has verdicts but whose coverage is incomplete. The
 * words come from the sweeps text functions, joined by two spaces. Show returns the same strings
 * it puts on the labels.
 */
#include "toolbox/verdict_box.h"

#include <QVBoxLayout>

#include "sweeps/scan_texts.h"

namespace ombrix::toolbox {
namespace {

const QColor kPassColour{0, 110, 40};
const QColor kMarginalColour{150, 90, 0};
const QColor kFailColour{176, 0, 32};
const QColor kIncompleteColour{40, 80, 160};  // no verdict: what no limit judged

// A value outside the three named kinds gets the fail colour.
QColor VerdictColour(sweeps::VerdictKind kind) {
  switch (kind) {
    case sweeps::VerdictKind::kPass:
      return kPassColour;
    case sweeps::VerdictKind::kMarginal:
      return kMarginalColour;
    case sweeps::VerdictKind::kFail:
      return kFailColour;
  }
  return kFailColour;
}

// Joins the parts with two spaces; the re-measure part is added only when non-empty, so no double
// gap appears.
QString VerdictText(const sweeps::LimitVerdict& verdict, std::size_t points,
                    const ResultFormat& numbers) {
  const sweeps::VerdictParts parts =
      sweeps::VerdictTexts(verdict, points, numbers, UnitPrefixes::kSi);
  std::string text = parts.limit + "  " + parts.verdict + "  " + parts.judgement;
  if (!parts.remeasure.empty()) text += "  " + parts.remeasure;
  text += "  " + parts.coverage;
  return QString::fromStdString(text);
}

}  // namespace

VerdictBox::VerdictBox(QWidget* parent) : QWidget(parent) {
  // A layout built with this widget as parent becomes its layout, which AddLine reaches through
  // layout().
  new QVBoxLayout(this);
  layout()->setContentsMargins(0, 0, 0, 0);
  setAccessibleName(tr("Verdicts"));
}

QStringList VerdictBox::Show(const std::vector<NamedJudgement>& judged,
                             const ResultFormat& numbers) {
  // deleteLater frees the old labels once control returns to the event loop, and lines_ is cleared
  // at once, so Lines() never hands them out.
  for (QLabel* line : lines_)
    line->deleteLater();
  lines_.clear();
  QStringList texts;
  for (const NamedJudgement& scan : judged) {
    // The scan's name prefixes its lines only when more than one scan is shown: with one scan the
    // lines start with the limit.
    const QString name = judged.size() > 1 ? scan.name + "  " : QString();
    const sweeps::ScanCoverage& coverage = scan.judged.coverage;
    for (const sweeps::LimitVerdict& verdict : scan.judged.verdicts) {
      const QString text = name + VerdictText(verdict, coverage.points, numbers);
      lines_.push_back(AddLine(text, VerdictColour(verdict.kind)));
      texts << text;
    }
    // No coverage line for a scan without verdicts or one whose points were all judged.
    if (scan.judged.verdicts.empty() || coverage.Complete()) continue;
    const sweeps::CoverageParts parts = sweeps::CoverageTexts(coverage, false, UnitPrefixes::kSi);
    const QString text = name + QString::fromStdString(parts.result + "  " + parts.unjudged);
    lines_.push_back(AddLine(text, kIncompleteColour));
    texts << text;
  }
  return texts;
}

QLabel* VerdictBox::AddLine(const QString& text, const QColor& colour) {
  auto* line = new QLabel(text, this);
  line->setAccessibleName(text);
  line->setWordWrap(true);  // a long verdict wraps instead of widening the page
  line->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Without auto-fill the label would not paint the Window colour set below as its background.
  line->setAutoFillBackground(true);
  QPalette palette = line->palette();
  palette.setColor(QPalette::Window, colour);
  palette.setColor(QPalette::WindowText, Qt::white);
  line->setPalette(palette);
  QFont bold = line->font();
  bold.setBold(true);
  line->setFont(bold);
  line->setContentsMargins(6, 2, 6, 2);
  layout()->addWidget(line);
  return line;
}

}  // namespace ombrix::toolbox
