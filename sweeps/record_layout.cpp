/*
 * For a port count, matrix format and two-port order, lists the matrix place that each written
 * value fills and, for a half matrix, the pairs of places to copy so that the other half is
 * filled. Each pair takes two doubles, and PairPlace gives the first of them for row i, column j.
 */
#include "sweeps/record_layout.h"

namespace ombrix::sweeps {
namespace {

std::size_t PairPlace(int ports, int i, int j) {
  return 2 * static_cast<std::size_t>(i * ports + j);
}

}  // namespace

RecordLayout::RecordLayout(int ports, MatrixFormat format, TwoPortOrder order)
    : matrixValues_(2 * static_cast<std::size_t>(ports * ports)) {
  // The 21_12 full two-port goes column by column: N11, N21, N12 and N22 go to places 0, 4, 2 and
  // 6.
  if (ports == 2 && format == MatrixFormat::kFull && order == TwoPortOrder::k21_12) {
    AddPair(ports, 0, 0);
    AddPair(ports, 1, 0);
    AddPair(ports, 0, 1);
    AddPair(ports, 1, 1);
    return;
  }
  for (int i = 0; i < ports; ++i) {
    const int first = format == MatrixFormat::kUpper ? i : 0;
    const int last = format == MatrixFormat::kLower ? i : ports - 1;
    for (int j = first; j <= last; ++j) {
      AddPair(ports, i, j);
      // Lower keeps j at most i and Upper keeps j at least i. For two ports, Lower's (1,0) at
      // place 4 is mirrored to (0,1) at place 2.
      if (format != MatrixFormat::kFull && i != j) {
        mirrors_.emplace_back(PairPlace(ports, i, j), PairPlace(ports, j, i));
      }
    }
  }
}

void RecordLayout::AddPair(int ports, int i, int j) {
  destinations_.push_back(PairPlace(ports, i, j));
  destinations_.push_back(PairPlace(ports, i, j) + 1);
}

void RecordLayout::CompleteBySymmetry(double* matrix) const {
  for (const auto& [from, to] : mirrors_) {
    matrix[to] = matrix[from];
    matrix[to + 1] = matrix[from + 1];
  }
}

}  // namespace ombrix::sweeps
