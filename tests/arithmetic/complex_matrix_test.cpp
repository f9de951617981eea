// Small complex matrices: worked inverses and products, and a singular matrix refused.
#include "arithmetic/complex_matrix.h"

#include <gtest/gtest.h>

#include "arithmetic/float_model.h"
#include "tests/arithmetic/extended_expectations.h"

namespace ombrix {
namespace {

TEST(ComplexMatrixInverse, InvertsWorkedMatrices) {
  // diag(2, j)⁻¹ = diag(1/2, −j)
  ExpectMatrixNear(Inverse(MatrixOf(2, {{2, 0}, {0, 0}, {0, 0}, {0, 1}})),
                   MatrixOf(2, {{0.5L, 0}, {0, 0}, {0, 0}, {0, -1}}), 1e-19L);
  // [[0, 1], [1, 0]] needs a row exchange and is its own inverse
  const ComplexMatrix exchange = MatrixOf(2, {{0, 0}, {1, 0}, {1, 0}, {0, 0}});
  ExpectMatrixNear(Inverse(exchange), exchange, 0);
  // [[1, j], [j, 2]]: determinant 2 − j² = 3, inverse [[2, −j], [−j, 1]] / 3
  ExpectMatrixNear(Inverse(MatrixOf(2, {{1, 0}, {0, 1}, {0, 1}, {2, 0}})),
                   MatrixOf(2, {{2.0L / 3, 0}, {0, -1.0L / 3}, {0, -1.0L / 3}, {1.0L / 3, 0}}),
                   1e-18L);
}

TEST(ComplexMatrixInverse, GivesTheIdentityWithItsMatrix) {
  // The 3 × 3 [[1, 2, 0], [0, 1, j], [3, 0, 1]]: its inverse times it is I.
  const ComplexMatrix a =
      MatrixOf(3, {{1, 0}, {2, 0}, {0, 0}, {0, 0}, {1, 0}, {0, 1}, {3, 0}, {0, 0}, {1, 0}});
  ExpectMatrixNear(Product(Inverse(a), a), ComplexMatrix::Identity(3), 1e-18L);
  ExpectMatrixNear(Product(a, Inverse(a)), ComplexMatrix::Identity(3), 1e-18L);
}

TEST(ComplexMatrixInverse, RefusesASingularMatrix) {
  EXPECT_THROW(Inverse(MatrixOf(2, {{1, 0}, {2, 0}, {2, 0}, {4, 0}})), EZeroDivide);
  EXPECT_THROW(Inverse(ComplexMatrix(3)), EZeroDivide);
}

TEST(ComplexMatrixProduct, MultipliesRowsByColumns) {
  // [[1, j], [0, 2]] · [[j, 0], [1, 1]] = [[j + j, j], [2, 2]]
  ExpectMatrixNear(Product(MatrixOf(2, {{1, 0}, {0, 1}, {0, 0}, {2, 0}}),
                           MatrixOf(2, {{0, 1}, {0, 0}, {1, 0}, {1, 0}})),
                   MatrixOf(2, {{0, 2}, {0, 1}, {2, 0}, {2, 0}}), 0);
}

}  // namespace
}  // namespace ombrix
