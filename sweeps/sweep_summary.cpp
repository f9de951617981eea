#include "sweeps/sweep_summary.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ombrix::sweeps {
namespace {

// Where a quantity lies among the values its parameter shows.
std::size_t PositionOf(Parameter parameter, Quantity quantity) {
  const std::span<const Quantity> quantities = QuantitiesOf(parameter);
  return static_cast<std::size_t>(std::ranges::find(quantities, quantity) - quantities.begin());
}

}  // namespace

void SweepSummary::Extreme::Offer(std::optional<double> candidate, long double at) {
  if (!candidate || std::isnan(*candidate)) return;
  const bool better = !value || (smallest ? *candidate < *value : *candidate > *value);
  if (better) {
    value = candidate;
    frequency = at;
  }
}

SweepSummary::SweepSummary(const std::vector<Parameter>& parameters)
    : singularValue_{"network", "largest singular value", 0, {}, false, {}, 0},
      reciprocity_{"network", "largest |Sij - Sji|", 0, {}, false, {}, 0} {
  std::size_t first = 0;  // where the parameter's values begin in a point
  for (const Parameter parameter : parameters) {
    const std::string name = ParameterName(parameter);
    const auto at = [&](Quantity quantity) { return first + PositionOf(parameter, quantity); };
    if (parameter.IsReflection()) {
      extremes_.push_back(
          {name, "largest VSWR", at(Quantity::kVswr), at(Quantity::kMagnitude), false, {}, 0});
      extremes_.push_back(
          {name, "smallest return loss", at(Quantity::kReturnLoss), {}, true, {}, 0});
    } else {
      extremes_.push_back({name, "smallest dB", at(Quantity::kDecibels), {}, true, {}, 0});
      extremes_.push_back({name, "largest dB", at(Quantity::kDecibels), {}, false, {}, 0});
    }
    first += QuantitiesOf(parameter).size();
  }
}

void SweepSummary::Add(const SweepPoint& point) {
  for (Extreme& extreme : extremes_) {
    std::optional<double> value = point.values[extreme.valueIndex];
    if (!value && extreme.magnitudeIndex) {
      // An active port has no VSWR: the worst there is, where its magnitude shows it active.
      const std::optional<double>& magnitude = point.values[*extreme.magnitudeIndex];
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
    return *extreme.value <= limit + kNetworkCheckTolerance;
  };
  lines.push_back({singularValue_.subject, singularValue_.quantity, singularValue_.value,
                   singularValue_.frequency, "passive", within(singularValue_, 1)});
  lines.push_back({reciprocity_.subject, reciprocity_.quantity, reciprocity_.value,
                   reciprocity_.frequency, "reciprocal", within(reciprocity_, 0)});
  return lines;
}

}  // namespace ombrix::sweeps
