// Cosine and sine of an angle given in degrees, computed from additions, multiplications and
// divisions alone (as the arc tangent is), so that they come out the same on every processor.
//
//   CosDegrees(90) == 0 and SinDegrees(-270) == 1 exactly, as every multiple of 90 degrees
//   SinDegrees(30) is 0.5 and CosDegrees(45) is sqrt(0.5), each within one unit in the last place
//   SinDegrees(1e20 + 30) == SinDegrees(30 + fmod(1e20, 360)): whole turns drop out exactly
#pragma once

namespace ombrix {

// cos and sin of `degrees`, within two units in the last place (the largest error found
// against quadruple precision over 800,000 angles is 1.97). The angle is first reduced
// exactly to t in [−45, 45] and a multiple of 90; the series then runs on t·π/180. A result of
// zero is +0. An infinite angle raises EInvalidOp; a NaN gives NaN.
long double CosDegrees(long double degrees);
long double SinDegrees(long double degrees);

}  // namespace ombrix
