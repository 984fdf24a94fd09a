# shellcheck shell=bash
# Sourced by the scripts that run the program in a Wayland session: a Wayland compositor with
# XWayland, nested in a private Xvfb display (scripts/x-session.sh), as a desktop's login
# session would start it, torn down on exit.
#
#   source scripts/wayland-session.sh; start_wayland_session mutter; "$program" & track $!
#
# Afterwards the environment is the session's: WAYLAND_DISPLAY the compositor's socket, DISPLAY
# its XWayland display, XDG_SESSION_TYPE=wayland and XDG_CURRENT_DESKTOP/XDG_SESSION_DESKTOP as
# the desktop's session sets them. HOST_DISPLAY is the Xvfb display the compositor draws its
# output into as one window: the place for screenshots (`host import -window root`) and for
# the keyboard and the pointer (`host xdotool ...`), which the compositor passes on to the
# focused window as a seat's own input.

# shellcheck source=x-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"

HOST_DISPLAY=

# Runs a command on the Xvfb display (screenshots, input into the compositor).
host() { DISPLAY=$HOST_DISPLAY "$@"; }

# kwin_wayland carries a file capability (cap_sys_resource) that a process may not be granted in
# a container whose bounding set lacks it, and exec then fails; a copy without it runs the same.
kwin_wayland_command() {
  if kwin_wayland --version >/dev/null 2>&1; then
    echo kwin_wayland
  else
    cp "$(command -v kwin_wayland)" "$x_session_dir/kwin_wayland" && echo "$x_session_dir/kwin_wayland"
  fi
}

# start_wayland_session mutter|kwin_wayland
# GNOME's compositor (mutter) or Plasma's (kwin_wayland), each with XWayland, on an output of
# X_SESSION_SCREEN (1024x768) nested in Xvfb.
start_wayland_session() {
  local compositor=$1
  X_SESSION_SCREEN=${X_SESSION_SCREEN:-1024x768} start_x_session --no-window-manager || return 1
  local size=${X_SESSION_SCREEN:-1024x768}
  HOST_DISPLAY=$DISPLAY
  start_session_bus
  # The compositor starts this once it serves clients, in the environment it gives them; it
  # stays as the session's client (with its process id in the report) until the session ends.
  local report=$x_session_dir/session.env started=$x_session_dir/session-started
  printf '#!/bin/sh\n{ env; echo "session_client=$$"; } >"%s.part" && mv "%s.part" "%s" && exec sleep infinity\n' \
    "$report" "$report" "$report" >"$started"
  chmod +x "$started"
  local desktop
  case $compositor in
    mutter)
      desktop=GNOME
      MUTTER_DEBUG_DUMMY_MODE_SPECS=$size mutter --nested --wayland --sm-disable \
        --wayland-display=wayland-session -- "$started" >"$x_session_dir/compositor.log" 2>&1 &
      ;;
    kwin_wayland)
      desktop=KDE
      local kwin
      kwin=$(kwin_wayland_command) || return 1
      "$kwin" --x11-display "$DISPLAY" --xwayland --socket wayland-session --width "${size%x*}" \
        --height "${size#*x}" "$started" >"$x_session_dir/compositor.log" 2>&1 &
      ;;
    *) echo "wayland-session: no compositor '$compositor'" >&2; return 1 ;;
  esac
  track $!
  for _ in $(seq 300); do [ -s "$report" ] && break; sleep 0.05; done
  [ -s "$report" ] || { echo "wayland-session: $compositor did not start" >&2; return 1; }
  track "$(sed -n 's/^session_client=//p' "$report")"
  local variable
  for variable in WAYLAND_DISPLAY DISPLAY XAUTHORITY; do
    local value
    value=$(sed -n "s/^$variable=//p" "$report")
    [ -n "$value" ] && export "$variable=$value"
  done
  export XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=$desktop \
    XDG_SESSION_DESKTOP=${desktop,,} DBUS_SESSION_BUS_ADDRESS
  return 0
}
