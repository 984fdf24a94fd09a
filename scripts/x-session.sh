# Sourced by the scripts that drive the program's windows: a private Xvfb display with openbox,
# torn down on exit, and the xdotool helpers they share.
#
#   source scripts/x-session.sh; start_x_session; "$program" & track $!; sheet=$(window '…')

x_session_pids=()
x_session_dir=

# Kills a process with the session (the program, an xclip holding the clipboard...).
track() { x_session_pids+=("$1"); }

stop_x_session() {
  local pid
  for pid in "${x_session_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  [ -n "$x_session_dir" ] && rm -rf "$x_session_dir"
  return 0
}

# start_x_session [--no-window-manager]
# Starts Xvfb and openbox on a display of their own (Xvfb picks a free one and reports it, so no
# other session's display is ever taken), with a home of their own and no desktop session of
# the caller reaching in, and waits until the window manager has taken over the screen.
start_x_session() {
  x_session_dir=$(mktemp -d)
  chmod 700 "$x_session_dir"
  trap stop_x_session EXIT
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$x_session_dir/display" \
    >/dev/null 2>&1 &
  track $!
  for _ in $(seq 200); do
    [ "$(wc -l <"$x_session_dir/display")" -ge 1 ] && break
    sleep 0.05
  done
  [ -s "$x_session_dir/display" ] || { echo "x-session: Xvfb did not start" >&2; return 1; }
  unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_IM_MODULE XMODIFIERS WAYLAND_DISPLAY \
    XDG_CURRENT_DESKTOP SESSION_MANAGER XAUTHORITY
  export DISPLAY=:$(head -n 1 "$x_session_dir/display") HOME=$x_session_dir \
    XDG_RUNTIME_DIR=$x_session_dir DBUS_SESSION_BUS_ADDRESS=unix:path=$x_session_dir/no-bus
  [ "${1:-}" = --no-window-manager ] && return 0
  openbox >/dev/null 2>&1 &
  track $!
  for _ in $(seq 300); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.05
  done
  echo "x-session: openbox did not start" >&2
  return 1
}

# The id of the visible window with exactly this title, waiting up to 10 seconds for it.
window() {
  local id
  id=$(timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
  [ -n "$id" ] || { echo "x-session: no window '$1'" >&2; return 1; }
  echo "$id"
}

# Makes a window the active one with the keyboard focus.
activate() { xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus --sync "$1"; }

# Presses keys in the active window, giving the program a moment to handle each.
keys() { xdotool key --clearmodifiers "$@"; sleep 0.15; }
