/*
 * Turns a network file's rows into sweep points. ScatteringAt reads a frequency's written cells
 * and undoes version-1 normalisation. It then converts Z, Y, H or G to S and renormalises when an
 * impedance was chosen. Form wraps that, catching floating-point failures and keeping the
 * transmissions' angles. Evaluate slides a window of three formed points through the kept band, so
 * that Fill can compute each parameter's quantities, group delay from the neighbours and the
 * optional network checks.
 */
#include "sweeps/sparameter_sweep.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <tuple>

#include "arithmetic/float_model.h"
#include "arithmetic/group_delay.h"
#include "arithmetic/network_checks.h"
#include "arithmetic/network_conversion.h"
#include "arithmetic/parameter_quantities.h"
#include "arithmetic/power_of_ten.h"

namespace ombrix::sweeps {
namespace {

std::vector<Parameter> EveryParameter(int ports) {
  std::vector<Parameter> parameters;
  // The order is by row, then column: two ports give S11, S12, S21, S22.
  for (int to = 0; to < ports; ++to) {
    for (int from = 0; from < ports; ++from)
      parameters.push_back({to, from});
  }
  return parameters;
}

// A 1-based port number from 1 to `ports`, written without leading zeros.
std::optional<int> ReadPort(std::string_view digits, int ports) {
  int port = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
  // Trailing characters, a leading zero and ports outside 1 to `ports` are refused: "02", or "3"
  // with 2 ports, gives nothing, while "2" gives 1.
  if (error != std::errc() || end != digits.data() + digits.size() || digits.starts_with('0') ||
      port < 1 || port > ports) {
    return std::nullopt;
  }
  return port - 1;
}

Complex WrittenValue(NumberForm form, double a, double b) {
  switch (form) {
    case NumberForm::kRealImaginary:
      return {a, b};
    case NumberForm::kMagnitudeAngle:
      return FromPolarDegrees(a, b);
    case NumberForm::kDecibelAngle:
      // kDecibelAngle, and any other value, falls through to decibels and degrees.
      break;
  }
  return FromDecibelsAndDegrees(a, b);
}

// What a cell written normalised to the reference r is multiplied by to be in ohms or
// siemens: impedances by r, admittances by 1 / r; S and the ratios of H and G stay.
long double NormalisationFactor(ParameterKind kind, int row, int column, long double r) {
  const bool first = row == 0 && column == 0;
  const bool second = row == 1 && column == 1;
  switch (kind) {
    case ParameterKind::kZ:
      return r;
    case ParameterKind::kY:
      return Div(1, r);
    case ParameterKind::kH:
      // For H the first diagonal cell is an impedance and the second an admittance, and G has them
      // the other way round; every other cell is a ratio and keeps a factor of 1.
      return first ? r : second ? Div(1, r) : 1;
    case ParameterKind::kG:
      return first ? Div(1, r) : second ? r : 1;
    case ParameterKind::kS:
      break;
  }
  return 1;
}

// The kept points: the frequencies from the band's low end to its high end, compared as
// doubles, so that a file's "1.1" GHz, a little above 1.1e9 in extended precision, is kept by
// a band that ends at "1100MHz".
std::pair<std::size_t, std::size_t> KeptRange(const std::vector<long double>& frequencies,
                                              const std::optional<Band>& band) {
  if (!band) return {0, frequencies.size()};
  const auto asDouble = [](long double frequency) { return static_cast<double>(frequency); };
  // Both ends are kept: lower_bound finds the first frequency not below the low end and
  // upper_bound the first above the high end; the frequencies must rise.
  const auto begin = std::ranges::lower_bound(frequencies, asDouble(band->low), {}, asDouble);
  const auto end =
      std::ranges::upper_bound(begin, frequencies.end(), asDouble(band->high), {}, asDouble);
  return {static_cast<std::size_t>(begin - frequencies.begin()),
          static_cast<std::size_t>(end - frequencies.begin())};
}

}  // namespace

std::string ParameterName(Parameter parameter) {
  const std::string to = std::to_string(parameter.to + 1);
  const std::string from = std::to_string(parameter.from + 1);
  // An underscore appears once either port needs two digits: {0, 1} is "S12", {9, 0} is "S10_1".
  const bool twoDigits = to.size() > 1 || from.size() > 1;
  return "S" + to + (twoDigits ? "_" : "") + from;
}

std::optional<Parameter> FindParameter(std::string_view word, int ports) {
  // "S" and two ports need at least three characters; a lowercase 's' is accepted too.
  if (word.size() < 3 || (word[0] != 'S' && word[0] != 's')) return std::nullopt;
  const std::string_view indices = word.substr(1);
  const std::size_t underscore = indices.find('_');
  // Without an underscore the first digit is the row's port and the rest the column's, so "S110"
  // reads as ports 1 and 10.
  const std::string_view to =
      underscore == std::string_view::npos ? indices.substr(0, 1) : indices.substr(0, underscore);
  const std::string_view from =
      underscore == std::string_view::npos ? indices.substr(1) : indices.substr(underscore + 1);
  const std::optional<int> toPort = ReadPort(to, ports);
  const std::optional<int> fromPort = ReadPort(from, ports);
  if (!toPort || !fromPort) return std::nullopt;
  const Parameter parameter{*toPort, *fromPort};
  // Only the spelling ParameterName gives back is accepted: with fewer than ten ports "S1_2" is
  // refused, being written "S12", and "S110" is refused, being written "S1_10".
  if (ParameterName(parameter) != "S" + std::string(indices)) return std::nullopt;
  return parameter;
}

SparameterSweep::SparameterSweep(const NetworkData& data, SweepChoice choice,
                                 const std::vector<Quantity>& computed)
    : data_(data),
      parameters_(choice.parameters.empty() ? EveryParameter(data.ports)
                                            : std::move(choice.parameters)),
      impedance_(choice.impedance),
      references_(data.references.begin(), data.references.end()),
      networkChecks_(choice.networkChecks),
      magnitudesWritten_(data.kind == ParameterKind::kS &&
                         data.form != NumberForm::kRealImaginary && !choice.impedance) {
  // Written magnitudes are reused only for S data in magnitude or decibel form without
  // renormalisation, where the file's own magnitude belongs to the S that is used.
  std::tie(begin_, end_) = KeptRange(data.frequencies, choice.band);
  // With no quantities named, every quantity is computed.
  computed_.assign(QuantityTable().size(), computed.empty());
  for (const Quantity quantity : computed)
    computed_[static_cast<std::size_t>(quantity)] = true;
  // The match (VSWR, losses, R and X) is what a reflection shows and a transmission does not.
  matchComputed_ = false;
  for (const QuantityRow& row : QuantityTable())
    if (row.ofReflections && !row.ofTransmissions && computed_[static_cast<std::size_t>(row.key)])
      matchComputed_ = true;
}

ComplexMatrix SparameterSweep::ScatteringAt(std::size_t at) const {
  const int ports = data_.ports;
  // Version-1 files write the other kinds normalised to the first reference, so each cell is
  // scaled back to ohms or siemens before the conversion.
  const bool normalised = data_.version == 1 && data_.kind != ParameterKind::kS;
  ComplexMatrix written(ports);
  // Per frequency the values hold ports × ports cells in row order, each a pair of doubles.
  const double* pair = &data_.values[at * static_cast<std::size_t>(2 * ports * ports)];
  for (int row = 0; row < ports; ++row) {
    for (int column = 0; column < ports; ++column, pair += 2) {
      const Complex value = WrittenValue(data_.form, pair[0], pair[1]);
      written(row, column) =
          normalised ? Scale(value, NormalisationFactor(data_.kind, row, column, references_[0]))
                     : value;
    }
  }
  ComplexMatrix s = [&] {
    switch (data_.kind) {
      case ParameterKind::kZ:
        return ScatteringOfImpedance(written, references_);
      case ParameterKind::kY:
        return ScatteringOfAdmittance(written, references_);
      case ParameterKind::kH:
        return ScatteringOfHybrid(written, references_);
      case ParameterKind::kG:
        return ScatteringOfInverseHybrid(written, references_);
      case ParameterKind::kS:
        break;
    }
    return written;
  }();
  // With a chosen impedance, S is renormalised from the file's references to it.
  return impedance_ ? Renormalized(s, references_, *impedance_) : s;
}

void SparameterSweep::Form(std::size_t at, FormedPoint& formed) const {
  formed.at = at;
  formed.failure.clear();
  try {
    formed.s = ScatteringAt(at);
  } catch (const FloatingPointError& failure) {
    // After a failure the floating-point unit is configured again before any further point is
    // formed; the point keeps no matrix, only the failure's text.
    ConfigureFloatingPointUnit();
    formed.s.reset();
    formed.failure = failure.what();
  }
  // The formed point may be reused from an earlier step, so its angles are reset; only
  // transmissions get one, as group delay is computed only for them.
  formed.angles.assign(parameters_.size(), std::nullopt);
  if (!formed.s) return;
  for (std::size_t i = 0; i < parameters_.size(); ++i) {
    const Parameter parameter = parameters_[i];
    if (parameter.IsReflection()) continue;
    formed.angles[i] =
        ValueOrNothing([&] { return AngleInDegrees((*formed.s)(parameter.to, parameter.from)); });
  }
}

void SparameterSweep::Evaluate(std::size_t first, std::span<SweepPoint> points) const {
  if (points.empty()) return;
  const std::size_t lastInFile = data_.frequencies.size() - 1;
  // The point before, the point and the point after, moved on by one point at a time.
  std::array<FormedPoint, 3> window;
  const std::size_t at = begin_ + first;
  // The neighbours are the file's, not the band's, so at the band's edges a point outside it is
  // formed; at the file's first point the point is formed again as its own predecessor.
  Form(at == 0 ? at : at - 1, window[0]);
  Form(at, window[1]);
  for (SweepPoint& point : points) {
    // Each step forms only one new point, the one after, which stays at the file's last point once
    // it gets there.
    Form(std::min(window[1].at + 1, lastInFile), window[2]);
    Fill(window[0], window[1], window[2], point);
    // Rotating makes the after the new at and the at the new before, so the old before is
    // overwritten next.
    std::rotate(window.begin(), window.begin() + 1, window.end());
  }
}

ParameterResults SparameterSweep::ResultsOf(const FormedPoint& before, const FormedPoint& at,
                                            const FormedPoint& after, std::size_t i) const {
  const Parameter parameter = parameters_[i];
  const Complex value = (*at.s)(parameter.to, parameter.from);
  const std::optional<KnownMagnitude> written = WrittenMagnitude(at.at, parameter);
  // Without the match, a reflection's results are its values alone.
  if (parameter.IsReflection() && !matchComputed_) {
    // The same |S|, dB and angle without the match.
    const std::optional<long double> degrees =
        ValueOrNothing([&] { return AngleInDegrees(value); });
    return {written ? ParameterValuesOf(*written, degrees) : ParameterValuesOf(value, degrees),
            {},
            std::nullopt};
  }
  if (parameter.IsReflection()) {
    // The match is taken against the chosen impedance, else against the reference of the
    // parameter's port.
    const long double reference =
        impedance_.value_or(references_[static_cast<std::size_t>(parameter.to)]);
    const auto [values, match] = written ? ReflectionQuantitiesOf(value, *written, reference)
                                         : ReflectionQuantitiesOf(value, reference);
    return {values, match, std::nullopt};
  }
  ParameterResults results{
      written ? ParameterValuesOf(*written, at.angles[i]) : ParameterValuesOf(value, at.angles[i]),
      {},
      std::nullopt};
  // Group delay needs to be asked for and needs all three angles, so a failed neighbour leaves it
  // empty.
  if (computed_[static_cast<std::size_t>(Quantity::kGroupDelay)] && before.angles[i] &&
      at.angles[i] && after.angles[i]) {
    results.groupDelay = ValueOrNothing([&] {
      return RoundToDouble(GroupDelay({data_.frequencies[before.at], *before.angles[i]},
                                      {data_.frequencies[at.at], *at.angles[i]},
                                      {data_.frequencies[after.at], *after.angles[i]}));
    });
  }
  return results;
}

void SparameterSweep::Fill(const FormedPoint& before, const FormedPoint& at,
                           const FormedPoint& after, SweepPoint& point) const {
  point.frequency = data_.frequencies[at.at];
  point.values.clear();
  point.failure = at.failure;
  for (std::size_t i = 0; i < parameters_.size(); ++i) {
    const std::span<const Quantity> quantities = QuantitiesOf(parameters_[i]);
    if (!at.s) {
      // A point without a matrix still gets one empty value per quantity, keeping the columns
      // aligned.
      point.values.resize(point.values.size() + quantities.size());
      continue;
    }
    const ParameterResults results = ResultsOf(before, at, after, i);
    for (const Quantity quantity : quantities)
      point.values.push_back(computed_[static_cast<std::size_t>(quantity)]
                                 ? RowOf(quantity).value(results)
                                 : std::nullopt);
  }
  // The network checks run only when asked for and only where the point has a matrix.
  const bool checked = at.s && networkChecks_;
  point.largestSingularValue =
      checked ? ValueOrNothing([&] { return RoundToDouble(LargestSingularValue(*at.s)); })
              : std::nullopt;
  point.reciprocityDeviation =
      checked ? ValueOrNothing([&] { return RoundToDouble(ReciprocityDeviation(*at.s)); })
              : std::nullopt;
}

std::optional<KnownMagnitude> SparameterSweep::WrittenMagnitude(std::size_t at,
                                                                Parameter parameter) const {
  if (!magnitudesWritten_) return std::nullopt;
  const auto ports = static_cast<std::size_t>(data_.ports);
  const std::size_t cell =
      static_cast<std::size_t>(parameter.to) * ports + static_cast<std::size_t>(parameter.from);
  // The first number of the cell's pair is the magnitude or the decibels.
  const double written = data_.values[2 * (at * ports * ports + cell)];
  if (data_.form == NumberForm::kMagnitudeAngle) return KnownMagnitude{std::fabs(written), {}};
  // The same power of ten that formed S from the decibels.
  return KnownMagnitude{PowerOfTen(Div(written, 20)), written};
}

}  // namespace ombrix::sweeps
