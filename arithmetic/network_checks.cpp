#include "arithmetic/network_checks.h"

#include <algorithm>
#include <cmath>

#include "arithmetic/float_model.h"

namespace ombrix {
namespace {

long double SquaredMagnitude(const Complex& z) {
  return Add(Mul(z.re, z.re), Mul(z.im, z.im));
}

long double LargestOfTwoPort(const ComplexMatrix& s) {
  const long double p = Add(SquaredMagnitude(s(0, 0)), SquaredMagnitude(s(0, 1)));
  const long double t = Add(SquaredMagnitude(s(1, 0)), SquaredMagnitude(s(1, 1)));
  const Complex q = Add(Mul(s(0, 0), Conjugate(s(1, 0))), Mul(s(0, 1), Conjugate(s(1, 1))));
  const long double halfDifference = Div(Sub(p, t), 2);
  const long double spread = Sqrt(Add(Mul(halfDifference, halfDifference), SquaredMagnitude(q)));
  return Sqrt(Add(Div(Add(p, t), 2), spread));
}

// SᴴS, Hermitian and positive semidefinite.
ComplexMatrix GramOf(const ComplexMatrix& s) {
  const int n = s.Size();
  ComplexMatrix adjoint(n);
  for (int row = 0; row < n; ++row)
    for (int column = 0; column < n; ++column)
      adjoint(row, column) = Conjugate(s(column, row));
  return Product(adjoint, s);
}

struct OffDiagonalAndWhole {
  long double off;
  long double whole;
};

// The squared Frobenius norms of the off-diagonal part and of the whole matrix.
OffDiagonalAndWhole SquaredNorms(const ComplexMatrix& a) {
  OffDiagonalAndWhole norms{0, 0};
  for (int row = 0; row < a.Size(); ++row) {
    for (int column = 0; column < a.Size(); ++column) {
      const long double square = SquaredMagnitude(a(row, column));
      norms.whole = Add(norms.whole, square);
      if (row != column) norms.off = Add(norms.off, square);
    }
  }
  return norms;
}

// Columns p and q of a, then rows p and q, rotated by [[c, s], [−s, c]].
void RotateColumns(ComplexMatrix& a, int p, int q, long double c, long double s) {
  for (int k = 0; k < a.Size(); ++k) {
    const Complex kp = a(k, p);
    const Complex kq = a(k, q);
    a(k, p) = Sub(Scale(kp, c), Scale(kq, s));
    a(k, q) = Add(Scale(kp, s), Scale(kq, c));
  }
}

void RotateRows(ComplexMatrix& a, int p, int q, long double c, long double s) {
  for (int k = 0; k < a.Size(); ++k) {
    const Complex pk = a(p, k);
    const Complex qk = a(q, k);
    a(p, k) = Sub(Scale(pk, c), Scale(qk, s));
    a(q, k) = Add(Scale(pk, s), Scale(qk, c));
  }
}

// Turns the phase of a(p, q) away by scaling column q by e^−jθ and row q by e^jθ, a unitary
// similarity; a(p, q) becomes the real |a(p, q)|.
void MakeRealAbove(ComplexMatrix& a, int p, int q) {
  const long double size = Magnitude(a(p, q));
  const Complex phase{Div(a(p, q).re, size), Div(a(p, q).im, size)};
  for (int k = 0; k < a.Size(); ++k) {
    a(k, q) = Mul(a(k, q), Conjugate(phase));
    a(q, k) = Mul(a(q, k), phase);
  }
}

// One Jacobi rotation of the Hermitian a that makes a(p, q) and a(q, p) zero.
void Annihilate(ComplexMatrix& a, int p, int q) {
  if (a(p, q) == Complex{}) return;
  MakeRealAbove(a, p, q);
  const long double above = a(p, q).re;
  const long double theta = Div(Sub(a(q, q).re, a(p, p).re), Mul(2, above));
  const long double tangent =
      Div(theta < 0 ? -1 : 1, Add(std::fabs(theta), Sqrt(Add(Mul(theta, theta), 1))));
  const long double cosine = Div(1, Sqrt(Add(Mul(tangent, tangent), 1)));
  RotateColumns(a, p, q, cosine, Mul(tangent, cosine));
  RotateRows(a, p, q, cosine, Mul(tangent, cosine));
  a(p, q) = a(q, p) = Complex{};
}

long double LargestEigenvalueOfHermitian(ComplexMatrix a) {
  constexpr long double kTolerance = 0x1p-64L;
  constexpr int kSweepLimit = 60;  // cyclic Jacobi converges quadratically, in about ten sweeps
  for (int sweep = 0; sweep < kSweepLimit; ++sweep) {
    const OffDiagonalAndWhole norms = SquaredNorms(a);
    if (norms.off <= kTolerance * kTolerance * norms.whole) break;
    for (int p = 0; p < a.Size(); ++p)
      for (int q = p + 1; q < a.Size(); ++q)
        Annihilate(a, p, q);
  }
  long double largest = 0;
  for (int k = 0; k < a.Size(); ++k)
    largest = std::max(largest, a(k, k).re);
  return largest;
}

}  // namespace

long double LargestSingularValue(const ComplexMatrix& s) {
  switch (s.Size()) {
    case 1:
      return Magnitude(s(0, 0));
    case 2:
      return LargestOfTwoPort(s);
    default:
      return Sqrt(LargestEigenvalueOfHermitian(GramOf(s)));
  }
}

long double ReciprocityDeviation(const ComplexMatrix& s) {
  long double largest = 0;
  for (int row = 0; row < s.Size(); ++row)
    for (int column = row + 1; column < s.Size(); ++column)
      largest = std::max(largest, Magnitude(Sub(s(row, column), s(column, row))));
  return largest;
}

}  // namespace ombrix
