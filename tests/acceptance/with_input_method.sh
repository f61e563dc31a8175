#!/bin/sh
# Runs the command with a Japanese input method, as a shop types: ibus with
# the mozc engine, or fcitx5 with mozc where TRELMONT_WITH_INPUT_METHOD is
# fcitx5, on the display the command was given. mozc's server does
# not run as root, and either takes clients of its own user only, so the
# daemons and the command run as one user that is not root, with a home, a
# runtime folder and a session bus of their own: for root, root itself seen
# as another user in user and process namespaces of its own, so the files
# stay root's and the daemons end with the command; where no
# such namespace can be made, the unprivileged user 65534, which needs to
# reach the command and its files. Where the input method cannot be
# started, the command runs as it is with TRELMONT_NO_INPUT_METHOD saying
# why, and its units skip. Exits with the command's own code.
set -u
user=65534
dir=$(mktemp -d)
chmod 755 "$dir"
finish() {
  rm -rf "$dir"
}
trap finish EXIT
trap 'exit 143' TERM INT

# Runs the command without an input method, saying why.
without() {
  TRELMONT_NO_INPUT_METHOD="$1"
  export TRELMONT_NO_INPUT_METHOD
  shift
  exec "$@"
}
method=ibus
[ "${TRELMONT_WITH_INPUT_METHOD:-}" = fcitx5 ] && method=fcitx5
if [ "$method" = fcitx5 ]; then
  programs="setpriv dbus-daemon dbus-send fcitx5"
else
  programs="setpriv dbus-daemon ibus-daemon ibus"
fi
for p in $programs; do
  command -v "$p" >/dev/null 2>&1 || without "$p is not installed" "$@"
done
[ -x /usr/lib/mozc/mozc_server ] || without "mozc-server is not installed" "$@"
if [ "$method" = fcitx5 ]; then
  [ -f /usr/share/fcitx5/addon/mozc.conf ] || without "fcitx5-mozc is not installed" "$@"
  ls /usr/lib/*/qt6/plugins/platforminputcontexts/libfcitx5platforminputcontextplugin.so >/dev/null 2>&1 ||
    without "fcitx5-frontend-qt6 is not installed" "$@"
else
  [ -x /usr/lib/ibus-mozc/ibus-engine-mozc ] || without "ibus-mozc is not installed" "$@"
fi
as=""
if [ "$(id -u)" -ne 0 ]; then
  # Already a user of its own: the daemons run as this user.
  user=$(id -u)
elif unshare --user --map-user=1000 --map-group=1000 --pid --fork --mount-proc true 2>/dev/null; then
  as="unshare --user --map-user=1000 --map-group=1000 --pid --fork --mount-proc"
  user=$(id -u)
else
  as="setpriv --reuid=$user --regid=$user --clear-groups"
fi

mkdir -p "$dir/home" "$dir/run"
chmod 700 "$dir/run"
chown -R "$user:$user" "$dir/home" "$dir/run" 2>/dev/null || chown -R "$user" "$dir/home" "$dir/run"

# The user's part: the bus, the input method, then the command.
cat >"$dir/inner.sh" <<'INNER'
set -u
dir=$1
method=$2
shift 2
export HOME="$dir/home" XDG_RUNTIME_DIR="$dir/run" XDG_CONFIG_HOME="$dir/home/.config" XDG_CACHE_HOME="$dir/home/.cache"
export GSETTINGS_BACKEND=memory
dbus-daemon --session --fork --nopidfile --address="unix:path=$dir/run/bus" --print-pid=3 3>"$dir/run/bus.pid" >/dev/null 2>&1
export DBUS_SESSION_BUS_ADDRESS="unix:path=$dir/run/bus"
# The processes of this run named $1: those started with this run's home,
# so that another user's or another run's of the same uid are left alone.
ours() {
  for p in /proc/[0-9]*; do
    [ "$(cat "$p/comm" 2>/dev/null)" = "$1" ] || continue
    tr '\0' '\n' <"$p/environ" 2>/dev/null | grep -qxF "HOME=$dir/home" && echo "${p#/proc/}"
  done
}
im=""
stop() {
  if [ "$method" = fcitx5 ]; then
    [ -n "$im" ] && kill "$im" 2>/dev/null
  else
    ibus exit >/dev/null 2>&1
  fi
  # mozc's server leaves its engine's process tree: ended by its own PIDs.
  for p in $(ours mozc_server); do kill "$p" 2>/dev/null; done
  [ -s "$dir/run/bus.pid" ] && kill "$(cat "$dir/run/bus.pid")" 2>/dev/null
}
# Runs the command without the input method, saying why.
without() {
  stop
  TRELMONT_NO_INPUT_METHOD="$1"
  export TRELMONT_NO_INPUT_METHOD
  shift
  "$@"
  exit $?
}

if [ "$method" = fcitx5 ]; then
  # A profile of its own: the keyboard first, as fcitx5 starts each new
  # window, and mozc, which its trigger key (Ctrl+Space, 半角/全角) switches
  # to. Only the addons the unit needs: no panel, no clipboard or emoji keys.
  mkdir -p "$XDG_CONFIG_HOME/fcitx5"
  cat >"$XDG_CONFIG_HOME/fcitx5/profile" <<'PROFILE'
[Groups/0]
Name=Default
Default Layout=us
DefaultIM=mozc

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=mozc
Layout=

[GroupOrder]
0=Default
PROFILE
  fcitx5 --disable=all --enable=dbus,dbusfrontend,xcb,keyboard,mozc >"$dir/run/fcitx5.log" 2>&1 &
  im=$!
  i=0
  until dbus-send --session --print-reply=literal --dest=org.fcitx.Fcitx5 /controller \
      org.fcitx.Fcitx.Controller1.InputMethodGroupInfo string:Default 2>/dev/null | grep -qw mozc; do
    i=$((i + 1))
    if [ "$i" -gt 400 ] || ! kill -0 "$im" 2>/dev/null; then
      without "fcitx5 did not start with mozc: $(tail -n 3 "$dir/run/fcitx5.log" | tr '\n' ' ')" "$@"
    fi
    sleep 0.05
  done
  export QT_IM_MODULE=fcitx
  "$@"
  rc=$?
  stop
  exit "$rc"
fi

ibus-daemon --daemonize --panel=disable --xim=false --replace >"$dir/run/ibus.log" 2>&1
i=0
address=""
until [ -n "$address" ]; do
  f=$(ls "$XDG_CONFIG_HOME"/ibus/bus/* 2>/dev/null | head -n 1)
  [ -n "$f" ] && address=$(sed -n 's/^IBUS_ADDRESS=//p' "$f")
  i=$((i + 1))
  if [ "$i" -gt 400 ]; then
    without "ibus-daemon did not start: $(tail -n 3 "$dir/run/ibus.log" | tr '\n' ' ')" "$@"
  fi
  sleep 0.05
done
export IBUS_ADDRESS="$address"
i=0
until [ "$(ibus engine 2>/dev/null)" = "mozc-jp" ]; do
  ibus engine mozc-jp >/dev/null 2>&1
  i=$((i + 1))
  if [ "$i" -gt 100 ]; then
    without "ibus has no mozc engine" "$@"
  fi
  sleep 0.1
done
export QT_IM_MODULE=ibus
"$@"
rc=$?
stop
exit "$rc"
INNER
chmod 644 "$dir/inner.sh"

$as sh "$dir/inner.sh" "$dir" "$method" "$@"
exit $?
