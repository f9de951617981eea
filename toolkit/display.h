// Whether the program has a display to show its windows on, asked before Qt starts, which
// would otherwise abort without one. The window runs on X11 unless QT_QPA_PLATFORM names
// another of Qt's platforms (such as offscreen), which are left to Qt: on X11 the display that
// DISPLAY names must accept a connection.
//
//   DISPLAY=:4242, no server there       UnreachableDisplay() == ":4242"
//   DISPLAY unset                        UnreachableDisplay() == "(DISPLAY is not set)"
#pragma once

#include <optional>
#include <string>

namespace ombrix::toolkit {

// The display that cannot be opened, named for a message; nothing when there is one to use.
std::optional<std::string> UnreachableDisplay();

}  // namespace ombrix::toolkit
