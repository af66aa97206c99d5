#include "DisplayCheck.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>

namespace {

std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Whether Qt will connect to DISPLAY: its platform is xcb, named or by
// default (with a Wayland display at hand Qt may choose Wayland itself).
bool QtUsesX() {
  const std::string_view platform = Environment("QT_QPA_PLATFORM");
  if (!platform.empty()) return platform.substr(0, 3) == "xcb";
  return Environment("WAYLAND_DISPLAY").empty();
}

}  // namespace

std::optional<std::string> UnreachableXDisplay() {
  const std::string display(Environment("DISPLAY"));
  if (display.empty() || !QtUsesX()) return std::nullopt;
  xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
  const bool failed = xcb_connection_has_error(connection) != 0;
  xcb_disconnect(connection);
  if (!failed) return std::nullopt;
  return "cannot open display " + display + " (DISPLAY): no X server answers there";
}
