// Where each value of a network data record goes in the row-major [i][j] matrix of pairs:
// the two-port orders, and the Lower and Upper halves completed by symmetry.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace ombrix::sweeps {

enum class MatrixFormat { kFull, kLower, kUpper };

// The order of a two-port's full matrix: 21_12 writes N11 N21 N12 N22 (version 1's order),
// 12_21 writes N11 N12 N21 N22.
enum class TwoPortOrder { k21_12, k12_21 };

class RecordLayout {
 public:
  RecordLayout(int ports, MatrixFormat format, TwoPortOrder order);

  // The numbers a record is written with, its frequency included.
  std::size_t WrittenNumbers() const { return 1 + destinations_.size(); }
  // The values of a record in the matrix: ports * ports pairs.
  std::size_t MatrixValues() const { return matrixValues_; }
  // The place in the matrix of the k-th value written after the frequency.
  std::size_t Destination(std::size_t k) const { return destinations_[k]; }
  // Copies each written pair of a half matrix to its mirror place.
  void CompleteBySymmetry(double* matrix) const;

 private:
  void AddPair(int ports, int i, int j);

  std::size_t matrixValues_;
  std::vector<std::size_t> destinations_;
  std::vector<std::pair<std::size_t, std::size_t>> mirrors_;  // (from, to), pairs' first values
};

}  // namespace ombrix::sweeps
