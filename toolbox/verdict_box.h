// The scan page's verdicts: a line per scan and limit, white on the verdict's colour, its
// words joined as `ombrix scan` writes them (sweeps/scan_texts.h), the scan's name first
// where the page judges several; and a line in a colour of its own where no limit judges
// some of a scan's points: INCOMPLETE, the page's judgement of that scan is no PASS.
//
//   "cispr32-b-conducted-qp  FAIL  worst margin -5.000 dB at 500 kHz  re-measure with QP
//    judged 3 of 3 points, 150 kHz to 500 kHz"
#pragma once

#include <QColor>
#include <QLabel>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "arithmetic/number_text.h"
#include "toolbox/scan_evaluation.h"

namespace ombrix::toolbox {

class VerdictBox : public QWidget {
 public:
  explicit VerdictBox(QWidget* parent);

  // Replaces the lines by those of the judged scans; their texts, each a line's accessible
  // name too.
  QStringList Show(const std::vector<NamedJudgement>& judged, const ResultFormat& numbers);
  const std::vector<QLabel*>& Lines() const { return lines_; }

 private:
  QLabel* AddLine(const QString& text, const QColor& colour);

  std::vector<QLabel*> lines_;
};

}  // namespace ombrix::toolbox
