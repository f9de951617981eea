// The screen as the program measures it: the primary display's width in physical pixels,
// whatever scaling the desktop applies (a 3840-pixel display at 200 % is 3840 wide), or 0
// while the system reports no display at all.
//
//   SetScreenPixelWidthSource([] { return 1024; })    ScreenPixelWidth() is then 1024
//   SetScreenPixelWidthSource({})                     measures the primary display again
#pragma once

#include <functional>

namespace ombrix::toolkit {

using ScreenWidthSource = std::function<int()>;

int ScreenPixelWidth();

// Replaces where the width comes from and hands back the source it replaces (empty for the
// primary display), so that a window can be shown as on screens of any width.
ScreenWidthSource SetScreenPixelWidthSource(ScreenWidthSource source);

}  // namespace ombrix::toolkit
