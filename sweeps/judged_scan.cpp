/*
 * Walks the scan's points once in order, giving each to the ScanJudgement and appending its chart
 * point; verdicts, coverage and peaks are then taken from the judgement that saw every point.
 */
#include "sweeps/judged_scan.h"

#include "sweeps/scan_chart.h"

namespace ombrix::sweeps {

JudgedScan JudgeScan(const EmissionScan& scan, double requiredMargin, std::size_t peakCount,
                     double peakWidthPercent) {
  JudgedScan judged;
  ScanJudgement judgement(scan, requiredMargin);
  judged.trace.reserve(scan.PointCount());
  ScanPoint point;
  for (std::size_t index = 0; index < scan.PointCount(); ++index) {
    scan.Evaluate(index, point);
    judgement.Add(point);
    judged.trace.push_back(TracePoint(point));
    // The post-increment tests the count before this point, so every point without a level is
    // counted but only the first one's reason is kept.
    if (!point.failure.empty() && judged.pointsWithoutLevel++ == 0)
      judged.firstFailure = point.failure;
  }
  judged.verdicts = judgement.Verdicts();
  judged.coverage = judgement.Coverage();
  judged.peaks = FindPeaks(scan, judgement, peakCount, peakWidthPercent);
  return judged;
}

}  // namespace ombrix::sweeps
