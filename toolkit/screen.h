// The screen as the program measures it: the primary display's width in physical pixels,
// whatever scaling the desktop applies (a 3840-pixel display at 200 % is 3840 wide), or 0
// while the system reports no display at all; and the part of it that windows may take,
// without the desktop's panels, in layout pixels (1920 × 1080 less the panels on that display).
//
//   SetScreenSource([] { return ScreenMetrics{1024, {0, 0, 1024, 740}}; })
//   SetScreenSource({})      measures the primary display again
#pragma once

#include <QRect>
#include <functional>

namespace ombrix::toolkit {

struct ScreenMetrics {
  int pixelWidth = 0;
  QRect availableArea;  // empty while there is no display
};

using ScreenSource = std::function<ScreenMetrics()>;

ScreenMetrics Screen();

// Replaces where the measures come from and hands back the source it replaces (empty for the
// primary display), so that a window can be shown as on screens of any size and density.
ScreenSource SetScreenSource(ScreenSource source);

}  // namespace ombrix::toolkit
