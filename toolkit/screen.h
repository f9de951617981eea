// The screen as the program measures it: the primary display's width in physical pixels,
// whatever scaling the desktop applies (a 3840-pixel display at 200 % is 3840 wide).
#pragma once

namespace ombrix::toolkit {

int ScreenPixelWidth();

}  // namespace ombrix::toolkit
