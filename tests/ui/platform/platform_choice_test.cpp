// The windowing system chosen from the session: a table of the sessions players run.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ui/platform/qt/platform_choice.h"

namespace {

using platform_choice::ChooseQtPlatform;
using platform_choice::Session;

// Checks the choice of Qt platform in two stages: a table feeds hand-made sessions straight to the
// chooser, and a second test reads a session from real environment variables and passes it on to
// the same chooser. The environment belongs to the whole process, so that test changes it through
// a guard object that puts the old values back when it goes out of scope. The two constants are
// the only answers expected; in this one Qt tries xcb first and wayland if that fails.
constexpr std::string_view kXWayland = "xcb;wayland";
constexpr std::string_view kQtsOwn = "";

TEST(PlatformChoice, XWaylandWhereTheCompositorIsNotGnomesAndXWaylandIsThere) {
  struct Case {
    const char* name;
    // Filled in the order Qt platform setting, Wayland display, session type, current desktop,
    // session desktop, X display.
    Session session;
    std::string_view expected;
  };
  // XWayland needs several things at once: no platform set by the player, a sign of Wayland in the
  // display or the session type, an X display, and no GNOME in either desktop field. A session
  // type of x11 outweighs a Wayland display, while tty does not. GNOME is found in any letter case
  // and as one entry of a colon list, as in ubuntu:GNOME.
  const Case cases[] = {
      {"Plasma", {"", "wayland-0", "wayland", "KDE", "KDE", ":1"}, kXWayland},
      {"sway", {"", "wayland-1", "wayland", "sway", "sway", ":0"}, kXWayland},
      {"Hyprland", {"", "wayland-1", "wayland", "Hyprland", "hyprland", ":1"}, kXWayland},
      {"weston", {"", "wayland-0", "wayland", "weston", "weston", ":0"}, kXWayland},
      {"a compositor that names no desktop", {"", "wayland-0", "wayland", "", "", ":0"}, kXWayland},
      {"a compositor started from a console", {"", "wayland-1", "tty", "", "", ":0"}, kXWayland},
      {"the session type alone says Wayland", {"", "", "wayland", "KDE", "", ":1"}, kXWayland},
      {"GNOME", {"", "wayland-0", "wayland", "GNOME", "gnome", ":0"}, kQtsOwn},
      {"Ubuntu's GNOME, a colon list",
       {"", "wayland-0", "wayland", "ubuntu:GNOME", "ubuntu", ":0"},
       kQtsOwn},
      {"GNOME Classic",
       {"", "wayland-0", "wayland", "GNOME-Classic:GNOME", "gnome-classic", ":0"},
       kQtsOwn},
      {"GNOME named by the session desktop alone",
       {"", "wayland-0", "wayland", "", "gnome", ":0"},
       kQtsOwn},
      {"GNOME in lower case", {"", "wayland-0", "wayland", "gnome", "", ":0"}, kQtsOwn},
      {"no XWayland: native Wayland is all there is",
       {"", "wayland-0", "wayland", "KDE", "KDE", ""},
       kQtsOwn},
      {"an X11 session with a Wayland socket left over",
       {"", "wayland-0", "x11", "KDE", "KDE", ":0"},
       kQtsOwn},
      {"an X11 session", {"", "", "x11", "XFCE", "xfce", ":0"}, kQtsOwn},
      {"an X display without a session", {"", "", "", "", "", ":0"}, kQtsOwn},
      {"the player's wayland", {"wayland", "wayland-0", "wayland", "KDE", "KDE", ":1"}, kQtsOwn},
      {"the player's xcb under GNOME",
       {"xcb", "wayland-0", "wayland", "GNOME", "gnome", ":0"},
       kQtsOwn},
      {"the player's list", {"wayland;xcb", "wayland-1", "wayland", "sway", "sway", ":0"}, kQtsOwn},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseQtPlatform(c.session), c.expected) << c.name;
  }
}

// Sets environment variables for a test's length, and restores them.
class ScopedEnvironment {
 public:
  // Records the present value before changing it; a null `value` removes the variable.
  void Set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    // The value is copied because the pointer from getenv may not survive the next setenv.
    // `wasSet` keeps a variable that was absent apart from one that was empty, so the first is
    // removed again and not left empty.
    saved_.push_back({name, old != nullptr, old != nullptr ? old : ""});
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    // Newest first, because a variable may be set twice. If QT_QPA_PLATFORM began as offscreen,
    // was removed and then set to wayland, the entries are offscreen and absent; going backwards
    // ends on offscreen, going forwards would end with it removed.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->wasSet) {
        setenv(it->name.c_str(), it->value.c_str(), 1);
      } else {
        unsetenv(it->name.c_str());
      }
    }
  }

 private:
  struct Saved {
    std::string name;
    bool wasSet;
    std::string value;
  };
  std::vector<Saved> saved_;
};

TEST(PlatformChoice, ReadsEachVariableOfTheEnvironment) {
  ScopedEnvironment environment;
  // Removed first, since a value inherited from the test run would count as the player's choice
  // and change the answer below.
  environment.Set("QT_QPA_PLATFORM", nullptr);
  // The values differ from one another, so a field filled from the wrong variable shows up.
  environment.Set("WAYLAND_DISPLAY", "wayland-7");
  environment.Set("XDG_SESSION_TYPE", "wayland");
  environment.Set("XDG_CURRENT_DESKTOP", "KDE");
  environment.Set("XDG_SESSION_DESKTOP", "plasmawayland");
  environment.Set("DISPLAY", ":7");
  const Session session = platform_choice::SessionOfEnvironment();
  EXPECT_EQ(session.qtQpaPlatform, "");
  EXPECT_EQ(session.waylandDisplay, "wayland-7");
  EXPECT_EQ(session.sessionType, "wayland");
  EXPECT_EQ(session.currentDesktop, "KDE");
  EXPECT_EQ(session.sessionDesktop, "plasmawayland");
  EXPECT_EQ(session.display, ":7");
  EXPECT_EQ(ChooseQtPlatform(session), kXWayland);
  environment.Set("QT_QPA_PLATFORM", "wayland");
  // The environment is read again to pick up the change.
  EXPECT_EQ(platform_choice::SessionOfEnvironment().qtQpaPlatform, "wayland");
}

}  // namespace
