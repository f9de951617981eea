// The summary of a sweep over its points: for each reflection the worst VSWR and return loss,
// for each transmission its smallest and largest dB, and for the network whether it is
// passive and reciprocal, each with the frequency where it is found; and each line's text, as
// `ombrix sparam` and the toolbox's band summary write it.
//
//   S11 with VSWR 1.2 at 1 GHz and 1.5 at 2 GHz:  {"S11", "largest VSWR", 1.5, 2e9},
//   at 6 digits "S11  largest VSWR  1.50000  at 2000000000 Hz"
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "arithmetic/number_text.h"
#include "arithmetic/si_prefix.h"
#include "sweeps/sparameter_sweep.h"

namespace ombrix::sweeps {

// How far the largest singular value may lie above 1, and |Sij − Sji| above 0, for a network
// that is still called passive or reciprocal: rounding in the file's digits, not a property.
inline constexpr double kNetworkCheckTolerance = 1e-6;

struct SummaryLine {
  std::string subject;        // a parameter's name, or "network"
  std::string_view quantity;  // "largest VSWR", "largest singular value", ...
  std::optional<double> value;
  long double frequency = 0;  // where the value is found
  // For the network checks: "passive" or "reciprocal", and whether the network is.
  std::string_view verdictName;
  std::optional<bool> verdict;
};

// The widths to which the lines' subjects and quantities are padded, so that they align.
struct SummaryAlignment {
  std::size_t subject = 0;
  std::size_t quantity = 0;
};
SummaryAlignment AlignmentOf(std::span<const SummaryLine> lines);

// "S11  largest VSWR  1.50000  at 2000000000 Hz": the subject and the quantity, each padded to
// its width and followed by two blanks, then the value with the frequency where it is found,
// or "none"; a network check is followed by "  passive: yes" or "  passive: no". With SI
// prefixes the frequency is "2 GHz".
std::string SummaryLineText(const SummaryLine& line, const ResultFormat& numbers,
                            SummaryAlignment alignment = {},
                            UnitPrefixes prefixes = UnitPrefixes::kNone);

class SweepSummary {
 public:
  explicit SweepSummary(const std::vector<Parameter>& parameters);

  void Add(const SweepPoint& point);
  // The lines in the order of the parameters, then the network's two; a quantity that no
  // point gave has no value.
  std::vector<SummaryLine> Lines() const;

 private:
  // The extreme of one quantity so far: the largest, or with `smallest` the smallest.
  struct Extreme {
    std::string subject;
    std::string_view quantity;
    std::size_t valueIndex;  // in a point's values; unused for the network checks
    // A VSWR's: where the parameter's magnitude is, which tells an active port.
    std::optional<std::size_t> magnitudeIndex;
    bool smallest;
    std::optional<double> value;
    long double frequency = 0;

    void Offer(std::optional<double> candidate, long double at);
  };

  std::vector<Extreme> extremes_;
  Extreme singularValue_;
  Extreme reciprocity_;
};

}  // namespace ombrix::sweeps
