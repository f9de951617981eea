#include "arithmetic/network_conversion.h"

#include <cstddef>

#include "arithmetic/float_model.h"

namespace ombrix {
namespace {

long double ReferenceOf(const std::vector<long double>& references, int port) {
  return references.at(static_cast<std::size_t>(port));
}

// The direction ScaledByPorts applies sqrt(ri·rj): dividing takes an impedance to its normalised
// form, and multiplying serves admittances and the way back from a normalised impedance.
enum class Scaling { kDividedByRoots, kTimesRoots };

// m(i, j) / sqrt(ri·rj) or m(i, j) · sqrt(ri·rj): between an impedance or admittance matrix
// and its normalised form. sqrt(ri·ri) is ri exactly, so with equal references every cell
// changes by one rounding: a matched load stays exactly matched.
ComplexMatrix ScaledByPorts(const ComplexMatrix& m, const std::vector<long double>& references,
                            Scaling scaling) {
  const int n = m.Size();
  ComplexMatrix scaled(n);
  for (int row = 0; row < n; ++row) {
    for (int column = 0; column < n; ++column) {
      // Off the diagonal the root mixes both references: with references 50 and 200 it is
      // sqrt(10000) = 100, so Z12 = 100 Ω normalises to 1.
      const long double root =
          Sqrt(Mul(ReferenceOf(references, row), ReferenceOf(references, column)));
      const Complex& cell = m(row, column);
      // Dividing each part by the root, rather than scaling by its reciprocal, keeps one rounding
      // per part.
      scaled(row, column) = scaling == Scaling::kTimesRoots
                                ? Scale(cell, root)
                                : Complex{Div(cell.re, root), Div(cell.im, root)};
    }
  }
  return scaled;
}

// identity · I + factor · m
ComplexMatrix Combined(long double identity, const ComplexMatrix& m, long double factor) {
  ComplexMatrix combined(m.Size());
  for (int row = 0; row < m.Size(); ++row) {
    for (int column = 0; column < m.Size(); ++column) {
      // The identity term sits only on the diagonal, so Combined(0, m, −1) is just −m.
      const Complex diagonal{row == column ? identity : 0, 0};
      combined(row, column) = Add(diagonal, Scale(m(row, column), factor));
    }
  }
  return combined;
}

// (m − I)(m + I)⁻¹: a normalised impedance matrix to S, and S to a normalised admittance.
ComplexMatrix Bilinear(const ComplexMatrix& m) {
  // One-port example, 75 Ω at 50 Ω: z̃ = 1.5, so (0.5)(2.5)⁻¹ = 0.2.
  return Product(Combined(-1, m, 1), Inverse(Combined(1, m, 1)));
}

// The same two-port with its ports numbered the other way round.
ComplexMatrix PortsSwapped(const ComplexMatrix& m) {
  ComplexMatrix swapped(2);
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 2; ++column)
      swapped(row, column) = m(1 - row, 1 - column);
  return swapped;
}

Complex Shifted(const Complex& z, long double shift) {
  // Adds a real shift, used for the ±1 terms of the hybrid formulas and for −ρ on the diagonal of
  // S.
  return Add(z, Complex{shift, 0});
}

}  // namespace

ComplexMatrix ScatteringOfImpedance(const ComplexMatrix& z,
                                    const std::vector<long double>& references) {
  return Bilinear(ScaledByPorts(z, references, Scaling::kDividedByRoots));
}

ComplexMatrix ScatteringOfAdmittance(const ComplexMatrix& y,
                                     const std::vector<long double>& references) {
  // (I − ỹ)(I + ỹ)⁻¹ is the bilinear form of ỹ, negated.
  return Combined(0, Bilinear(ScaledByPorts(y, references, Scaling::kTimesRoots)), -1);
}

ComplexMatrix ScatteringOfHybrid(const ComplexMatrix& h,
                                 const std::vector<long double>& references) {
  // h11 is in ohms and is divided by r1, h22 is in siemens and is multiplied by r2, and the
  // dimensionless h12 and h21 take sqrt(r2/r1).
  const long double r1 = ReferenceOf(references, 0);
  const long double r2 = ReferenceOf(references, 1);
  const long double across = Sqrt(Div(r2, r1));
  const Complex h11 = Scale(h(0, 0), Div(1, r1));
  const Complex h12 = Scale(h(0, 1), across);
  const Complex h21 = Scale(h(1, 0), across);
  const Complex h22 = Scale(h(1, 1), r2);
  const Complex cross = Mul(h12, h21);
  // Header example H = [[50, 1], [−1, 0]] at 50 Ω gives h̃11 = 1, h̃12 = 1, h̃21 = −1, h̃22 = 0
  // and cross = −1, so D = 2 + 1 = 3, S11 = (0 + 1)/3 and S21 = 2/3.
  const Complex d = Sub(Mul(Shifted(h11, 1), Shifted(h22, 1)), cross);
  ComplexMatrix s(2);
  s(0, 0) = Div(Sub(Mul(Shifted(h11, -1), Shifted(h22, 1)), cross), d);
  s(0, 1) = Div(Scale(h12, 2), d);
  s(1, 0) = Div(Scale(h21, -2), d);
  s(1, 1) = Div(Add(Mul(Shifted(h11, 1), Sub(Complex{1, 0}, h22)), cross), d);
  return s;
}

ComplexMatrix ScatteringOfInverseHybrid(const ComplexMatrix& g,
                                        const std::vector<long double>& references) {
  // The references swap with the ports, so each port keeps its own reference.
  const std::vector<long double> swappedReferences = {ReferenceOf(references, 1),
                                                      ReferenceOf(references, 0)};
  return PortsSwapped(ScatteringOfHybrid(PortsSwapped(g), swappedReferences));
}

ComplexMatrix ImpedanceOfScattering(const ComplexMatrix& s,
                                    const std::vector<long double>& references) {
  // Example: S11 = 0.2 gives 1.2/0.8 = 1.5, which scales back to 75 Ω at 50 Ω. With S = [[1]], I −
  // S is zero and cannot be inverted.
  const ComplexMatrix normalised = Product(Combined(1, s, 1), Inverse(Combined(1, s, -1)));
  return ScaledByPorts(normalised, references, Scaling::kTimesRoots);
}

ComplexMatrix Renormalized(const ComplexMatrix& s, const std::vector<long double>& references,
                           long double z0) {
  const int n = s.Size();
  std::vector<long double> rho;
  std::vector<long double> p;
  for (int port = 0; port < n; ++port) {
    const long double r = ReferenceOf(references, port);
    rho.push_back(Div(Sub(z0, r), Add(z0, r)));
    // With r = 50 and z0 = 75: ρ = 25/125 = 0.2 and p = 125/(2·sqrt(3750)) ≈ 1.0206.
    p.push_back(Div(Add(r, z0), Mul(2, Sqrt(Mul(r, z0)))));
  }
  ComplexMatrix shifted = s;                             // S − Γ
  ComplexMatrix reflected = ComplexMatrix::Identity(n);  // I − Γ S
  for (int row = 0; row < n; ++row) {
    const long double rowRho = rho[static_cast<std::size_t>(row)];
    // For the matched 50 Ω load renormalised to 75 Ω, S11 = 0 becomes −0.2 here, while its row in
    // reflected stays 1, giving S11' = −0.2.
    shifted(row, row) = Shifted(s(row, row), -rowRho);
    for (int column = 0; column < n; ++column)
      reflected(row, column) = Sub(reflected(row, column), Scale(s(row, column), rowRho));
  }
  ComplexMatrix renormalised = Product(shifted, Inverse(reflected));
  for (int row = 0; row < n; ++row)
    for (int column = 0; column < n; ++column)
      renormalised(row, column) =
          Scale(renormalised(row, column),
                Div(p[static_cast<std::size_t>(row)], p[static_cast<std::size_t>(column)]));
  return renormalised;
}

}  // namespace ombrix
