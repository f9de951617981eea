// Network parameters turned into scattering parameters (power waves) at a real, positive
// reference impedance per port, back into impedances, and S renormalised to one reference.
// Parameters are in ohms and siemens, not normalised; `references` holds one value per port.
//
//   A series resistor of 50 Ω between two 50 Ω ports, as H = [[50, 1], [−1, 0]]:
//     S = [[1/3, 2/3], [2/3, 1/3]]
//   A one-port Z = 75 Ω at 50 Ω: S11 = 25/125 = 0.2; that S renormalised to 75 Ω: S11 = 0
//   A matched 50 Ω load (S11 = 0) renormalised to 75 Ω: S11 = (50 − 75)/(50 + 75) = −0.2
#pragma once

#include <vector>

#include "arithmetic/complex_matrix.h"

namespace ombrix {

// S = (z̃ − I)(z̃ + I)⁻¹ with z̃ = R^−½ Z R^−½, R = diag(references). A z̃ + I that cannot be
// inverted raises EZeroDivide.
ComplexMatrix ScatteringOfImpedance(const ComplexMatrix& z,
                                    const std::vector<long double>& references);

// S = (I − ỹ)(I + ỹ)⁻¹ with ỹ = R^½ Y R^½.
ComplexMatrix ScatteringOfAdmittance(const ComplexMatrix& y,
                                     const std::vector<long double>& references);

// For a two-port: [V1, I2] = H [I1, V2], currents flowing into the ports. With
// h̃ = [[h11/r1, h12·sqrt(r2/r1)], [h21·sqrt(r2/r1), h22·r2]] and
// D = (1 + h̃11)(1 + h̃22) − h̃12·h̃21:
//   S11 = ((h̃11 − 1)(h̃22 + 1) − h̃12·h̃21) / D    S12 = 2·h̃12 / D
//   S21 = −2·h̃21 / D                              S22 = ((1 + h̃11)(1 − h̃22) + h̃12·h̃21) / D
ComplexMatrix ScatteringOfHybrid(const ComplexMatrix& h,
                                 const std::vector<long double>& references);

// For a two-port: [I1, V2] = G [V1, I2]. G is the H of the network with its ports swapped, so
// S is that network's S with its ports swapped back.
ComplexMatrix ScatteringOfInverseHybrid(const ComplexMatrix& g,
                                        const std::vector<long double>& references);

// Z = R^½ (I + S)(I − S)⁻¹ R^½. An I − S that cannot be inverted (an open port, a lossless
// through line) has no Z and raises EZeroDivide.
ComplexMatrix ImpedanceOfScattering(const ComplexMatrix& s,
                                    const std::vector<long double>& references);

// S at `references` renormalised to the one real reference `z0` at every port, for power waves:
// with ρi = (z0 − ri)/(z0 + ri) and pi = (ri + z0)/(2·sqrt(ri·z0)),
// S' = P (S − Γ)(I − Γ S)⁻¹ P⁻¹, Γ = diag(ρ), P = diag(p); for equal references P drops out.
// Works without Z, so a through line renormalises too.
ComplexMatrix Renormalized(const ComplexMatrix& s, const std::vector<long double>& references,
                           long double z0);

}  // namespace ombrix
