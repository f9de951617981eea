/*
 * Turns the indexes ScanJudgement::Peaks picks into peaks numbered from 1, evaluating each point
 * afresh and, where the scan has limits, taking the first limit's detector to measure again with.
 */
#include "sweeps/scan_peaks.h"

namespace ombrix::sweeps {

std::vector<ScanPeak> FindPeaks(const EmissionScan& scan, const ScanJudgement& judgement,
                                std::size_t count, double widthPercent) {
  std::vector<ScanPeak> peaks;
  for (const std::size_t index : judgement.Peaks(count, widthPercent)) {
    ScanPeak peak{static_cast<int>(peaks.size()) + 1, {}, std::nullopt};
    scan.Evaluate(index, peak.point);
    if (!peak.point.margins.empty()) peak.remeasureWith = judgement.RemeasureWith(0, peak.point);
    peaks.push_back(std::move(peak));
  }
  return peaks;
}

}  // namespace ombrix::sweeps
