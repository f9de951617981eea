// What a scan's points say against its limits, gathered as they go by: per limit the verdict
// with the worst margin, and the peaks, the points of smallest margin each the smallest
// within a frequency window around it.
//
//   margins 5, 2 and −1 dB, required 3 dB:  FAIL, worst −1 dB
//   margins 5 and 2 dB, required 3 dB:      MARGINAL, worst 2 dB
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sweeps/emission_scan.h"

namespace ombrix::sweeps {

enum class VerdictKind { kPass, kMarginal, kFail };
std::string_view VerdictName(VerdictKind kind);  // "PASS", "MARGINAL", "FAIL"

struct LimitVerdict {
  std::string limit;
  VerdictKind kind = VerdictKind::kPass;
  std::optional<double> worstMargin;  // none where no point has a level under the limit
  long double frequency = 0;          // where the worst margin is
  // Where a point falls short of the required margin measured with a detector that reads
  // higher than the limit's, the limit's detector to measure it again with: the verdict is
  // not conclusive until then.
  std::optional<Detector> remeasureWith;
};

class ScanJudgement {
 public:
  ScanJudgement(const EmissionScan& scan, double requiredMargin);

  // Takes every point of the scan once, in order.
  void Add(const ScanPoint& point);

  std::vector<LimitVerdict> Verdicts() const { return verdicts_; }

  // The indexes of at most `count` peaks, smallest margin first: points whose margin against
  // the first limit (without limits, whose negated level) is the smallest of every point within
  // ±widthPercent % of their frequency, the first of equals. A level of −∞ is never a peak.
  std::vector<std::size_t> Peaks(std::size_t count, double widthPercent) const;

  // The detector to measure a point again with against a limit, as in LimitVerdict.
  std::optional<Detector> RemeasureWith(std::size_t limit, const ScanPoint& point) const;

 private:
  const EmissionScan& scan_;
  double requiredMargin_;
  std::vector<LimitVerdict> verdicts_;
  std::vector<double> peakKeys_;  // per point; NaN where it has none or it is infinite
};

}  // namespace ombrix::sweeps
