#!/bin/sh
# Runs the command with a Japanese input method, as a shop types: ibus with
# the mozc engine, on the display the command was given. mozc's server does
# not run as root, and ibus takes clients of its own user only, so the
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

for p in setpriv dbus-daemon ibus-daemon ibus; do
  command -v "$p" >/dev/null 2>&1 || { TRELMONT_NO_INPUT_METHOD="$p is not installed"; export TRELMONT_NO_INPUT_METHOD; exec "$@"; }
done
if [ ! -x /usr/lib/ibus-mozc/ibus-engine-mozc ] || [ ! -x /usr/lib/mozc/mozc_server ]; then
  TRELMONT_NO_INPUT_METHOD="ibus-mozc is not installed"; export TRELMONT_NO_INPUT_METHOD; exec "$@"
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
shift
export HOME="$dir/home" XDG_RUNTIME_DIR="$dir/run" XDG_CONFIG_HOME="$dir/home/.config" XDG_CACHE_HOME="$dir/home/.cache"
export GSETTINGS_BACKEND=memory
dbus-daemon --session --fork --nopidfile --address="unix:path=$dir/run/bus" --print-pid=3 3>"$dir/run/bus.pid" >/dev/null 2>&1
export DBUS_SESSION_BUS_ADDRESS="unix:path=$dir/run/bus"
ibus-daemon --daemonize --panel=disable --xim=false --replace >"$dir/run/ibus.log" 2>&1
# The processes of this run named $1: those started with this run's home,
# so that another user's or another run's of the same uid are left alone.
ours() {
  for p in /proc/[0-9]*; do
    [ "$(cat "$p/comm" 2>/dev/null)" = "$1" ] || continue
    tr '\0' '\n' <"$p/environ" 2>/dev/null | grep -qxF "HOME=$dir/home" && echo "${p#/proc/}"
  done
}
stop() {
  ibus exit >/dev/null 2>&1
  # mozc's server leaves its engine's process tree: ended by its own PIDs.
  for p in $(ours mozc_server); do kill "$p" 2>/dev/null; done
  [ -s "$dir/run/bus.pid" ] && kill "$(cat "$dir/run/bus.pid")" 2>/dev/null
}
i=0
address=""
until [ -n "$address" ]; do
  f=$(ls "$XDG_CONFIG_HOME"/ibus/bus/* 2>/dev/null | head -n 1)
  [ -n "$f" ] && address=$(sed -n 's/^IBUS_ADDRESS=//p' "$f")
  i=$((i + 1))
  if [ "$i" -gt 400 ]; then
    stop
    TRELMONT_NO_INPUT_METHOD="ibus-daemon did not start: $(tail -n 3 "$dir/run/ibus.log" | tr '\n' ' ')"
    export TRELMONT_NO_INPUT_METHOD
    "$@"
    exit $?
  fi
  sleep 0.05
done
export IBUS_ADDRESS="$address"
i=0
until [ "$(ibus engine 2>/dev/null)" = "mozc-jp" ]; do
  ibus engine mozc-jp >/dev/null 2>&1
  i=$((i + 1))
  if [ "$i" -gt 100 ]; then
    stop
    TRELMONT_NO_INPUT_METHOD="ibus has no mozc engine"
    export TRELMONT_NO_INPUT_METHOD
    "$@"
    exit $?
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

$as sh "$dir/inner.sh" "$dir" "$@"
exit $?
