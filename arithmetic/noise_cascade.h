// A chain of stages in signal order, each with its gain and noise figure in dB and perhaps
// its output third-order intercept in dBm: the chain's gain, its noise factor by Friis,
// F = F1 + (F2 − 1)/G1 + (F3 − 1)/(G1·G2) + …, each stage's share of F − 1, and its input
// intercept, 1/IIP3 = Σ (gain before stage i)/IIP3_i in mW with IIP3_i = OIP3_i/G_i.
//
//   20 dB, NF 3 dB, OIP3 30 dBm; −10 dB, NF 10 dB, 40 dBm; 30 dB, NF 6 dB, 40 dBm:
//   gain 40 dB, F = 2.3834 (NF 3.772 dB), IIP3 = −10·log10(0.1 + 0.001 + 1) = −0.4179 dBm
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace ombrix {

struct CascadeStage {
  long double gainDb;
  long double noiseFigureDb;
};

// The sum of the gains in dB.
long double CascadeGain(std::span<const CascadeStage> stages);

// Each stage's part of F − 1 in signal order, linear: F1 − 1 for the first stage, and
// (F_i − 1) / (gain before stage i) for the others.
std::vector<long double> ExcessNoiseParts(std::span<const CascadeStage> stages);

// The chain's noise factor F from the parts, linear: 1 + their sum.
long double CascadeNoiseFactor(std::span<const long double> parts);

// A part's share of F − 1 in %; a chain without excess noise (F = 1) has no shares
// (EInvalidOp).
long double NoiseShare(std::span<const long double> parts, std::size_t stage);

// The input intercept in dBm for the stages' output intercepts `outputInterceptsDbm`, one per
// stage: the gain through stage i over OIP3_i, in mW⁻¹, summed, as −10·log10 of the sum.
long double CascadeInputIntercept(std::span<const CascadeStage> stages,
                                  std::span<const long double> outputInterceptsDbm);

}  // namespace ombrix
