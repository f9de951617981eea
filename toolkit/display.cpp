/*
 * Tells before Qt starts whether windows can be shown. When Qt is to run on X11, it opens and
 * closes a test connection to the display that DISPLAY names.
 */
#include "toolkit/display.h"

#include <cstdlib>
#include <string_view>

#ifndef _WIN32
#include <xcb/xcb.h>
#endif

namespace ombrix::toolkit {

std::optional<std::string> UnreachableDisplay() {
#ifdef _WIN32
  return std::nullopt;
#else
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  // Any non-empty platform other than xcb is left for Qt to handle.
  if (platform != nullptr && *platform != '\0' && !std::string_view(platform).starts_with("xcb"))
    return std::nullopt;
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') return "(DISPLAY is not set)";
  xcb_connection_t* connection = xcb_connect(display, nullptr);
  // xcb_connect returns a connection object even on failure, so the error status decides, and it
  // is disconnected either way.
  const bool opened = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  if (opened) return std::nullopt;
  return display;
#endif
}

}  // namespace ombrix::toolkit
