#include "ui/platform/qt/platform_choice.h"

#include <algorithm>
#include <cstdlib>

namespace platform_choice {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Lower(x) == Lower(y); });
}

// "gnome" anywhere in the name, in any case: "GNOME", "ubuntu:GNOME", "GNOME-Classic:GNOME",
// "gnome-wayland", as GNOME's sessions name their desktop.
bool NamesGnome(std::string_view desktop) {
  constexpr std::string_view kGnome = "gnome";
  for (std::size_t i = 0; i + kGnome.size() <= desktop.size(); ++i) {
    if (EqualsIgnoringCase(desktop.substr(i, kGnome.size()), kGnome)) return true;
  }
  return false;
}

// A session type says which display server the session runs; without one (a compositor started
// by hand from a console), a Wayland socket does.
bool IsWaylandSession(const Session& s) {
  if (EqualsIgnoringCase(s.sessionType, "wayland")) return true;
  if (EqualsIgnoringCase(s.sessionType, "x11")) return false;  // a Wayland socket left over
  return !s.waylandDisplay.empty();
}

std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string_view(value) : std::string_view();
}

}  // namespace

std::string_view ChooseQtPlatform(const Session& s) {
  if (!s.qtQpaPlatform.empty() || s.display.empty() || !IsWaylandSession(s)) return {};
  if (NamesGnome(s.currentDesktop) || NamesGnome(s.sessionDesktop)) return {};
  return "xcb;wayland";
}

Session SessionOfEnvironment() {
  return {Variable("QT_QPA_PLATFORM"),     Variable("WAYLAND_DISPLAY"),
          Variable("XDG_SESSION_TYPE"),    Variable("XDG_CURRENT_DESKTOP"),
          Variable("XDG_SESSION_DESKTOP"), Variable("DISPLAY")};
}

}  // namespace platform_choice
