/*
 * ScanJudgement takes the scan's points in order through Add, which lets Cover count each point as
 * judged or not and then lowers each limit's worst margin. Add also records one peak key per point
 * for Peaks, which slides a frequency window over those keys afterwards. Verdicts share their
 * indexes with the settings' limits and each point's margins.
 */
#include "sweeps/scan_judgement.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

namespace ombrix::sweeps {

std::string_view VerdictName(VerdictKind kind) {
  switch (kind) {
    case VerdictKind::kPass:
      return "PASS";
    case VerdictKind::kMarginal:
      return "MARGINAL";
    case VerdictKind::kFail:
      // kFail, and any value outside the enumeration, reads "FAIL".
      break;
  }
  return "FAIL";
}

ScanJudgement::ScanJudgement(const EmissionScan& scan, double requiredMargin)
    : scan_(scan), requiredMargin_(requiredMargin) {
  for (const LimitLine& limit : scan.Settings().limits) {
    LimitVerdict verdict;
    verdict.limit = limit.breakpoints.name;
    verdicts_.push_back(std::move(verdict));
  }
  peakKeys_.reserve(scan.PointCount());
}

std::optional<Detector> ScanJudgement::RemeasureWith(std::size_t limit,
                                                     const ScanPoint& point) const {
  const std::optional<double>& margin = point.margins[limit];
  if (!margin || *margin >= requiredMargin_) return std::nullopt;
  return scan_.RemeasureWith(limit, point.frequency);
}

void ScanJudgement::Cover(const ScanPoint& point) {
  bool judged = false;
  for (std::size_t i = 0; i < verdicts_.size(); ++i) {
    if (!point.margins[i]) continue;  // outside the limit's range, or the point has no level
    judged = true;
    LimitVerdict& verdict = verdicts_[i];
    // The first judged point sets the band's low end and each judged point its high end.
    if (verdict.judgedPoints++ == 0) verdict.judgedBand.low = point.frequency;
    verdict.judgedBand.high = point.frequency;
  }
  ++coverage_.points;
  if (judged) {
    ++coverage_.judged;
  } else if (lastJudged_) {
    coverage_.unjudged.push_back({point.frequency, point.frequency});
  } else {
    coverage_.unjudged.back().high = point.frequency;
  }
  lastJudged_ = judged;
}

void ScanJudgement::Add(const ScanPoint& point) {
  Cover(point);
  for (std::size_t i = 0; i < verdicts_.size(); ++i) {
    const std::optional<double>& margin = point.margins[i];
    if (!margin) continue;
    LimitVerdict& verdict = verdicts_[i];
    // The kind changes only with a new worst margin: with 3 dB required, 2 dB is MARGINAL, −1 dB
    // FAIL, and a later 2 dB leaves FAIL.
    if (!verdict.worstMargin || *margin < *verdict.worstMargin) {
      verdict.worstMargin = *margin;
      verdict.frequency = point.frequency;
      verdict.kind = *margin < 0                 ? VerdictKind::kFail
                     : *margin < requiredMargin_ ? VerdictKind::kMarginal
                                                 : VerdictKind::kPass;
    }
    // The first detector RemeasureWith gives for this limit stays; later points do not replace it.
    if (!verdict.remeasureWith) verdict.remeasureWith = RemeasureWith(i, point);
  }
  constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
  // Without limits a higher level gives a smaller key, so peaks are the highest levels.
  const double key = verdicts_.empty() ? (point.level ? -*point.level : kNone)
                                       : point.margins.front().value_or(kNone);
  peakKeys_.push_back(std::isfinite(key) ? key : kNone);  // a level of −∞ is no peak
}

std::vector<std::size_t> ScanJudgement::Peaks(std::size_t count, double widthPercent) const {
  const std::vector<long double>& frequencies = scan_.Scan().frequencies;
  const long double share = widthPercent / 100.0L;
  std::vector<std::size_t> candidates;
  // The window's points in order of index with rising keys: its front is the window's
  // smallest key, the first of equals.
  std::deque<std::size_t> rising;
  std::size_t next = 0;
  for (std::size_t point = 0; point < peakKeys_.size(); ++point) {
    if (std::isnan(peakKeys_[point])) continue;
    // At 100 MHz with widthPercent 1 the window runs from 99 to 101 MHz; frequencies must rise
    // with the index.
    const long double low = frequencies[point] * (1 - share);
    const long double high = frequencies[point] * (1 + share);
    for (; next < peakKeys_.size() && frequencies[next] <= high; ++next) {
      if (std::isnan(peakKeys_[next])) continue;
      // Only a strictly greater key is dropped, so of equal keys the earlier stays ahead.
      while (!rising.empty() && peakKeys_[rising.back()] > peakKeys_[next])
        rising.pop_back();
      rising.push_back(next);
    }
    // The deque cannot empty here: the current point was pushed, and any point that popped it has
    // a smaller key and a frequency no lower.
    while (frequencies[rising.front()] < low)
      rising.pop_front();
    if (rising.front() == point) candidates.push_back(point);
  }
  const auto smallerKey = [&](std::size_t a, std::size_t b) {
    return peakKeys_[a] < peakKeys_[b] || (peakKeys_[a] == peakKeys_[b] && a < b);
  };
  const std::size_t kept = std::min(count, candidates.size());
  // Only the kept candidates are sorted, by key and then by index.
  std::ranges::partial_sort(candidates, candidates.begin() + static_cast<std::ptrdiff_t>(kept),
                            smallerKey);
  candidates.resize(kept);
  return candidates;
}

}  // namespace ombrix::sweeps
