// A network's scattering parameters over its sweep, evaluated per frequency from the numbers
// a Touchstone file holds: each point turned into S at the file's references (or renormalised
// to one impedance), then every quantity of each chosen parameter on the checked
// extended-precision operations.
//
//   A one-port "# MHz S RI R 50" with "100 0.2 0.4":  S11 magnitude 0.4472, -6.990 dB,
//   63.43 deg, VSWR 2.618, return loss 6.990 dB, mismatch loss 0.9691 dB, R 50, X 50 ohm
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "arithmetic/complex_matrix.h"
#include "arithmetic/parameter_quantities.h"
#include "sweeps/sweep_quantities.h"
#include "sweeps/touchstone.h"

namespace ombrix::sweeps {

// "S21"; with a port above 9 on either side "S10_2".
std::string ParameterName(Parameter parameter);

// The parameter a word names among `ports` ports, in any case: "S21", "s10_2".
std::optional<Parameter> FindParameter(std::string_view word, int ports);

// The band of frequencies kept, in Hz, both ends included; a file's frequency and the band's
// ends are compared as doubles.
struct Band {
  long double low;
  long double high;
};

struct SweepChoice {
  std::vector<Parameter> parameters;  // none: every parameter, row by row
  std::optional<Band> band;
  std::optional<long double> impedance;  // one real reference for every port, in ohms
  bool networkChecks = true;  // each point's largest singular value and reciprocity deviation
};

// One frequency: each chosen parameter's quantities in the order of QuantitiesOf, one after
// the other, as SweepColumns (sweep_table.h) names them. A quantity without a value is none: an
// angle of 0, a group delay where a point has no neighbour or one without an angle, or a quantity
// whose computation failed (an active port's VSWR, every quantity of a point whose S cannot be
// formed).
struct SweepPoint {
  long double frequency = 0;
  std::vector<std::optional<double>> values;
  std::string failure;  // why S could not be formed at this point; empty where it was
  std::optional<double> largestSingularValue;  // none unless the sweep's choice asks for them
  std::optional<double> reciprocityDeviation;
};

class SparameterSweep {
 public:
  // `data` must outlive the sweep. Only the quantities `computed` are, the others left none in
  // their places; none given: every quantity. A chart of |S| in dB costs no VSWR, impedance or
  // group delay.
  SparameterSweep(const NetworkData& data, SweepChoice choice,
                  const std::vector<Quantity>& computed = {});

  const std::vector<Parameter>& Parameters() const { return parameters_; }
  std::size_t PointCount() const { return end_ - begin_; }
  // The points from `first` on among the kept frequencies, one into each of `points`. A
  // transmission's group delay takes its neighbours' angles, so a run of points costs less
  // evaluated at once than point by point.
  void Evaluate(std::size_t first, std::span<SweepPoint> points) const;
  void Evaluate(std::size_t index, SweepPoint& point) const { Evaluate(index, {&point, 1}); }
  // Evaluates every kept point, a run at a time, and hands each in order to take(point).
  template <typename Take>
  void ForEachPoint(Take take) const;

 private:
  // A point of the file as far as formed: S at the chosen references, or why it could not be
  // formed, and each transmission's AngleInDegrees where it has one.
  struct FormedPoint {
    std::size_t at = 0;
    std::optional<ComplexMatrix> s;
    std::string failure;
    std::vector<std::optional<long double>> angles;  // per parameter; none for a reflection
  };

  // S at the file's point `at`, at the chosen references; raises a floating-point failure.
  ComplexMatrix ScatteringAt(std::size_t at) const;
  void Form(std::size_t at, FormedPoint& formed) const;
  // The values the quantities of parameter `i` at `at` are found from, where S was formed;
  // its neighbours in the file are `before` and `after` as below.
  ParameterResults ResultsOf(const FormedPoint& before, const FormedPoint& at,
                             const FormedPoint& after, std::size_t i) const;
  // The quantities of `at`, whose neighbours in the file are `before` and `after` (`at`
  // itself at either end); those outside the band count too.
  void Fill(const FormedPoint& before, const FormedPoint& at, const FormedPoint& after,
            SweepPoint& point) const;
  // |S| of a parameter at the file's point `at` as the file wrote it, where S is its numbers
  // in MA or DB form as they stand: S data at the file's references.
  std::optional<KnownMagnitude> WrittenMagnitude(std::size_t at, Parameter parameter) const;

  const NetworkData& data_;
  std::vector<Parameter> parameters_;
  std::optional<long double> impedance_;
  std::vector<long double> references_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool networkChecks_;
  bool magnitudesWritten_;      // whether WrittenMagnitude has one
  std::vector<bool> computed_;  // per Quantity, whether the choice asks for it
  bool matchComputed_;          // whether any of a reflection's VSWR, losses, R and X is
};

template <typename Take>
void SparameterSweep::ForEachPoint(Take take) const {
  constexpr std::size_t kRun = 256;
  std::vector<SweepPoint> run(std::min(kRun, PointCount()));
  for (std::size_t first = 0; first < PointCount(); first += run.size()) {
    const std::span<SweepPoint> points(run.data(), std::min(run.size(), PointCount() - first));
    Evaluate(first, points);
    for (const SweepPoint& point : points)
      take(point);
  }
}

}  // namespace ombrix::sweeps
