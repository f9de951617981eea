// The peaks of a judged scan as a report lists them: numbered from 1, each with its point and,
// against the first limit, the detector to measure it again with.
//
//   a peak scan 2 dB under a quasi-peak limit at 96 MHz:  {1, point at 96 MHz, QP}
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "sweeps/scan_judgement.h"

namespace ombrix::sweeps {

struct ScanPeak {
  int number;
  ScanPoint point;
  std::optional<Detector> remeasureWith;
};

// At most `count` peaks within ±widthPercent % of their frequency (ScanJudgement::Peaks),
// smallest margin first, once the judgement has taken every point.
std::vector<ScanPeak> FindPeaks(const EmissionScan& scan, const ScanJudgement& judgement,
                                std::size_t count, double widthPercent);

}  // namespace ombrix::sweeps
