// The group delay of one transmission over a sweep, τ = −dφ/dω, from its angles in degrees.
//
//   A delay of 1 ns (φ = −360·f·1e-9 degrees, folded into (−180, 180]) at 0, 0.3, 1 and 2.5 GHz:
//   1e-9 s at every point, however many turns the angle made between them.
#pragma once

#include <optional>
#include <vector>

namespace ombrix {

// The delay in seconds at each frequency (Hz, strictly increasing) from the angles in degrees
// at the same points. The angles are unwrapped first: between neighbours, whole turns of 360
// are added or taken until the step is at most 180 degrees. With φ in radians and ω = 2πf,
// −dφ/dω = −Δdegrees / (360·Δf): the difference between the two neighbours inside, and between
// a point and its one neighbour at either end. A single point has no delay, and a delay that
// fails (frequencies that do not increase) is nothing; the result has one entry per point.
std::vector<std::optional<double>> GroupDelays(const std::vector<long double>& frequencies,
                                               const std::vector<long double>& degrees);

}  // namespace ombrix
