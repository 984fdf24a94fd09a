# Sourced by the scripts that drive the program's windows: a private Xvfb display with a window
# manager (openbox unless asked for another), torn down on exit, and the xdotool helpers they
# share.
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

# Starts a session bus of the session's own and points DBUS_SESSION_BUS_ADDRESS at it.
start_session_bus() {
  dbus-daemon --session --nofork --print-address=3 3>"$x_session_dir/bus" >/dev/null 2>&1 &
  track $!
  for _ in $(seq 100); do
    [ "$(wc -l <"$x_session_dir/bus")" -ge 1 ] && break
    sleep 0.05
  done
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$x_session_dir/bus")
}

# start_x_session [--no-window-manager]
# Starts Xvfb and a window manager on a display of their own (Xvfb picks a free one and reports
# it, so no other session's display is ever taken), with a home of their own and no desktop
# session of the caller reaching in, and waits until the window manager has taken over the
# screen. X_SESSION_SCREEN sets the screen's size (1024x768); X_SESSION_WINDOW_MANAGER the
# window manager: openbox (the default), mutter, kwin_x11, xfwm4 (with xfce4-panel), icewm (with
# its task bar) or fluxbox (with its toolbar). All but openbox get a session bus of their own.
start_x_session() {
  local wm=${X_SESSION_WINDOW_MANAGER:-openbox}
  x_session_dir=$(mktemp -d)
  chmod 700 "$x_session_dir"
  trap stop_x_session EXIT
  Xvfb -displayfd 3 -screen 0 "${X_SESSION_SCREEN:-1024x768}x24" -nolisten tcp \
    3>"$x_session_dir/display" >/dev/null 2>&1 &
  track $!
  for _ in $(seq 200); do
    [ "$(wc -l <"$x_session_dir/display")" -ge 1 ] && break
    sleep 0.05
  done
  [ -s "$x_session_dir/display" ] || { echo "x-session: Xvfb did not start" >&2; return 1; }
  unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_IM_MODULE XMODIFIERS WAYLAND_DISPLAY \
    XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION SESSION_MANAGER XAUTHORITY
  export DISPLAY=:$(head -n 1 "$x_session_dir/display") HOME=$x_session_dir \
    XDG_RUNTIME_DIR=$x_session_dir XDG_CONFIG_HOME=$x_session_dir/.config \
    DBUS_SESSION_BUS_ADDRESS=unix:path=$x_session_dir/no-bus
  [ "${1:-}" = --no-window-manager ] && return 0
  if [ "$wm" != openbox ]; then start_session_bus; fi
  if [ "$wm" = fluxbox ]; then
    # No wallpaper: Debian's style asks for one that no program here can set, and says so.
    mkdir -p "$HOME/.fluxbox"
    echo 'background: none' >"$HOME/.fluxbox/overlay"
  fi
  case $wm in
    openbox | icewm | fluxbox) "$wm" >"$x_session_dir/wm.log" 2>&1 & ;;
    mutter) mutter --x11 --replace --sm-disable >"$x_session_dir/wm.log" 2>&1 & ;;
    kwin_x11) QT_QPA_PLATFORM=xcb kwin_x11 --replace >"$x_session_dir/wm.log" 2>&1 & ;;
    xfwm4) xfwm4 --replace --sm-client-disable >"$x_session_dir/wm.log" 2>&1 & ;;
    *) echo "x-session: no window manager '$wm'" >&2; return 1 ;;
  esac
  track $!
  for _ in $(seq 300); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
  done
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
    { echo "x-session: $wm did not start" >&2; return 1; }
  if [ "$wm" = xfwm4 ]; then
    # The panel's default layout, as a new Xfce user gets it, without its first-start question.
    mkdir -p "$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml"
    cp /etc/xdg/xfce4/panel/default.xml \
      "$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml/xfce4-panel.xml"
    xfce4-panel >"$x_session_dir/panel.log" 2>&1 &
    track $!
  fi
  # A task bar takes its part of the screen before the program asks for the available area.
  if [ "$wm" = xfwm4 ] || [ "$wm" = icewm ] || [ "$wm" = fluxbox ]; then
    local size=${X_SESSION_SCREEN:-1024x768}
    for _ in $(seq 100); do
      xprop -root _NET_WORKAREA 2>/dev/null | grep -q ' = ' &&
        ! xprop -root _NET_WORKAREA | grep -q " = 0, 0, ${size%x*}, ${size#*x}\(,\|$\)" && break
      sleep 0.1
    done
  fi
  return 0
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

# What the window manager makes of the windows, read from outside (xwininfo, xprop, wmctrl), for
# the scripts that check it under several window managers. `check` prints one line a check,
# prefixed with the caller's $tag.
check() {
  local what=$1
  shift
  if "$@"; then
    echo "$tag: ok: $what"
  else
    echo "$tag: FAIL: $what"
    return 1
  fi
}
frame() {  # x y width height of a window's frame
  local x y w h l r t b
  read -r x y w h < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 }
    /Absolute upper-left Y/ { y = $4 } /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 }
    END { print x, y, w, h }')
  read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/^.* = //p' |
    tr -d ',' | grep . || echo 0 0 0 0)
  echo $((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))
}
apart() {
  local ax ay aw ah bx by bw bh
  read -r ax ay aw ah <<<"$1"
  read -r bx by bw bh <<<"$2"
  ! ((ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah))
}
states() { xprop -id "$1" _NET_WM_STATE 2>/dev/null; }
has_state() { states "$1" | grep -q "$2"; }
lacks_state() { ! has_state "$@"; }
transient_for() { xprop -id "$1" WM_TRANSIENT_FOR | grep -q "# $(printf '0x%x' "$2")\$"; }
above() {  # whether window $1 is stacked above window $2
  local order a b
  order=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/^.*# //; s/, /\n/g')
  a=$(grep -nx "$(printf '0x%x' "$1")" <<<"$order" | cut -d: -f1)
  b=$(grep -nx "$(printf '0x%x' "$2")" <<<"$order" | cut -d: -f1)
  [ -n "$a" ] && [ -n "$b" ] && ((a > b))
}
same_frame_after_maximise() {
  local before after
  before=$(frame "$1")
  wmctrl -i -r "$1" -b add,maximized_vert,maximized_horz
  sleep 0.5
  after=$(frame "$1")
  wmctrl -i -r "$1" -b remove,maximized_vert,maximized_horz
  sleep 0.2
  [ "$before" = "$after" ] || { echo "    $before became $after"; return 1; }
}
