// How much the main window is scaled when it is first shown: the screen's width in physical
// pixels against a reference width of 1920, as a whole percentage. A wider screen enlarges the
// window in proportion, a narrower one shrinks it faster than in proportion:
//
//   ScreenWidthPercentage(3840) == 200    ScreenWidthPercentage(1280) == 50, not 67
//   ScreenWidthPercentage(1024) == 12     12.5 goes to the even neighbour
//   ScreenWidthPercentage(800) == -40     WindowScalePercentage(800) == 100: left as it is
#pragma once

namespace ombrix {

// For a width W of at least one pixel: (W / 1920) · 100 above 1920, 100 − ((1920 / W) − 1) · 100
// below it, each step in extended precision, then rounded to a whole number with halves going
// to the even one. It is 0 from 958 to 962 pixels and negative on narrower screens.
int ScreenWidthPercentage(int screenWidth);

// The percentage the window is scaled by. A screen whose percentage would be 0 or less (962
// pixels wide or narrower), or whose width is not known (0 or less), leaves the window
// unscaled: at 100 % it is 596 pixels wide, fits across such a screen and keeps its text at
// 12 points, where any smaller floor would only make the text harder to read.
int WindowScalePercentage(int screenWidth);

}  // namespace ombrix
