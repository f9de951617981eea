// Checks of a network's scattering matrix at one frequency: the largest singular value, which
// is at most 1 for a passive network, and how far the matrix is from symmetric (reciprocity).
//
//   A through line [[0, 1], [1, 0]]: largest singular value 1, reciprocity deviation 0
//   [[1, 1, 0], [0, 1, 1], [0, 0, 1]]: largest singular value 2·cos(π/7) = 1.8019377
//   An isolator [[0, 0], [1, 0]]: largest singular value 1, reciprocity deviation 1
#pragma once

#include "arithmetic/complex_matrix.h"

namespace ombrix {

// The largest singular value of s: |s11| for one port; for two ports the root of the larger
// eigenvalue of S·Sᴴ = [[p, q], [q*, t]], (p + t)/2 + sqrt(((p − t)/2)² + |q|²); for more
// ports the root of the largest eigenvalue of SᴴS, found by cyclic Jacobi rotations until the
// off-diagonal part is below 2^-64 of the whole (Frobenius norms), so that the eigenvalue is
// within that much of the largest diagonal cell (Weyl).
long double LargestSingularValue(const ComplexMatrix& s);

// max |Sij − Sji| over every pair of ports; 0 for a reciprocal network.
long double ReciprocityDeviation(const ComplexMatrix& s);

}  // namespace ombrix
