// The work of one frequency point of a two-port sweep: its four parameters read as real and
// imaginary parts (or dB and angle, or Z in ohms turned into S), then magnitude, dB and angle
// of each, and the match and impedance of both ports.
#include <vector>

#include <benchmark/benchmark.h>

#include "arithmetic/complex_matrix.h"
#include "arithmetic/complex_value.h"
#include "arithmetic/network_conversion.h"
#include "arithmetic/parameter_quantities.h"

namespace {

const std::vector<long double> kReferences = {50, 50};

// The quantities of every parameter of s and of both ports' reflections.
void EvaluateTwoPort(const ombrix::ComplexMatrix& s) {
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 2; ++column)
      benchmark::DoNotOptimize(ombrix::ParameterValuesOf(s(row, column)));
  for (int port = 0; port < 2; ++port)
    benchmark::DoNotOptimize(ombrix::ReflectionValuesOf(s(port, port), 50));
}

void BM_TwoPortPointFromRealAndImaginary(benchmark::State& state) {
  double parts[8] = {0.2, 0.4, 0.8, -0.4, 0.8, -0.4, 0.2, 0.4};
  for (auto _ : state) {
    benchmark::DoNotOptimize(parts);
    ombrix::ComplexMatrix s(2);
    for (int cell = 0; cell < 4; ++cell)
      s(cell / 2, cell % 2) = {parts[2 * cell], parts[2 * cell + 1]};
    EvaluateTwoPort(s);
  }
}

void BM_TwoPortPointFromDecibelsAndAngles(benchmark::State& state) {
  double parts[8] = {-6.99, 63.4, -0.97, -26.6, -0.97, -26.6, -6.99, 63.4};
  for (auto _ : state) {
    benchmark::DoNotOptimize(parts);
    ombrix::ComplexMatrix s(2);
    for (int cell = 0; cell < 4; ++cell)
      s(cell / 2, cell % 2) = ombrix::FromDecibelsAndDegrees(parts[2 * cell], parts[2 * cell + 1]);
    EvaluateTwoPort(s);
  }
}

void BM_TwoPortPointFromImpedances(benchmark::State& state) {
  // the 6 dB T attenuator in ohms
  double parts[8] = {83.3, 1.0, 66.7, 0.5, 66.7, 0.5, 83.3, 1.0};
  for (auto _ : state) {
    benchmark::DoNotOptimize(parts);
    ombrix::ComplexMatrix z(2);
    for (int cell = 0; cell < 4; ++cell)
      z(cell / 2, cell % 2) = {parts[2 * cell], parts[2 * cell + 1]};
    EvaluateTwoPort(ombrix::ScatteringOfImpedance(z, kReferences));
  }
}

}  // namespace

BENCHMARK(BM_TwoPortPointFromRealAndImaginary);
BENCHMARK(BM_TwoPortPointFromDecibelsAndAngles);
BENCHMARK(BM_TwoPortPointFromImpedances);
