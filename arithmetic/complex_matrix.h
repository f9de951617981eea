// Small square complex matrices for network parameters (one row and column per port, up to
// 99): the identity, the product and the inverse, on the checked complex operations.
//
//   Inverse of [[2, 0], [0, j]] is [[0.5, 0], [0, −j]]
//   Inverse of [[1, 2], [2, 4]] raises EZeroDivide (singular)
#pragma once

#include <cstddef>
#include <vector>

#include "arithmetic/complex_value.h"

namespace ombrix {

// An n × n matrix stored row by row, every cell 0 when made.
class ComplexMatrix {
 public:
  explicit ComplexMatrix(int size) : size_(size), cells_(static_cast<std::size_t>(size * size)) {}

  static ComplexMatrix Identity(int size);

  int Size() const { return size_; }
  Complex& operator()(int row, int column) { return cells_[Index(row, column)]; }
  const Complex& operator()(int row, int column) const { return cells_[Index(row, column)]; }

  friend bool operator==(const ComplexMatrix&, const ComplexMatrix&) = default;

 private:
  std::size_t Index(int row, int column) const {
    return static_cast<std::size_t>(row * size_ + column);
  }

  int size_;
  std::vector<Complex> cells_;
};

// a · b, for two matrices of one size.
ComplexMatrix Product(const ComplexMatrix& a, const ComplexMatrix& b);

// a⁻¹ by Gauss–Jordan elimination, each column's pivot the cell of largest |re| + |im| at or
// below the diagonal. A pivot of exactly 0 (a singular matrix) raises EZeroDivide.
ComplexMatrix Inverse(const ComplexMatrix& a);

}  // namespace ombrix
