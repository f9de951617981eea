// What a scan's points say against its limits, gathered as they go by: per limit the verdict
// with the worst margin and the points its range holds; which points no limit holds; and the
// peaks, the points of smallest margin each the smallest within a frequency window around it.
//
//   margins 5, 2 and −1 dB, required 3 dB:  FAIL, worst −1 dB
//   margins 5 and 2 dB, required 3 dB:      MARGINAL, worst 2 dB
//   4,001 points from 30 MHz to 1 GHz against a limit up to 30 MHz:  the limit judged 1 point,
//   and 4,000 points from the next one up to 1 GHz were judged by no limit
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

// The frequencies from a run of neighbouring points' first to its last.
struct FrequencyRun {
  long double low = 0;
  long double high = 0;
};

struct LimitVerdict {
  std::string limit;
  VerdictKind kind = VerdictKind::kPass;
  std::optional<double> worstMargin;  // none where no point has a level under the limit
  long double frequency = 0;          // where the worst margin is
  // Where a point falls short of the required margin measured with a detector that reads
  // higher than the limit's, the limit's detector to measure it again with: the verdict is
  // not conclusive until then.
  std::optional<Detector> remeasureWith;
  std::size_t judgedPoints = 0;  // those with a margin: in the limit's range, with a level
  FrequencyRun judgedBand;       // from the first of them to the last
};

// How much of a scan its limits judged: a point is judged where some limit's range holds it
// and it has a level to judge, a margin.
struct ScanCoverage {
  std::size_t points = 0;
  std::size_t judged = 0;
  std::vector<FrequencyRun> unjudged;  // the runs of neighbouring points no limit holds

  bool Complete() const { return judged == points; }
};

class ScanJudgement {
 public:
  ScanJudgement(const EmissionScan& scan, double requiredMargin);

  // Takes every point of the scan once, in order.
  void Add(const ScanPoint& point);

  std::vector<LimitVerdict> Verdicts() const { return verdicts_; }
  const ScanCoverage& Coverage() const { return coverage_; }

  // The indexes of at most `count` peaks, smallest margin first: points whose margin against
  // the first limit (without limits, whose negated level) is the smallest of every point within
  // ±widthPercent % of their frequency, the first of equals. A level of −∞ is never a peak.
  std::vector<std::size_t> Peaks(std::size_t count, double widthPercent) const;

  // The detector to measure a point again with against a limit, as in LimitVerdict.
  std::optional<Detector> RemeasureWith(std::size_t limit, const ScanPoint& point) const;

 private:
  // Counts the point as judged by the limits that give it a margin, or by none.
  void Cover(const ScanPoint& point);

  const EmissionScan& scan_;
  double requiredMargin_;
  std::vector<LimitVerdict> verdicts_;
  ScanCoverage coverage_;
  bool lastJudged_ = true;        // whether the point taken last was judged
  std::vector<double> peakKeys_;  // per point; NaN where it has none or it is infinite
};

}  // namespace ombrix::sweeps
