// How much the main window is scaled when it is first shown: the screen's width in physical
// pixels against a reference width of 1920, as a whole percentage. A wider screen enlarges the
// window in proportion, a narrower one shrinks it faster than in proportion:
//
//   ScreenWidthPercentage(3840) == 200    ScreenWidthPercentage(1280) == 50, not 67
//   ScreenWidthPercentage(1024) == 12     12.5 goes to the even neighbour
//   ScreenWidthPercentage(800) == -40
//
// The window never grows past the screen, though: where the whole of it, frame included, would
// not fit the screen's free area at that percentage, it takes the largest that fits.
#pragma once

#include <functional>

namespace ombrix {

// For a width W of at least one pixel: (W / 1920) · 100 above 1920, 100 − ((1920 / W) − 1) · 100
// below it, each step in extended precision, then rounded to a whole number with halves going
// to the even one. It is 0 from 958 to 962 pixels and negative on narrower screens.
int ScreenWidthPercentage(int screenWidth);

// Whether the whole window fits the screen once scaled by a percentage; the larger the
// percentage, the larger the window.
using FitsAtPercentage = std::function<bool(int percentage)>;

// The percentage the window is scaled by: ScreenWidthPercentage, or 100 on a screen whose
// percentage would be 0 or less (962 pixels wide or narrower) or whose width is not known (0
// or less), where it would leave nothing of the window; in either case at most the largest
// percentage from 1 up at which the window fits, and 1 where not even that does. On such a
// narrow screen a window that fits keeps its 12-point text.
//
//   WindowScalePercentage(3840, [](int p) { return p <= 134; }) == 134
//   WindowScalePercentage(800, [](int p) { return p <= 73; }) == 73
int WindowScalePercentage(int screenWidth, const FitsAtPercentage& fits);

}  // namespace ombrix
