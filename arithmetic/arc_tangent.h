// The angle of a point in extended precision, computed from additions, multiplications,
// divisions and square roots alone, so that it comes out the same on every processor.
#pragma once

namespace ombrix {

// π rounded to extended precision.
inline constexpr long double kPi = 3.141592653589793238462643383279502884L;

// The angle of the point (x, y) in radians, from −π up to π inclusive, a y of either zero
// sign counting as +0: PointAngle(0, -1) == kPi. Within six units in the last place (the
// largest error found against a quadruple-precision arc tangent is 5.6).
// A NaN gives NaN, (0, 0) gives 0 and two infinities the angle of the diagonal; ArcTan2 in
// float_model.h refuses the last two.
long double PointAngle(long double y, long double x);

}  // namespace ombrix
