// An emission scan judged against limit lines, point by point: the reading in dBµV, corrected
// by the factor tables and constants, the preamplifier gain and the distance, then each
// limit's value and margin at its frequency (limit − level; positive is below the limit).
//
//   40 dBuV at 100 MHz, antenna factor 12 dB/m, cable 2 dB, preamplifier 20 dB: level 34,
//   class B 3 m limit 40: margin 6 dB
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "sweeps/emission_files.h"

namespace ombrix::sweeps {

// A dB correction of every reading: a table over frequency (between its points linear in dB
// over log10 f, never beyond them) or a constant; a preamplifier's gain is subtracted.
struct Correction {
  std::variant<double, FrequencyTable> value;
  bool subtracted = false;
};

struct ScanSettings {
  int readingUnit = 0;  // a LevelUnit; other than dBuV converted at the impedance
  long double impedance = 50;
  std::vector<Correction> corrections = {};
  std::optional<std::pair<long double, long double>> distances = {};  // measured, judged (m)
  std::vector<LimitLine> limits = {};
  Detector detector = Detector::kPeak;
};

// The values of one point; a limit that does not apply at its frequency has none, and where
// the level fails it and the margins have none and `failure` says why. A linear reading of 0
// is a level of −∞ dB, below every limit by a margin of +∞.
struct ScanPoint {
  long double frequency = 0;
  double reading = 0;
  std::optional<double> correction;
  std::optional<double> level;
  std::vector<std::optional<double>> limits;
  std::vector<std::optional<double>> margins;
  std::string failure;
};

// Why a scan cannot be judged as asked.
struct ScanRefusal {
  std::string reason;
};

class EmissionScan {
 public:
  // Refuses a scan frequency outside a correction table, a limit that applies at none of the
  // scan's frequencies, and a limit measured with a detector that reads higher than the
  // scan's (an average scan cannot show a quasi-peak limit is met).
  static std::variant<EmissionScan, ScanRefusal> Make(FrequencyTable scan, ScanSettings settings);

  std::size_t PointCount() const { return scan_.frequencies.size(); }
  const FrequencyTable& Scan() const { return scan_; }
  const ScanSettings& Settings() const { return settings_; }

  void Evaluate(std::size_t index, ScanPoint& point) const;
  // The points from `first` on, one into each of `points`.
  void Evaluate(std::size_t first, std::span<ScanPoint> points) const;

  // The detector a point above a limit should be measured again with: the limit's, where the
  // scan's reads higher than it (a peak scan against a quasi-peak limit); else nothing.
  std::optional<Detector> RemeasureWith(std::size_t limit, long double frequency) const;

 private:
  EmissionScan(FrequencyTable scan, ScanSettings settings);
  long double CorrectionAt(long double frequency, long double logFrequency) const;
  // The level in extended precision, its correction and level rounded into the point.
  long double LevelAt(long double logFrequency, ScanPoint& point) const;

  FrequencyTable scan_;
  ScanSettings settings_;
  // The frequencies of each correction's table (none for a constant) and of each limit, as
  // log10 of Hz, found once.
  std::vector<std::vector<long double>> correctionLogs_;
  std::vector<std::vector<long double>> limitLogs_;
  long double distanceCorrection_ = 0;
};

}  // namespace ombrix::sweeps
