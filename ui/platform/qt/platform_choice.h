#pragma once
// The windowing system the program asks Qt for, decided from the session before the application
// object exists. In a Wayland session whose compositor is not GNOME's, the program goes to
// XWayland when it is at hand: a Wayland client cannot say where its windows open, and those
// compositors put an owned window over its owner, where the roll windows would cover the
// sheet's buttons; on X11 the program places them itself. GNOME's compositor places them clear
// of their owner and would blur an XWayland window at a scale factor above 1, so there the
// program stays a native Wayland client, as Qt chooses. The player's own choice always wins.

#include <string_view>

namespace platform_choice {

// The session's environment variables that decide; an unset variable is empty.
struct Session {
  std::string_view qtQpaPlatform;   // QT_QPA_PLATFORM: the player's choice
  std::string_view waylandDisplay;  // WAYLAND_DISPLAY
  std::string_view sessionType;     // XDG_SESSION_TYPE: wayland, x11, tty, ...
  std::string_view currentDesktop;  // XDG_CURRENT_DESKTOP: a colon list, "ubuntu:GNOME"
  std::string_view sessionDesktop;  // XDG_SESSION_DESKTOP: "gnome", "KDE", ...
  std::string_view display;         // DISPLAY: an X display, XWayland's in a Wayland session
};

// The platform list for QT_QPA_PLATFORM: "xcb;wayland" (XWayland, native Wayland where XWayland
// does not answer after all), or empty where Qt's own choice stands.
std::string_view ChooseQtPlatform(const Session& session);

// The session as the process's environment has it.
Session SessionOfEnvironment();

}  // namespace platform_choice
