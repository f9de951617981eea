// Mismatch uncertainty: the largest and smallest change of a level that a source and a load
// of reflection coefficients ga and gb can cause between them, 20·log10(1 ± ga·gb) in dB.
//
//   VSWR 1.5 and 2 (ga = 0.2, gb = 1/3):  +0.5606 dB and −0.5993 dB
#pragma once

#include <optional>

namespace ombrix {

enum MismatchLimit : int { kUpperMismatchLimit, kLowerMismatchLimit };
inline constexpr int kMismatchLimitCount = 2;

// The limit for a source and a load both given as entries of `inputKind`, a VSWR or a
// reflection coefficient (ReflectionInput), in extended precision and rounded once to
// double; nothing where the computation fails. The lower limit of ga·gb = 1 is −∞: the
// level can vanish.
std::optional<double> GuardedMismatchLimit(int limit, int inputKind, long double source,
                                           long double load);

}  // namespace ombrix
