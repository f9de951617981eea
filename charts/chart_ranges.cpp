/*
 * Derives the axes' default spans from the chart's data: frequencies first, then values only
 * between those frequencies. ValueRange therefore takes the range that FrequencyRange or a view
 * gave. Unusable frequencies and non-finite values never widen a range.
 */
#include "charts/chart_ranges.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace ombrix::charts {
namespace {

constexpr double kValueHeadroom = 0.05;  // of the values' range, above the greatest

// An empty chart shows these frequencies; one of a single frequency the decade around it.
constexpr double kEmptyLowest = 1e6;
constexpr double kEmptyHighest = 1e9;
constexpr double kLeastFrequency = 1e-100;
constexpr double kGreatestFrequency = 1e100;

// Returns nothing when no line considered has a usable frequency; the span then still runs from
// plus to minus infinity.
std::optional<ChartRange> FrequencySpan(const LogFrequencyChart& chart, bool tracesOnly) {
  ChartRange span{std::numeric_limits<double>::infinity(),
                  -std::numeric_limits<double>::infinity()};
  for (const ChartLine& line : chart.lines) {
    if (tracesOnly && line.role != LineRole::kTrace) continue;
    for (const ChartPoint& point : line.points) {
      if (!UsableFrequency(point.frequency)) continue;
      span.low = std::min(span.low, point.frequency);
      span.high = std::max(span.high, point.frequency);
    }
  }
  if (span.low > span.high) return std::nullopt;
  return span;
}

}  // namespace

bool UsableFrequency(double frequency) {
  return frequency >= kLeastFrequency && frequency <= kGreatestFrequency;
}

ChartRange FrequencyRange(const LogFrequencyChart& chart) {
  std::optional<ChartRange> span = FrequencySpan(chart, true);
  if (!span) span = FrequencySpan(chart, false);
  if (!span) return {kEmptyLowest, kEmptyHighest};
  // A single frequency gets half a decade on either side: 100 MHz gives about 31.6 to 316 MHz.
  if (span->low == span->high) return {span->low / std::sqrt(10.0), span->high * std::sqrt(10.0)};
  return *span;
}

ChartRange ValueRange(const LogFrequencyChart& chart, const ChartRange& frequencies) {
  ChartRange values{std::numeric_limits<double>::infinity(),
                    -std::numeric_limits<double>::infinity()};
  const auto take = [&values](double value) {
    if (!std::isfinite(value)) return;
    values.low = std::min(values.low, value);
    values.high = std::max(values.high, value);
  };
  const auto inside = [&frequencies](double frequency) {
    // A tolerance of one part in a billion keeps points that lie at an end from being lost to
    // rounding.
    return frequency >= frequencies.low * (1 - 1e-9) && frequency <= frequencies.high * (1 + 1e-9);
  };
  for (const ChartLine& line : chart.lines) {
    for (std::size_t k = 0; k < line.points.size(); ++k) {
      const ChartPoint& point = line.points[k];
      if (inside(point.frequency)) take(point.value);
      // Limits and margin lines also add their value where a segment crosses an axis end,
      // interpolated linearly over log10 of frequency. Example: for a segment from 30 MHz at 40 to
      // 300 MHz at 50, an end at 100 MHz gives a share of about 0.52 and a value of about 45.2.
      if (line.role == LineRole::kTrace || k == 0) continue;
      const ChartPoint& before = line.points[k - 1];
      if (!UsableFrequency(before.frequency) || !UsableFrequency(point.frequency)) continue;
      for (const double end : {frequencies.low, frequencies.high}) {
        if (!(before.frequency < end && end < point.frequency)) continue;
        const double share =
            std::log10(end / before.frequency) / std::log10(point.frequency / before.frequency);
        take(before.value + share * (point.value - before.value));
      }
    }
  }
  for (const ChartMarker& marker : chart.markers)
    if (inside(marker.frequency)) take(marker.value);
  // With no finite value in range, both ends are 0.
  if (values.low > values.high) return {0, 0};
  // Headroom goes only above: values from 30 to 50 become 30 to 51.
  values.high += kValueHeadroom * (values.high - values.low);
  return values;
}

}  // namespace ombrix::charts
