/*
 * Judges an emission scan point by point. Make first checks that every correction table covers
 * each scan frequency and that each limit overlaps the scan without needing a detector that reads
 * higher than the scan's. Only then does the private constructor store log10 of every table and
 * limit frequency, plus the distance correction. Evaluate fills a ScanPoint: CorrectionAt sums the
 * corrections, LevelAt converts the reading to dBµV and adds them, and each limit gives a value
 * and a margin. A FloatingPointError becomes the point's failure text instead of escaping.
 */
#include "sweeps/emission_scan.h"

#include <algorithm>

#include "arithmetic/float_model.h"
#include "arithmetic/level_conversion.h"
#include "arithmetic/log_frequency.h"
#include "arithmetic/number_text.h"

namespace ombrix::sweeps {
namespace {

std::string HertzText(long double frequency) {
  return PlainNumberText(frequency) + " Hz";
}

std::string RangeText(const FrequencyTable& table) {
  return HertzText(table.frequencies.front()) + " to " + HertzText(table.frequencies.back());
}

// The logs stay index-aligned with the frequencies, which TableValue relies on when it reads
// logs[at] and logs[above].
std::vector<long double> LogsOf(const std::vector<long double>& frequencies) {
  std::vector<long double> logs;
  logs.reserve(frequencies.size());
  for (const long double frequency : frequencies)
    logs.push_back(Log10(frequency));
  return logs;
}

// The table's value at a frequency, on a straight line over log frequency between its points;
// at a frequency given twice (a step) the lower value; nothing outside its range.
std::optional<long double> TableValue(const FrequencyTable& table,
                                      const std::vector<long double>& logs, long double frequency,
                                      long double logFrequency) {
  const std::vector<long double>& frequencies = table.frequencies;
  if (frequency < frequencies.front() || frequency > frequencies.back()) return std::nullopt;
  // `above` is the first index past the frequency, and at least 1 once the range check passes.
  // With frequencies {30e6, 230e6, 230e6, 1e9} and values {40, 40, 47, 47}, 230e6 gives above 3
  // and at 2; the equal point before it makes the result min(47, 40) = 40.
  const auto above = static_cast<std::size_t>(std::ranges::upper_bound(frequencies, frequency) -
                                              frequencies.begin());
  const std::size_t at = above - 1;
  if (frequencies[at] == frequency) {
    const double value = table.values[at];
    return at > 0 && frequencies[at - 1] == frequency ? std::min(value, table.values[at - 1])
                                                      : value;
  }
  // `above` is within the table here: a frequency equal to the last one took the exact branch.
  return ValueOnLogFrequency(logFrequency, logs[at], table.values[at], logs[above],
                             table.values[above]);
}

// CorrectionAt dereferences TableValue without a check, and this refusal at the first uncovered
// scan frequency is what makes that dereference valid.
std::optional<ScanRefusal> CheckCorrectionRange(const FrequencyTable& scan,
                                                const FrequencyTable& table) {
  const long double low = table.frequencies.front();
  const long double high = table.frequencies.back();
  const auto outside = std::ranges::find_if(
      scan.frequencies, [&](long double frequency) { return frequency < low || frequency > high; });
  if (outside == scan.frequencies.end()) return std::nullopt;
  return ScanRefusal{HertzText(*outside) + " lies outside the table " + table.name +
                     ", which covers " + RangeText(table)};
}

std::optional<ScanRefusal> CheckLimit(const FrequencyTable& scan, const LimitLine& limit,
                                      Detector scanDetector) {
  const FrequencyTable& line = limit.breakpoints;
  // The scan frequencies from the limit's first to its last, both included; an empty span means
  // the limit applies nowhere in the scan.
  const auto first = std::ranges::lower_bound(scan.frequencies, line.frequencies.front());
  const auto end = std::ranges::upper_bound(scan.frequencies, line.frequencies.back());
  if (first >= end) {
    return ScanRefusal{"the limit " + line.name + " (" + RangeText(line) +
                       ") applies at no frequency of the scan"};
  }
  for (auto at = first; at != end; ++at) {
    const std::optional<Detector> detector = limit.DetectorAt(*at);
    // Detectors order as average < quasi-peak < peak, so an average scan against a quasi-peak
    // limit is refused, while a peak scan is accepted.
    if (detector && *detector > scanDetector) {
      return ScanRefusal{"a scan with the " + std::string(DetectorName(scanDetector)) +
                         " detector cannot show that the limit " + line.name + ", measured with " +
                         std::string(DetectorName(*detector)) + " at " + HertzText(*at) +
                         ", is met: scan with " + std::string(DetectorName(*detector)) +
                         " or a detector that reads higher"};
    }
  }
  return std::nullopt;
}

}  // namespace

// A constant gets an empty log list, so correctionLogs_[i] always belongs to corrections[i].
EmissionScan::EmissionScan(FrequencyTable scan, ScanSettings settings)
    : scan_(std::move(scan)), settings_(std::move(settings)) {
  for (const Correction& correction : settings_.corrections) {
    const auto* table = std::get_if<FrequencyTable>(&correction.value);
    correctionLogs_.push_back(table ? LogsOf(table->frequencies) : std::vector<long double>{});
  }
  for (const LimitLine& limit : settings_.limits)
    limitLogs_.push_back(LogsOf(limit.breakpoints.frequencies));
  if (settings_.distances) {
    distanceCorrection_ =
        DistanceCorrection(settings_.distances->first, settings_.distances->second);
  }
}

std::variant<EmissionScan, ScanRefusal> EmissionScan::Make(FrequencyTable scan,
                                                           ScanSettings settings) {
  for (const Correction& correction : settings.corrections) {
    if (const auto* table = std::get_if<FrequencyTable>(&correction.value)) {
      if (std::optional<ScanRefusal> refusal = CheckCorrectionRange(scan, *table)) return *refusal;
    }
  }
  for (const LimitLine& limit : settings.limits) {
    if (std::optional<ScanRefusal> refusal = CheckLimit(scan, limit, settings.detector))
      return *refusal;
  }
  return EmissionScan(std::move(scan), std::move(settings));
}

// Starts from the distance correction and adds or subtracts each term: antenna 12, cable 2 and a
// subtracted preamplifier 20 give −6 dB.
long double EmissionScan::CorrectionAt(long double frequency, long double logFrequency) const {
  long double sum = distanceCorrection_;
  for (std::size_t i = 0; i < settings_.corrections.size(); ++i) {
    const Correction& correction = settings_.corrections[i];
    const auto* table = std::get_if<FrequencyTable>(&correction.value);
    const long double value = table
                                  ? *TableValue(*table, correctionLogs_[i], frequency, logFrequency)
                                  : std::get<double>(correction.value);
    sum = correction.subtracted ? Sub(sum, value) : Add(sum, value);
  }
  return sum;
}

// The correction is stored before the conversion, so a failing conversion still leaves it in the
// point. A linear 0 becomes −∞ rather than failing; 40 dBµV plus −6 gives 34.
long double EmissionScan::LevelAt(long double logFrequency, ScanPoint& point) const {
  const long double correction = CorrectionAt(point.frequency, logFrequency);
  point.correction = RoundToDouble(correction);
  const long double reading =
      settings_.readingUnit == kDbuV
          ? point.reading
          : ExtendedLevelValue(settings_.readingUnit, kDbuV, point.reading, settings_.impedance,
                               LogOfZero::kIsMinusInfinity);
  const long double level = Add(reading, correction);
  point.level = RoundToDouble(level);
  return level;
}

void EmissionScan::Evaluate(std::size_t index, ScanPoint& point) const {
  point.frequency = scan_.frequencies[index];
  point.reading = scan_.values[index];
  point.correction.reset();
  point.level.reset();
  // Every field is reset first, so a reused point carries nothing over, and the limit and margin
  // vectors always match the limit count.
  point.limits.assign(settings_.limits.size(), std::nullopt);
  point.margins.assign(settings_.limits.size(), std::nullopt);
  point.failure.clear();
  try {
    const long double logFrequency = Log10(point.frequency);
    std::optional<long double> level;
    // A failed level keeps the limit values; only the margins, which need the level, stay empty.
    try {
      level = LevelAt(logFrequency, point);
    } catch (const FloatingPointError& failure) {
      ConfigureFloatingPointUnit();
      point.failure = failure.what();
    }
    for (std::size_t i = 0; i < settings_.limits.size(); ++i) {
      const std::optional<long double> limit =
          TableValue(settings_.limits[i].breakpoints, limitLogs_[i], point.frequency, logFrequency);
      if (limit) point.limits[i] = RoundToDouble(*limit);
      // Limit minus level: 40 − 34 gives a margin of 6, positive below the limit.
      if (limit && level) point.margins[i] = RoundToDouble(Sub(*limit, *level));
    }
  } catch (const FloatingPointError& failure) {
    ConfigureFloatingPointUnit();
    point.failure = failure.what();
  }
}

// The caller keeps first + points.size() within PointCount(); nothing here checks it.
void EmissionScan::Evaluate(std::size_t first, std::span<ScanPoint> points) const {
  for (std::size_t k = 0; k < points.size(); ++k)
    Evaluate(first + k, points[k]);
}

// Returns the limit's detector only when it reads strictly lower than the scan's: a peak scan
// against a quasi-peak limit gives QP, and an equal detector gives nothing.
std::optional<Detector> EmissionScan::RemeasureWith(std::size_t limit,
                                                    long double frequency) const {
  const std::optional<Detector> detector = settings_.limits[limit].DetectorAt(frequency);
  if (detector && *detector < settings_.detector) return detector;
  return std::nullopt;
}

}  // namespace ombrix::sweeps
