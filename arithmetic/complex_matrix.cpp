/*
 * Builds and combines square complex matrices on the checked complex operations: identity, product
 * and Gauss–Jordan inverse. The helpers change whole rows in place. Inverse applies each swap,
 * division and subtraction to its working copy and then to the growing inverse, in the same order,
 * so that the two stay in step.
 */
#include "arithmetic/complex_matrix.h"

#include <cmath>
#include <utility>

#include "arithmetic/float_model.h"

namespace ombrix {
namespace {

long double PivotSize(const Complex& z) {
  // Uses |re| + |im| rather than the magnitude, so no square root is needed. The sum is zero
  // exactly when the cell is zero, which is all the singular test needs.
  return std::fabs(z.re) + std::fabs(z.im);
}

// The row at or below `column` whose cell in that column is largest.
int PivotRow(const ComplexMatrix& a, int column) {
  int best = column;
  // Only a strictly larger cell replaces the best. On ties the earliest row is kept, and the
  // diagonal row stays when nothing beats it.
  for (int row = column + 1; row < a.Size(); ++row)
    if (PivotSize(a(row, column)) > PivotSize(a(best, column))) best = row;
  return best;
}

void SwapRows(ComplexMatrix& a, int first, int second) {
  for (int column = 0; column < a.Size(); ++column)
    std::swap(a(first, column), a(second, column));
}

// Row `target` less `factor` times row `source`.
void SubtractRow(ComplexMatrix& a, int target, int source, const Complex& factor) {
  for (int column = 0; column < a.Size(); ++column)
    a(target, column) = Sub(a(target, column), Mul(factor, a(source, column)));
}

void DivideRow(ComplexMatrix& a, int row, const Complex& divisor) {
  for (int column = 0; column < a.Size(); ++column)
    a(row, column) = Div(a(row, column), divisor);
}

}  // namespace

ComplexMatrix ComplexMatrix::Identity(int size) {
  ComplexMatrix identity(size);
  for (int i = 0; i < size; ++i)
    identity(i, i) = {1, 0};
  return identity;
}

ComplexMatrix Product(const ComplexMatrix& a, const ComplexMatrix& b) {
  // n is taken from a alone, so b must have the same size.
  const int n = a.Size();
  ComplexMatrix product(n);
  for (int row = 0; row < n; ++row) {
    for (int column = 0; column < n; ++column) {
      Complex sum;
      for (int k = 0; k < n; ++k)
        sum = Add(sum, Mul(a(row, k), b(k, column)));
      product(row, column) = sum;
    }
  }
  return product;
}

// Reduces a copy of `a` to the identity while applying the same row operations to the
// identity, which thereby becomes a⁻¹.
ComplexMatrix Inverse(const ComplexMatrix& a) {
  const int n = a.Size();
  ComplexMatrix work = a;
  ComplexMatrix inverse = ComplexMatrix::Identity(n);
  for (int column = 0; column < n; ++column) {
    const int pivotRow = PivotRow(work, column);
    if (PivotSize(work(pivotRow, column)) == 0) throw EZeroDivide();
    SwapRows(work, column, pivotRow);
    SwapRows(inverse, column, pivotRow);
    // The pivot is copied first because DivideRow takes it by reference. Dividing the row in place
    // would otherwise turn the divisor into 1 partway through the row.
    const Complex pivot = work(column, column);
    DivideRow(work, column, pivot);
    DivideRow(inverse, column, pivot);
    for (int row = 0; row < n; ++row) {
      if (row == column) continue;
      // Copied for the same reason: SubtractRow overwrites this cell. Afterwards every other row
      // holds 0 in this column and the pivot row holds 1.
      const Complex factor = work(row, column);
      SubtractRow(work, row, column, factor);
      SubtractRow(inverse, row, column, factor);
    }
  }
  return inverse;
}

}  // namespace ombrix
