// Checks of extended-precision results within a tolerance (EXPECT_NEAR would round both sides
// to double first), for numbers and cell by cell for complex matrices.
#pragma once

#include <cmath>
#include <initializer_list>

#include <gtest/gtest.h>

#include "arithmetic/complex_matrix.h"

namespace ombrix {

// For EXPECT_PRED3(Within, actual, expected, tolerance).
inline bool Within(long double actual, long double expected, long double tolerance) {
  return std::fabs(actual - expected) <= tolerance;
}

inline ComplexMatrix MatrixOf(int size, std::initializer_list<Complex> cells) {
  ComplexMatrix matrix(size);
  int index = 0;
  for (const Complex& cell : cells) {
    matrix(index / size, index % size) = cell;
    ++index;
  }
  return matrix;
}

inline void ExpectMatrixNear(const ComplexMatrix& actual, const ComplexMatrix& expected,
                             long double tolerance) {
  ASSERT_EQ(actual.Size(), expected.Size());
  for (int row = 0; row < actual.Size(); ++row) {
    for (int column = 0; column < actual.Size(); ++column) {
      EXPECT_PRED3(Within, actual(row, column).re, expected(row, column).re, tolerance)
          << "cell " << row + 1 << column + 1;
      EXPECT_PRED3(Within, actual(row, column).im, expected(row, column).im, tolerance)
          << "cell " << row + 1 << column + 1;
    }
  }
}

}  // namespace ombrix
