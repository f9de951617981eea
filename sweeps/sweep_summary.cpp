/*
 * Tracks a sweep's extremes point by point and writes them as aligned text lines. The constructor
 * builds two Extreme records per chosen parameter, each holding the indices of the columns it
 * reads, found through SweepColumns so that they match a point's values. Add must then receive
 * points evaluated for those same parameters, in the same order. Lines turns the records into
 * SummaryLines and adds the passive and reciprocal verdicts. AlignmentOf and SummaryLineText
 * format the lines without needing the class.
 */
#include "sweeps/sweep_summary.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "sweeps/sweep_table.h"

namespace ombrix::sweeps {
namespace {

// `text` followed by blanks up to `width` and two more.
void AppendPadded(std::string& line, std::string_view text, std::size_t width) {
  line += text;
  // The max keeps a text longer than the width from underflowing the count: width 3 and "S10_2"
  // still get 2 blanks.
  line.append(std::max(width, text.size()) - text.size() + 2, ' ');
}

}  // namespace

SummaryAlignment AlignmentOf(std::span<const SummaryLine> lines) {
  SummaryAlignment alignment;
  for (const SummaryLine& line : lines) {
    alignment.subject = std::max(alignment.subject, line.subject.size());
    alignment.quantity = std::max(alignment.quantity, line.quantity.size());
  }
  return alignment;
}

std::string SummaryLineText(const SummaryLine& line, const ResultFormat& numbers,
                            SummaryAlignment alignment, UnitPrefixes prefixes) {
  std::string text;
  AppendPadded(text, line.subject, alignment.subject);
  AppendPadded(text, line.quantity, alignment.quantity);
  // A quantity that no point gave is written "none", with no frequency.
  if (line.value) {
    text += numbers.Result(*line.value) + "  at " + WholeValueText(line.frequency, "Hz", prefixes);
  } else {
    text += "none";
  }
  if (line.verdict)
    text += "  " + std::string(line.verdictName) + (*line.verdict ? ": yes" : ": no");
  return text;
}

void SweepSummary::Extreme::Offer(std::optional<double> candidate, long double at) {
  // Skipping NaN matters, because a stored NaN would lose every later comparison and freeze the
  // record. The strict comparison keeps the first frequency of a tie: VSWR 1.5 at 1 GHz and again
  // at 2 GHz reports 1 GHz.
  if (!candidate || std::isnan(*candidate)) return;
  const bool better = !value || (smallest ? *candidate < *value : *candidate > *value);
  if (better) {
    value = candidate;
    frequency = at;
  }
}

// The network records' valueIndex of 0 is never read, because Add offers them the point's own
// check fields.
SweepSummary::SweepSummary(const std::vector<Parameter>& parameters)
    : singularValue_{"network", "largest singular value", 0, {}, false, {}, 0},
      reciprocity_{"network", "largest |Sij - Sji|", 0, {}, false, {}, 0} {
  const std::vector<SweepColumn> columns = SweepColumns(parameters);
  // Each parameter's search starts at the furthest column found so far, which skips the columns of
  // the parameters before it. The dereference relies on SweepColumns having been built from these
  // same parameters.
  std::size_t from = 0;  // no column of a parameter still to come lies before it
  for (const Parameter parameter : parameters) {
    const std::string name = ParameterName(parameter);
    const std::size_t start = from;
    const auto at = [&](Quantity quantity) {
      const std::size_t column = *FindColumn(columns, parameter, quantity, start);
      from = std::max(from, column);
      return column;
    };
    if (parameter.IsReflection()) {
      // Only the VSWR record keeps the magnitude column, which Add needs to tell an active port.
      extremes_.push_back(
          {name, "largest VSWR", at(Quantity::kVswr), at(Quantity::kMagnitude), false, {}, 0});
      extremes_.push_back(
          {name, "smallest return loss", at(Quantity::kReturnLoss), {}, true, {}, 0});
    } else {
      extremes_.push_back({name, "smallest dB", at(Quantity::kDecibels), {}, true, {}, 0});
      extremes_.push_back({name, "largest dB", at(Quantity::kDecibels), {}, false, {}, 0});
    }
  }
}

void SweepSummary::Add(const SweepPoint& point) {
  for (Extreme& extreme : extremes_) {
    // Values are indexed by column, so the point must come from a sweep over the same parameters
    // in the same order.
    std::optional<double> value = point.values[extreme.valueIndex];
    if (!value && extreme.magnitudeIndex) {
      // An active port has no VSWR: the worst there is, where its magnitude shows it active.
      const std::optional<double>& magnitude = point.values[*extreme.magnitudeIndex];
      // A magnitude of 1.2 becomes an infinite VSWR, which outranks any finite one as the largest.
      if (magnitude && *magnitude >= 1) value = std::numeric_limits<double>::infinity();
    }
    extreme.Offer(value, point.frequency);
  }
  singularValue_.Offer(point.largestSingularValue, point.frequency);
  reciprocity_.Offer(point.reciprocityDeviation, point.frequency);
}

std::vector<SummaryLine> SweepSummary::Lines() const {
  std::vector<SummaryLine> lines;
  for (const Extreme& extreme : extremes_) {
    lines.push_back({extreme.subject, extreme.quantity, extreme.value, extreme.frequency, {}, {}});
  }
  const auto within = [](const Extreme& extreme, double limit) -> std::optional<bool> {
    if (!extreme.value) return std::nullopt;
    // A largest singular value of 1.0000005 is still passive, while 1.00001 is not; likewise a
    // reciprocity deviation of up to 1e-6 counts as reciprocal.
    return *extreme.value <= limit + kNetworkCheckTolerance;
  };
  lines.push_back({singularValue_.subject, singularValue_.quantity, singularValue_.value,
                   singularValue_.frequency, "passive", within(singularValue_, 1)});
  lines.push_back({reciprocity_.subject, reciprocity_.quantity, reciprocity_.value,
                   reciprocity_.frequency, "reciprocal", within(reciprocity_, 0)});
  return lines;
}

}  // namespace ombrix::sweeps
