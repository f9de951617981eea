// The integer arithmetic of proportional scaling: every position, size and font height of a
// scaled window is value · numerator / denominator, rounded to the nearest pixel.
#pragma once

namespace ombrix::toolkit {

// value · numerator / denominator, rounded to the nearest integer with halves away from
// zero: MulDivRounded(5, 1, 2) == 3, MulDivRounded(-5, 1, 2) == -3.
int MulDivRounded(int value, int numerator, int denominator);

}  // namespace ombrix::toolkit
