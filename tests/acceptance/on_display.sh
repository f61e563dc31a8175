#!/bin/sh
# Runs the command on an X display of its own: Xvfb at 1280 x 1024 (or the
# size TRELMONT_SCREEN_SIZE gives, as 1366x768) and 96 dpi with the openbox
# window manager, which activates, stacks and focuses the
# windows as a shop's desktop does. Xvfb takes the first free display number,
# so tests run side by side. With TRELMONT_WITH_INPUT_METHOD set, the
# command types through ibus with mozc, or fcitx5 with mozc where it is
# fcitx5 (with_input_method.sh). With TRELMONT_DESKTOP_THEME the desktop is
# a dark one: "adwaita-dark" is GTK's Adwaita:dark through Qt's gtk3
# platform theme with the Adwaita-Dark style, "qt6ct-darker" is qt6ct's
# darker scheme with a larger font of its own. With TRELMONT_MONITORS
# ("1280x1024,1920x1080") the display is that many monitors side by side,
# the first the primary, on one screen wide enough for them all: RandR
# monitors of the server, named M1, M2, ... (xrandr --delmonitor M2 unplugs
# one).
# Exits with the command's own code.
set -u
dir=$(mktemp -d)
xpid=""
wmpid=""
finish() {
  [ -n "$wmpid" ] && kill "$wmpid" 2>/dev/null
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$dir"
}
trap finish EXIT
trap 'exit 143' TERM INT

# The screen holding the monitors side by side: their widths summed, the
# tallest one's height.
monitors_screen() {
  echo "$1" | tr ',' '\n' | awk -Fx '{ w += $1; if ($2 > h) h = $2 } END { print w "x" h }'
}

# The monitors as RandR monitors, left to right; the first holds the
# server's one output.
set_monitors() {
  x=0
  n=0
  for m in $(echo "$1" | tr ',' ' '); do
    n=$((n + 1))
    w=${m%x*}
    h=${m#*x}
    if [ "$n" -eq 1 ]; then name="*M1" output=screen; else name="M$n" output=none; fi
    xrandr --setmonitor "$name" "$w/$((w * 254 / 960))x$h/$((h * 254 / 960))+$x+0" "$output" >/dev/null || return 1
    x=$((x + w))
  done
}

# Starts the server and the window manager; 0 when both are up.
start() {
  : >"$dir/display"
  size="${TRELMONT_SCREEN_SIZE:-1280x1024}"
  # The server keeps the monitors only while it does not reset, which it
  # does when its last client goes.
  noreset=""
  if [ -n "${TRELMONT_MONITORS:-}" ]; then
    size=$(monitors_screen "$TRELMONT_MONITORS")
    noreset=-noreset
  fi
  Xvfb -displayfd 3 -screen 0 "${size}x24" -dpi 96 -nolisten tcp $noreset 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
  xpid=$!
  i=0
  until [ -s "$dir/display" ]; do
    i=$((i + 1))
    if [ "$i" -gt 400 ] || ! kill -0 "$xpid" 2>/dev/null; then return 1; fi
    sleep 0.05
  done
  DISPLAY=":$(head -n 1 "$dir/display")"
  export DISPLAY
  # Before the window manager, which reads the monitors as it starts.
  if [ -n "${TRELMONT_MONITORS:-}" ]; then set_monitors "$TRELMONT_MONITORS" || return 1; fi
  # The window manager keeps its files in a home of its own.
  mkdir -p "$dir/home"
  HOME="$dir/home" openbox --sm-disable >"$dir/wm.log" 2>&1 &
  wmpid=$!
  i=0
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
    i=$((i + 1))
    if [ "$i" -gt 400 ] || ! kill -0 "$wmpid" 2>/dev/null; then return 1; fi
    sleep 0.05
  done
  return 0
}

# A display number freed a moment ago can still be half taken down: try again.
tries=0
until start; do
  tries=$((tries + 1))
  [ -n "$wmpid" ] && kill "$wmpid" 2>/dev/null
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
  wait 2>/dev/null
  wmpid=""
  xpid=""
  if [ "$tries" -ge 3 ]; then
    echo "on_display: no display with a window manager" >&2
    cat "$dir/xvfb.log" "$dir/wm.log" >&2 2>/dev/null
    exit 1
  fi
done

case "${TRELMONT_DESKTOP_THEME:-}" in
  "") ;;
  adwaita-dark)
    export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark QT_STYLE_OVERRIDE=Adwaita-Dark
    ;;
  qt6ct-darker)
    mkdir -p "$dir/config/qt6ct"
    cat >"$dir/config/qt6ct/qt6ct.conf" <<EOF
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion

[Fonts]
fixed="DejaVu Sans Mono,12,-1,5,50,0,0,0,0,0"
general="DejaVu Sans,12,-1,5,50,0,0,0,0,0"
EOF
    export QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME="$dir/config"
    ;;
  *)
    echo "on_display: no desktop theme '$TRELMONT_DESKTOP_THEME'" >&2
    exit 1
    ;;
esac

# A unit that types through an input method gets one on this display.
if [ -n "${TRELMONT_WITH_INPUT_METHOD:-}" ]; then
  sh "$(dirname "$0")/with_input_method.sh" "$@"
else
  "$@"
fi
rc=$?
exit "$rc"
