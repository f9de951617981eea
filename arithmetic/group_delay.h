// The group delay of a transmission at one point of a sweep, τ = −dφ/dω, from its angle in
// degrees and its neighbours'.
//
//   A delay of 1 ns gives the angles 36, 0 and −36 degrees at 0.9, 1 and 1.1 GHz
//   (φ = −360·f·1e-9, folded into (−180, 180]): GroupDelay at 1 GHz is 1e-9 s.
#pragma once

namespace ombrix {

// A transmission's angle in degrees at a frequency in Hz.
struct PhasePoint {
  long double frequency;
  long double degrees;
};

// The delay in seconds at `at`, between its neighbours `before` and `after` in a sweep of
// increasing frequencies; at either end of the sweep the missing neighbour is `at` itself.
// Each step between neighbours is unwrapped first: whole turns of 360 degrees are added or
// taken until it is at most 180 degrees. With φ in radians and ω = 2πf,
// −dφ/dω = −Δdegrees / (360·Δf) from `before` to `after`. Raises EInvalidOp where they are
// one frequency, as at the only point of a sweep.
long double GroupDelay(const PhasePoint& before, const PhasePoint& at, const PhasePoint& after);

}  // namespace ombrix
